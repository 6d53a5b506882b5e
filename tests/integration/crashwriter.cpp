// Test helper: writes into a data folder the way the program does, to be killed in the middle.
//
//   crashwriter DATADIR die-in-finish   a wizard's Finish (a reminder row and its plan, in two
//                                       files) that dies by SIGKILL before its commit, with the
//                                       changes already in the files and the journals hot
//   crashwriter DATADIR die-in-rebuild  a calendar rebuild that dies the same way
//   crashwriter DATADIR loop            Finishes, removals and calendar rebuilds in turn until
//                                       killed; prints "committed N" or "removed N" after each
//                                       commit of plan N, and "removing N" before a removal
//   crashwriter DATADIR answers         doses raised and answered (taken, skipped, snoozed
//                                       first) until killed; prints "ready" once set up, then
//                                       "answered LOGID STATE" after each answer's commit
//   crashwriter DATADIR die-in-upgrade  an upgrade of a version-1 mlref.DAT that dies by SIGKILL
//                                       before its commit, with the new version already in the
//                                       file's header and the journal hot
//   crashwriter DATADIR away            thirty doses at 8:00 to 8:29 on 10 December, written while
//                                       the program was away
//   crashwriter DATADIR die-in-catchup  the start at noon that finds them missed and dies by
//                                       SIGKILL as it is about to show them
//   crashwriter DATADIR catchup         the start at 12:05: prints "listed N", the doses its
//                                       window of missed reminders shows
//   crashwriter DATADIR check           opens the folder as the program does and prints the key
//                                       of every plan, one a line; exits 1 with the reason when
//                                       the opening fails
#include "base/errors.h"
#include "core/datetime.h"
#include "data/database.h"
#include "data/removal.h"
#include "plans/doselog.h"
#include "notify/scheduler.h"
#include "plans/planstore.h"
#include "session/context.h"
#include "support/fakeclock.h"
#include "schedule/calendarrules.h"
#include "schedule/planrules.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlQuery>
#include <csignal>
#include <cstdio>

using namespace vantrel;

namespace {

// A wizard's Finish: a plan with its reminder row, through the store as the wizards write it.
int finish(data::Database& db, int n) {
    plans::ReminderValues v;
    v.popupText = QStringLiteral("Dose %1 ").arg(n) + QString(200, QLatin1Char('x'));
    plans::Plan p;
    p.PATIENTREF = 1;
    p.APPTTYPE = plans::Kind::Dose;
    p.MEDREF = 1;
    p.STARTTIME = dt::encode(2026, 12, 10, 8, 0) + n % 7;
    p.ENDTIME = p.STARTTIME + 15 * dt::kMinute;
    p.REPTYPE = plans::Repeat::Daily;
    p.reminder = plans::reminderFrom(v);
    return plans::PlanStore(db).save(p);
}

// The changes reach the files before the commit: a small cache spills them.
void spillEarly(data::Database& db) {
    for (const char* schema : {"main", "notif", "planlist", "drplanner"})
        db.run(QStringLiteral("PRAGMA %1.cache_size = 2").arg(QLatin1String(schema))).finish();
}

void seedProfile(data::Database& db) {
    QSqlQuery& q = db.run(QStringLiteral("SELECT count(*) FROM patient"));
    q.next();
    const bool empty = q.value(0).toInt() == 0;
    q.finish();
    if (!empty) return;
    db.run(QStringLiteral("INSERT INTO patient (NAME) VALUES ('Crash Test')")).finish();
    db.run(QStringLiteral("INSERT INTO medicine (NAME) VALUES ('Aspirin')")).finish();
    db.run(QStringLiteral("INSERT INTO mlref (PATIENTREF, MEDREF) VALUES (1, 1)")).finish();
}

// Doses of one plan, each raised and answered; the count of pills goes down with each one taken,
// in the answer's own transaction (two files, one commit).
[[noreturn]] void answerUntilKilled(data::Database& db) {
    QSqlQuery& q = db.run(QStringLiteral("SELECT min(APPTID) FROM planlist"));
    int plan = q.next() && !q.value(0).isNull() ? q.value(0).toInt() : -1;
    q.finish();
    if (plan < 0) plan = finish(db, 1);
    db.run(QStringLiteral("UPDATE mlref SET PILLSONHAND = 100000 WHERE PILLSONHAND IS NULL")).finish();
    for (const char* schema : {"doselog", "mlref"})
        db.run(QStringLiteral("PRAGMA %1.cache_size = 2").arg(QLatin1String(schema))).finish();
    plans::DoseLog log(db);
    QSqlQuery& rows = db.run(QStringLiteral("SELECT count(*) FROM doselog"));
    int n = rows.next() ? rows.value(0).toInt() : 0;
    rows.finish();
    std::printf("ready\n");
    std::fflush(stdout);
    const double first = dt::encode(2026, 12, 10, 8, 0);
    for (;; ++n) {
        ReminderOccurrence o;
        o.APPTID = plan;
        o.PATIENTREF = 1;
        o.APPTTYPE = plans::Kind::Dose;
        o.itemName = QStringLiteral("Aspirin");
        o.eventTime = first + n * dt::kMinute;
        const plans::DoseLogRow row = log.raise(o, o.eventTime);
        if (n % 4 == 0) log.snooze(row.LOGID, o.eventTime + 10 * dt::kMinute, o.eventTime);
        const plans::Answer state = n % 3 == 0 ? plans::Answer::Skipped : plans::Answer::Taken;
        if (log.answer(row.LOGID, state, o.eventTime + dt::kMinute))
            std::printf("answered %d %c\n", row.LOGID, static_cast<char>(state));
        std::fflush(stdout);
    }
}

// What the upgrade writes into mlref.DAT, cut short in its commit: the new column and version
// reach the file, and the process dies before the journal is gone (the folder is made read-only
// so that it cannot be deleted), leaving it hot.
[[noreturn]] void dieInUpgrade(const QString& dir) {
    QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
    raw.setDatabaseName(dir + QStringLiteral("/mlref.DAT"));
    if (!raw.open()) std::exit(1);
    QSqlQuery q(raw);
    q.exec(QStringLiteral("BEGIN"));
    q.exec(QStringLiteral("ALTER TABLE mlref ADD COLUMN PILLSONHAND INTEGER"));
    q.exec(QStringLiteral("PRAGMA user_version = 2"));
    QFile::setPermissions(dir, QFile::permissions(dir) & ~(QFile::WriteOwner | QFile::WriteUser));
    q.exec(QStringLiteral("COMMIT"));
    std::fflush(stdout);
    ::raise(SIGKILL);
    std::exit(1);
}

// A start of the program at `now` on the open tables, as far as its first tick.
void startAt(data::Database& db, double now, bool dieWhenListing) {
    struct Raiser : ReminderRaiser {
        bool die = false;
        void showPopup(const ReminderOccurrence&) override {}
        void SendRMail(const ReminderOccurrence&) override {}
        void showMissed(const QList<ReminderOccurrence>& missed) override {
            if (die) ::raise(SIGKILL);
            std::printf("listed %d\n", static_cast<int>(missed.size()));
        }
    } raiser;
    raiser.die = dieWhenListing;
    Context ctx;
    auto clock = std::make_unique<test::FakeClock>();
    clock->setValue(now);
    ctx.clock = std::move(clock);
    ctx.db.open(db.dataDir());
    db.close();
    plans::DoseLog log(ctx.db);
    plans::DoseLogMemory memory(ctx.db);
    Scheduler scheduler(ctx, raiser, &memory);
    scheduler.setDoseLog(&log);
    scheduler.tick();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: crashwriter DATADIR die-in-finish|die-in-rebuild|die-in-upgrade|away|die-in-catchup|catchup|loop|answers|check\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    const QByteArray mode = argv[2];
    if (mode == "die-in-upgrade") dieInUpgrade(dir);
    data::Database db(QStringLiteral("crash"));
    try {
        db.open(dir);
    } catch (const std::exception& e) {
        std::printf("cannot open: %s\n", e.what());
        return 1;
    }
    if (mode == "away") {
        seedProfile(db);
        for (int i = 0; i < 30; ++i) {
            plans::ReminderValues v;
            v.popupText = QStringLiteral("Dose %1").arg(i);
            plans::Plan p;
            p.PATIENTREF = 1;
            p.APPTTYPE = plans::Kind::Dose;
            p.MEDREF = 1;
            p.STARTTIME = dt::encode(2026, 12, 10, 8, i);
            p.ENDTIME = p.STARTTIME + 15 * dt::kMinute;
            p.REPTYPE = plans::Repeat::Once;
            p.reminder = plans::reminderFrom(v);
            plans::PlanStore(db).save(p);
        }
        return 0;
    }
    if (mode == "die-in-catchup" || mode == "catchup") {
        startAt(db, dt::encode(2026, 12, 10, 12, mode == "catchup" ? 5 : 0),
                mode == "die-in-catchup");
        return 0;
    }
    if (mode == "check") {
        QSqlQuery& q = db.run(QStringLiteral("SELECT APPTID FROM planlist ORDER BY APPTID"));
        while (q.next())
            std::printf("%d\n", q.value(0).toInt());
        q.finish();
        return 0;
    }
    seedProfile(db);
    const double today = dt::encode(2026, 12, 10);
    if (mode == "die-in-finish" || mode == "die-in-rebuild") {
        spillEarly(db);
        db.transaction([&] {
            if (mode == "die-in-finish") {
                for (int i = 0; i < 200; ++i)
                    db.run(QStringLiteral("INSERT INTO notif (NOTIFTYPE, NOTIFTEXT) VALUES ('P', ?)"),
                           {QString(100, QLatin1Char('n'))})
                        .finish();
                db.run(QStringLiteral(
                           "INSERT INTO planlist (PATIENTREF, APPTTYPE, STARTTIME, REPTYPE, NOTIFREF) "
                           "VALUES (1, 'M', ?, 'D', 1)"),
                       {today})
                    .finish();
            } else {
                for (int i = 0; i < 2000; ++i)
                    db.run(QStringLiteral("INSERT INTO drplanner (PLANNERKEY, SUBJECT) VALUES (?, ?)"),
                           {QString::number(i), QString(100, QLatin1Char('s'))})
                        .finish();
            }
            std::fflush(stdout);
            std::raise(SIGKILL);
        });
        return 3; // never reached
    }
    if (mode == "answers") {
        answerUntilKilled(db);
        return 3; // never reached
    }
    if (mode != "loop") return 2;
    QList<int> live;
    for (int n = 1;; ++n) {
        if (n % 5 == 0) {
            calendar::rebuildPlanner(db, 1, today, {});
        } else if (n % 7 == 0 && !live.isEmpty()) {
            const int gone = live.takeFirst();
            std::printf("removing %d\n", gone);
            std::fflush(stdout);
            data::removePlan(db, gone);
            std::printf("removed %d\n", gone);
        } else {
            const int id = finish(db, n);
            live << id;
            std::printf("committed %d\n", id);
        }
        std::fflush(stdout);
    }
}
