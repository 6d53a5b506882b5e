// The household's plans kept in step with a real calendar server: Debian's Radicale, started on a
// loopback port with a scratch storage and an htpasswd user, and Debian's python3-caldav as the
// other device. The planner runs as a person's scripts would run it: --sync-account, then
// --sync-now.
#include "core/datetime.h"
#include "plans/doselog.h"
#include "plans/household.h"
#include "plans/occurrences.h"
#include "plans/reminderoccurrence.h"
#include "plans/planstore.h"
#include "sync/profilesync.h"
#include "support/plans.h"
#include "support/radicale.h"
#include "support/testsupport.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QThread>
#include <QTimeZone>
#include <QUrl>
#include <QtTest>
#include <csignal>

using namespace vantrel;

namespace {

const char* kPython = "/usr/bin/python3";

struct Run {
    int code = -1;
    QString out, err;
};

class TestCalDav : public QObject {
    Q_OBJECT

    test::Sandbox m_box;
    std::unique_ptr<test::Radicale> m_server;
    QString m_url;

    Run run(const QString& exe, const QStringList& args, const QByteArray& input = {}) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", m_box.path("config")); // the account's settings stay here
        p.setProcessEnvironment(env);
        p.start(exe, args);
        if (!input.isEmpty()) p.write(input);
        p.closeWriteChannel();
        if (!p.waitForFinished(120000)) p.kill();
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }

    Run planner(const QString& dir, const QStringList& args, const QByteArray& input = {}) {
        return run(qEnvironmentVariable("VANTREL_PLANNER"), QStringList{"--data-dir", dir} + args, input);
    }

    Run peer(const QStringList& args) {
        return run(kPython, QStringList{QFINDTESTDATA("caldav_peer.py"), m_url, "alice", "s3cret"} + args);
    }

    // One sync of a data folder at a chosen moment, as the running planner makes it.
    sync::ProfileOutcome syncAt(const QString& dir, double now) {
        data::Database db(QStringLiteral("sync"));
        db.open(dir);
        plans::Household household(db);
        sync::CalDav dav({m_url, "alice", "s3cret"});
        return sync::syncProfiles(db, household, dav, QString::fromUtf8(QTimeZone::systemTimeZoneId()), now).value(0);
    }

    // The tasks of a plan on the server, as the other device lists them: "#<dose>|DUE|STATUS|alarm".
    QStringList tasksOf(const QString& uid) {
        QStringList out;
        for (const QString& l : peer({"tasks"}).out.split('\n', Qt::SkipEmptyParts))
            if (l.startsWith(uid)) out << l.mid(uid.size());
        out.sort();
        return out;
    }

    // Where Radicale keeps the objects of the folder's (first) calendar.
    QString calendarFolder(const QString& dir) {
        data::Database db(QStringLiteral("where"));
        db.open(dir);
        QSqlQuery& q = db.run("SELECT HREF FROM syncstate WHERE UID = ''");
        const QString href = q.next() ? q.value(0).toString() : QString();
        q.finish();
        return m_box.path("radicale/storage/collection-root") + QUrl(href).path();
    }

    // A sync of the folder, killed (kill -9) once the calendar holds `atLeast` objects; false
    // where it ended before.
    bool syncKilledAt(const QString& dir, int atLeast) {
        QProcess sync;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", m_box.path("config"));
        sync.setProcessEnvironment(env);
        sync.start(qEnvironmentVariable("VANTREL_PLANNER"), {"--data-dir", dir, "--sync-now"});
        if (!sync.waitForStarted()) return false;
        const QString folder = calendarFolder(dir);
        QDeadlineTimer deadline(60000);
        while (QDir(folder).entryList({"*.ics"}, QDir::Files).size() < atLeast && sync.state() != QProcess::NotRunning &&
               !deadline.hasExpired())
            QThread::msleep(20);
        const bool killed = sync.state() != QProcess::NotRunning;
        if (killed) ::kill(static_cast<pid_t>(sync.processId()), SIGKILL);
        sync.waitForFinished(10000);
        return killed;
    }

    // A profile with one medicine and a daily dose of it, in a data folder of its own; the dose's UID.
    QString seedDailyDose(const QString& dir, const QString& person, const QString& medicine, double start,
                          const QString& notifType = QStringLiteral("P"), int minutesBefore = 0) {
        data::Database db(QStringLiteral("seed"));
        db.open(dir);
        db.run("INSERT INTO patient (NAME) VALUES (?)", {person}).finish();
        test::addDailyDose(db, medicine, start, 1, notifType, minutesBefore);
        // Each test's own UID: the peer finds an event by UID in any calendar of the account.
        db.run("UPDATE planlist SET UID = ?", {person.toLower() + "-dose@vantrel-test"}).finish();
        return plans::PlanStore(db).loadAll(1).first().UID;
    }

    // Two computers of one household on the account: a daily dose of a new medicine made on the
    // first, the same person's profile on the second, both connected; the dose's UID.
    QString twoComputers(const QString& first, const QString& second, const QString& person, double start) {
        const QString uid = seedDailyDose(first, person, "Aspirin", start);
        {
            data::Database db(QStringLiteral("second"));
            db.open(second);
            db.run("INSERT INTO patient (NAME) VALUES (?)", {person}).finish();
        }
        for (const QString& dir : {first, second})
            if (planner(dir, {"--sync-account", m_url, "--sync-user", "alice"}, "s3cret\n").code != 0)
                return {};
        return uid;
    }

    // The misbehaving server of hostile_caldav.py in one mode, for as long as the test runs; its
    // address empty where it did not start.
    struct Hostile {
        QProcess process;
        QString url;
        explicit Hostile(const QString& mode) {
            process.start(kPython, {QFINDTESTDATA("hostile_caldav.py"), mode});
            if (process.waitForStarted() && process.waitForReadyRead(10000))
                url = QStringLiteral("http://127.0.0.1:%1/").arg(QString::fromUtf8(process.readLine()).trimmed());
        }
        ~Hostile() {
            process.kill();
            process.waitForFinished();
        }
        // What it said after its port: "PUT <path>" lines, "AUTHORIZATION yes|no" lines.
        QStringList said() {
            process.waitForReadyRead(200);
            m_said += QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
            return m_said;
        }

    private:
        QStringList m_said;
    };
    // The folder's account on a misbehaving server, as Eve.
    Run eveOn(const QString& dir, const Hostile& server) {
        return planner(dir, {"--sync-account", server.url, "--sync-user", "eve"}, "pw\n");
    }

    // Eve's folder with a daily dose of Vitamin D, its account on a misbehaving server; empty
    // where the account could not be set.
    QString eveWithADose(const Hostile& server, const QString& name) {
        const QString dir = m_box.path(name);
        seedDailyDose(dir, "Eve", "Vitamin D", dt::encode(2027, 1, 4, 8, 0));
        return eveOn(dir, server).code == 0 ? dir : QString();
    }

    plans::Plan only(const QString& dir, const QString& uid) {
        data::Database db(QStringLiteral("check"));
        db.open(dir);
        const auto p = plans::PlanStore(db).findByUid(1, uid);
        return p ? *p : plans::Plan{};
    }

private slots:
    void initTestCase() {
        if (qEnvironmentVariable("VANTREL_PLANNER").isEmpty()) QSKIP("VANTREL_PLANNER names no program");
        m_server = std::make_unique<test::Radicale>(m_box.path("radicale"));
        if (m_server->url().isEmpty()) QSKIP(qPrintable(QStringLiteral("skipped: ") + m_server->why()));
        m_url = m_server->url();
    }

    // A daily dose goes to the server as a daily event the other device reads; its time changed
    // there comes back as the plan's time; an event added there becomes a plan, one no plan can
    // keep is left out with its reason, and a quiet sync sends nothing.
    void bothWays() {
        const QString dir = m_box.path("home");
        const QString uid = seedDailyDose(dir, "Alice", "Vitamin D", dt::encode(2027, 1, 4, 8, 0));
        const Run wrongPassword = planner(dir, {"--sync-account", m_url, "--sync-user", "alice"}, "nope\n");
        QCOMPARE(wrongPassword.code, 1);
        QVERIFY2(wrongPassword.err.contains("refused the user name or password"), qPrintable(wrongPassword.err));

        const Run account = planner(dir, {"--sync-account", m_url, "--sync-user", "alice"}, "s3cret\n");
        QVERIFY2(account.code == 0, qPrintable(account.err + account.out));
        QVERIFY(account.out.contains("Alice: "));
        const Run first = planner(dir, {"--sync-now"});
        QVERIFY2(first.code == 0, qPrintable(first.err + first.out));
        QVERIFY2(first.out.contains("Alice: 1 sent, 0 taken."), qPrintable(first.out));

        const Run seen = peer({"list"});
        QVERIFY2(seen.code == 0, qPrintable(seen.err));
        QVERIFY2(seen.out.contains(uid + "|2027-01-04T08:00|FREQ=DAILY|Vitamin D (Alice)"), qPrintable(seen.out));

        const Run quiet = planner(dir, {"--sync-now"});
        QVERIFY2(quiet.out.contains("Alice: 0 sent, 0 taken."),
                 qPrintable(quiet.out + first.err + quiet.err));

        QVERIFY(peer({"move", uid, "09:30"}).code == 0);
        QVERIFY(peer({"add", "Alice (Vantrel Planner)", "visit@phone", "Dr. Ann Berger", "20270110T110000"}).code == 0);
        QVERIFY(peer({"add", "Alice (Vantrel Planner)", "monthly@phone", "Book club", "20270110T190000", "FREQ=MONTHLY"}).code == 0);
        const Run back = planner(dir, {"--sync-now"});
        QCOMPARE(back.code, 3); // one event left out
        QVERIFY2(back.out.contains("Alice: 0 sent, 2 taken."), qPrintable(back.out));
        QVERIFY2(back.out.contains("left out: Book club: it repeats monthly"), qPrintable(back.out));
        QCOMPARE(dt::toQDateTime(only(dir, uid).STARTTIME).time(), QTime(9, 30));
        QCOMPARE(only(dir, uid).REPTYPE, plans::Repeat::Daily);
        QCOMPARE(only(dir, "visit@phone").itemName, QStringLiteral("Ann Berger"));

        // What the server has is left as it is: the monthly event is not written over, and the
        // plans taken are not sent back.
        const Run again = planner(dir, {"--sync-now"});
        QVERIFY2(again.out.contains("Alice: 0 sent, 0 taken."), qPrintable(again.out));
        QVERIFY(peer({"list"}).out.contains("monthly@phone|2027-01-10T19:00|FREQ=MONTHLY"));
        // Still left out: said at every sync, and the exit code says so for as long as it is.
        QCOMPARE(again.code, 3);
        QVERIFY2(again.out.contains("Alice, still left out: Book club: it repeats monthly"),
                 qPrintable(again.out));

        // Changed on both sides: the later change wins, and the person is told which was kept.
        const auto moveHere = [&](int hour) {
            data::Database db(QStringLiteral("edit"));
            db.open(dir);
            plans::Plan p = *plans::PlanStore(db).findByUid(1, uid);
            p.STARTTIME = std::floor(p.STARTTIME) + hour * dt::kHour;
            p.ENDTIME = p.STARTTIME + 15 * dt::kMinute;
            p.CHANGEDAT = dt::fromQDateTime(QDateTime::currentDateTime());
            plans::PlanStore(db).save(p);
        };
        moveHere(7);
        QTest::qWait(1100); // the phone's stamp is a later second
        QVERIFY(peer({"move", uid, "10:15"}).code == 0);
        const Run phoneLater = planner(dir, {"--sync-now"});
        QVERIFY2(phoneLater.out.contains("the later change, made on the server, was kept"), qPrintable(phoneLater.out));
        QCOMPARE(dt::toQDateTime(only(dir, uid).STARTTIME).time(), QTime(10, 15));
        QVERIFY(peer({"move", uid, "11:00"}).code == 0);
        QTest::qWait(1100);
        moveHere(6);
        const Run hereLater = planner(dir, {"--sync-now"});
        QVERIFY2(hereLater.out.contains("the later change, made here, was kept"), qPrintable(hereLater.out));
        QCOMPARE(dt::toQDateTime(only(dir, uid).STARTTIME).time(), QTime(6, 0));
        QVERIFY2(peer({"list"}).out.contains(uid + "|2027-01-04T06:00|FREQ=DAILY"), qPrintable(peer({"list"}).out));

        // The calendar removed on the server: said, then made again by the account's step, and
        // every plan sent to it anew.
        QVERIFY(peer({"dropcalendar", "Alice (Vantrel Planner)"}).code == 0);
        const Run gone = planner(dir, {"--sync-now"});
        QCOMPARE(gone.code, 1);
        QVERIFY2(gone.err.contains("no longer on the server"), qPrintable(gone.err));
        QVERIFY(planner(dir, {"--sync-account", m_url, "--sync-user", "alice"}, "s3cret\n").out.contains("(made)"));
        const Run anew = planner(dir, {"--sync-now"});
        QVERIFY2(anew.out.contains("Alice: 2 sent, 0 taken."), qPrintable(anew.out + anew.err)); // the dose and the visit

        // Removed there: the dose keeps being reminded until the person removes it here.
        QVERIFY(peer({"delete", uid}).code == 0);
        const Run removedThere = planner(dir, {"--sync-now"});
        QVERIFY2(removedThere.out.contains("removed on the server"), qPrintable(removedThere.out));
        QCOMPARE(only(dir, uid).UID, uid);
        {
            data::Database db(QStringLiteral("held"));
            db.open(dir);
            const QList<sync::HeldObject> held = sync::heldObjects(db);
            QCOMPARE(held.size(), 1);
            QVERIFY(held[0].removedThere);
            QCOMPARE(held[0].summary, QStringLiteral("Vitamin D"));
            // The person keeps it: the next sync puts it back, and nothing is held any more.
            sync::sendAgain(db, 1, uid);
        }
        const Run back2 = planner(dir, {"--sync-now"});
        QVERIFY2(back2.out.contains("Alice: 1 sent, 0 taken."), qPrintable(back2.out + back2.err));
        QVERIFY(peer({"list"}).out.contains(uid + "|"));
        data::Database db(QStringLiteral("held2"));
        db.open(dir);
        QVERIFY(sync::heldObjects(db).isEmpty());
    }

    // Each coming dose is a task a phone can tick off: the tasks of the next two days with their
    // DUE across the change to summer time, the alarm on the task and not on the event; a task
    // ticked off there is the dose taken here at that time, one cancelled is skipped; a dose
    // answered here is completed there; old tasks leave the server; a second computer on the
    // same account keeps one row for a dose answered on the first.
    void dosesAreTasksAPhoneCanTickOff() {
        const QString desk = m_box.path("ivy"), laptop = m_box.path("ivy-laptop");
        const QString uid = seedDailyDose(desk, "Ivy", "Aspirin", dt::encode(2027, 3, 1, 8, 0), "P", 10);
        {
            data::Database db(QStringLiteral("laptop"));
            db.open(laptop);
            db.run("INSERT INTO patient (NAME) VALUES ('Ivy')").finish();
        }
        for (const QString& dir : {desk, laptop})
            QVERIFY(planner(dir, {"--sync-account", m_url, "--sync-user", "alice"}, "s3cret\n").code == 0);
        const auto tasks = [&] { return tasksOf(uid); };
        const sync::ProfileOutcome first = syncAt(desk, dt::encode(2027, 3, 13, 6, 0));
        QVERIFY2(first.error.isEmpty(), qPrintable(first.error));
        QCOMPARE(first.report.tasksSent, 2);
        // 8:00 in New York: 13:00 UTC in winter, 12:00 UTC from March 14.
        QCOMPARE(tasks(), QStringList({"#20270313T130000Z|2027-03-13T13:00Z|NEEDS-ACTION|-PT10M",
                                       "#20270314T120000Z|2027-03-14T12:00Z|NEEDS-ACTION|-PT10M"}));
        QVERIFY(!peer({"show", uid}).out.contains("BEGIN:VALARM")); // the phone rings once

        QVERIFY(peer({"complete", uid + "#20270313T130000Z", "20270313T130400Z"}).code == 0);
        QVERIFY(peer({"cancel", uid + "#20270314T120000Z"}).code == 0);
        const sync::ProfileOutcome back = syncAt(desk, dt::encode(2027, 3, 13, 9, 0));
        QCOMPARE(back.report.tasksTaken, 2);
        {
            data::Database db(QStringLiteral("log"));
            db.open(desk);
            const auto taken = plans::DoseLog(db).findByUid(1, uid, dt::encode(2027, 3, 13, 8, 0));
            QVERIFY(taken && taken->STATE == plans::Answer::Taken && taken->elsewhere);
            QCOMPARE(dt::toQDateTime(taken->ACTEDAT), QDateTime(QDate(2027, 3, 13), QTime(8, 4)));
            const auto skipped = plans::DoseLog(db).findByUid(1, uid, dt::encode(2027, 3, 14, 8, 0));
            QVERIFY(skipped && skipped->STATE == plans::Answer::Skipped);
            QCOMPARE(test::count(db, "doselog"), 2);
        }
        QCOMPARE(syncAt(desk, dt::encode(2027, 3, 13, 9, 5)).report.tasksSent, 0); // nothing new

        // Answered here: its task is completed at the next sync.
        syncAt(desk, dt::encode(2027, 3, 15, 7, 0));
        {
            data::Database db(QStringLiteral("answer"));
            db.open(desk);
            plans::Household household(db);
            QVERIFY(household.answer(1, uid, dt::encode(2027, 3, 15, 8, 0), plans::Answer::Taken, dt::encode(2027, 3, 15, 8, 2)));
        }
        syncAt(desk, dt::encode(2027, 3, 15, 9, 0));
        QVERIFY2(tasks().contains("#20270315T120000Z|2027-03-15T12:00Z|COMPLETED|-PT10M"), qPrintable(tasks().join('\n')));

        // Two weeks on, the old tasks leave the server; the log keeps its rows.
        syncAt(desk, dt::encode(2027, 4, 1, 0, 30));
        QCOMPARE(tasks(), QStringList({"#20270401T120000Z|2027-04-01T12:00Z|NEEDS-ACTION|-PT10M",
                                       "#20270402T120000Z|2027-04-02T12:00Z|NEEDS-ACTION|-PT10M"}));

        // The laptop on the same account: the dose answered on the desk is answered there, once.
        syncAt(laptop, dt::encode(2027, 4, 1, 1, 0));
        QCOMPARE(only(laptop, uid).UID, uid);
        QVERIFY(only(laptop, uid).reminder && only(laptop, uid).reminder->popup()); // the event says what it is
        QCOMPARE(only(laptop, uid).reminder->NOTIFMIN, 10);
        {
            data::Database db(QStringLiteral("desk"));
            db.open(desk);
            plans::Household household(db);
            QVERIFY(household.setAnswer(plans::DoseLog(db).raise([&] {
                ReminderOccurrence o;
                o.APPTID = plans::PlanStore(db).findByUid(1, uid)->APPTID;
                o.PATIENTREF = 1;
                o.APPTTYPE = plans::Kind::Dose;
                o.itemName = "Aspirin";
                o.eventTime = dt::encode(2027, 4, 1, 8, 0);
                return o;
            }(), dt::encode(2027, 4, 1, 8, 0)).LOGID, plans::Answer::Taken, dt::encode(2027, 4, 1, 8, 1)));
        }
        for (const auto& [dir, minute] : {std::pair{desk, 5}, std::pair{laptop, 6}, std::pair{laptop, 7}}) {
            const sync::ProfileOutcome o = syncAt(dir, dt::encode(2027, 4, 1, 8, minute));
            QVERIFY2(o.error.isEmpty(), qPrintable(o.error));
        }
        data::Database db(QStringLiteral("laptop2"));
        db.open(laptop);
        QCOMPARE(test::count(db, "doselog"), 1);
        const auto there = plans::DoseLog(db).findByUid(1, uid, dt::encode(2027, 4, 1, 8, 0));
        QVERIFY(there && there->STATE == plans::Answer::Taken && there->elsewhere);
        QCOMPARE(dt::toQDateTime(there->ACTEDAT), QDateTime(QDate(2027, 4, 1), QTime(8, 1)));
    }

    // A task deleted by hand on a phone is made again while its dose is still to come, never for
    // one past; a clock set back two days and put right again doubles nothing, answers nothing
    // and removes no coming task.
    void tasksDeletedByHandAndAClockSetBack() {
        const QString dir = m_box.path("jo");
        const QString uid = seedDailyDose(dir, "Jo", "Digoxin", dt::encode(2027, 5, 1, 8, 0));
        QVERIFY(planner(dir, {"--sync-account", m_url, "--sync-user", "alice"}, "s3cret\n").code == 0);
        QVERIFY(syncAt(dir, dt::encode(2027, 5, 10, 6, 0)).error.isEmpty());
        // 8:00 in New York is 12:00 UTC in May.
        QCOMPARE(tasksOf(uid), QStringList({"#20270510T120000Z|2027-05-10T12:00Z|NEEDS-ACTION|P0D",
                                            "#20270511T120000Z|2027-05-11T12:00Z|NEEDS-ACTION|P0D"}));
        QVERIFY(peer({"deletetask", uid + "#20270511T120000Z"}).code == 0);
        QVERIFY(syncAt(dir, dt::encode(2027, 5, 10, 7, 0)).error.isEmpty());
        QCOMPARE(tasksOf(uid).size(), 2); // still to come: made again
        QVERIFY(peer({"deletetask", uid + "#20270510T120000Z"}).code == 0);
        QVERIFY(syncAt(dir, dt::encode(2027, 5, 10, 9, 0)).error.isEmpty());
        // Today's dose, past, gets no task again; the day after tomorrow's comes into the days ahead.
        QCOMPARE(tasksOf(uid), QStringList({"#20270511T120000Z|2027-05-11T12:00Z|NEEDS-ACTION|P0D",
                                            "#20270512T120000Z|2027-05-12T12:00Z|NEEDS-ACTION|P0D"}));

        QVERIFY(syncAt(dir, dt::encode(2027, 5, 12, 6, 0)).error.isEmpty());
        const QStringList before = tasksOf(uid);
        QCOMPARE(before.size(), 3); // yesterday's, today's and tomorrow's
        const sync::ProfileOutcome back = syncAt(dir, dt::encode(2027, 5, 10, 10, 0));
        QVERIFY2(back.error.isEmpty(), qPrintable(back.error));
        QCOMPARE(tasksOf(uid), before);
        const sync::ProfileOutcome right = syncAt(dir, dt::encode(2027, 5, 12, 6, 5));
        QVERIFY2(right.error.isEmpty(), qPrintable(right.error));
        QCOMPARE(right.report.tasksSent, 0);
        QCOMPARE(tasksOf(uid), before);
        data::Database db(QStringLiteral("jo"));
        db.open(dir);
        QCOMPARE(test::count(db, "doselog"), 0);
    }

    // A sync killed (kill -9) while it puts the doses' tasks: the next one finishes the work, with
    // each task on the server once and each known here once.
    void aSyncKilledAmongTheTasksIsFinishedByTheNext() {
        const QString dir = m_box.path("killed-tasks");
        QDateTime first = QDateTime::currentDateTime().addSecs(3600);
        first.setTime(QTime(first.time().hour(), 0));
        first = first.addSecs(3600); // each dose at least an hour ahead: no dose comes due meanwhile
        {
            data::Database db(QStringLiteral("seed5"));
            db.open(dir);
            db.run("INSERT INTO patient (NAME) VALUES ('Lou')").finish();
            db.transaction([&] {
                for (int i = 0; i < 60; ++i)
                    test::addDailyDose(db, QStringLiteral("Medicine %1").arg(i), dt::fromQDateTime(first.addSecs(60 * i)));
            });
        }
        QVERIFY(planner(dir, {"--sync-account", m_url, "--sync-user", "alice"}, "s3cret\n").code == 0);
        const auto onServer = [&] { return QDir(calendarFolder(dir)).entryList({"*.ics"}, QDir::Files).size(); };
        QVERIFY2(syncKilledAt(dir, 60 + 20) && onServer() < 60 + 120, "the sync ended before it could be killed");
        const Run finish = planner(dir, {"--sync-now"});
        QVERIFY2(finish.code == 0, qPrintable(finish.out + finish.err));
        QCOMPARE(onServer(), 60 + 120);
        const Run again = planner(dir, {"--sync-now"});
        QVERIFY2(again.code == 0 && again.out.contains("Lou: 0 sent, 0 taken.") && !again.out.contains("dose tasks"),
                 qPrintable(again.out));
        data::Database db(QStringLiteral("killed-tasks"));
        db.open(dir);
        QCOMPARE(test::count(db, "syncstate WHERE TASKFOR IS NOT NULL"), 120);
        QCOMPARE(test::count(db, "doselog"), 0);
    }

    // The other device expands each event by RFC 5545's rules to the very occurrences the
    // planner's calendar shows, over a year with both changes of the clock.
    void theOtherDeviceSeesTheSameOccurrences() {
        const QString dir = m_box.path("year");
        const QString daily = seedDailyDose(dir, "Hal", "Metoprolol", dt::encode(2027, 1, 4, 8, 0));
        QString weekly;
        {
            data::Database db(QStringLiteral("weekly"));
            db.open(dir);
            test::NewPlan dose;
            dose.medicine = 1;
            dose.start = dt::encode(2027, 2, 1, 21, 30);
            dose.repeat = "W";
            dose.days = "246";
            dose.end = dt::encode(2027, 12, 1, 0, 0);
            const int id = test::addPlan(db, dose);
            db.run("UPDATE planlist SET UID = 'hal-weekly@vantrel-test' WHERE APPTID = ?", {id}).finish();
            weekly = "hal-weekly@vantrel-test";
        }
        QVERIFY(planner(dir, {"--sync-account", m_url, "--sync-user", "alice"}, "s3cret\n").code == 0);
        QVERIFY(planner(dir, {"--sync-now"}).out.contains("Hal: 2 sent"));
        for (const QString& uid : {daily, weekly}) {
            const plans::Plan plan = only(dir, uid);
            QStringList mine;
            for (const plans::Occurrence& o :
                 plans::occurrences(plan, dt::encode(2027, 1, 1, 0, 0), dt::encode(2028, 1, 1, 0, 0)))
                mine << dt::toQDateTime(o.start).toUTC().toString("yyyy-MM-ddTHH:mmZ");
            const Run theirs = peer({"expand", uid, "2027-01-01", "2028-01-01"});
            QVERIFY2(theirs.code == 0, qPrintable(theirs.err));
            QCOMPARE(theirs.out.split('\n', Qt::SkipEmptyParts), mine);
            QVERIFY(mine.size() > 100);
        }
    }

    // Two computers of one household on one account, each with its own data folder: a plan added
    // on one is on the other after their syncs, once; a removal on one reaches the server, and the
    // other is told and keeps the plan until the person removes it there.
    void twoComputersOfOneHousehold() {
        const QString desk = m_box.path("desk"), laptop = m_box.path("laptop");
        for (const QString& dir : {desk, laptop}) {
            data::Database db(QStringLiteral("seed2"));
            db.open(dir);
            db.run("INSERT INTO patient (NAME) VALUES ('Bob')").finish();
        }
        QString deskUid;
        {
            data::Database db(QStringLiteral("seed3"));
            db.open(desk);
            test::addDailyDose(db, "Insulin", dt::encode(2027, 2, 1, 7, 0));
            db.run("UPDATE planlist SET AMOUNT = 10, UNIT = 'unit'").finish();
            deskUid = plans::PlanStore(db).loadAll(1).first().UID;
        }
        for (const QString& dir : {desk, laptop}) {
            const Run r = planner(dir, {"--sync-account", m_url, "--sync-user", "alice"}, "s3cret\n");
            QVERIFY2(r.code == 0, qPrintable(r.err));
        }
        QVERIFY(planner(desk, {"--sync-now"}).out.contains("Bob: 1 sent"));
        const Run laptopFirst = planner(laptop, {"--sync-now"});
        QVERIFY2(laptopFirst.out.contains("Bob: 0 sent, 1 taken."), qPrintable(laptopFirst.out + laptopFirst.err));
        QCOMPARE(only(laptop, deskUid).itemName, QStringLiteral("Insulin"));
        QCOMPARE(only(laptop, deskUid).amount.text(), QStringLiteral("10 units")); // the amount travels too
        QVERIFY(planner(laptop, {"--sync-now"}).out.contains("Bob: 0 sent, 0 taken."));
        QVERIFY(planner(desk, {"--sync-now"}).out.contains("Bob: 0 sent, 0 taken."));
        {
            data::Database db(QStringLiteral("count"));
            db.open(laptop);
            QCOMPARE(test::count(db, "planlist"), 1);
        }
        // Removed on the desk: deleted on the server; the laptop keeps reminding until told.
        {
            data::Database db(QStringLiteral("remove"));
            db.open(desk);
            plans::PlanStore(db).remove(only(desk, deskUid).APPTID);
        }
        QVERIFY(planner(desk, {"--sync-now"}).out.contains("Bob: 1 sent"));
        const Run told = planner(laptop, {"--sync-now"});
        QVERIFY2(told.out.contains("removed on the server"), qPrintable(told.out));
        QCOMPARE(only(laptop, deskUid).UID, deskUid);
        // Removed on the laptop too, as the person confirms it: nothing more to send or to hold.
        {
            data::Database db(QStringLiteral("remove2"));
            db.open(laptop);
            plans::PlanStore(db).remove(only(laptop, deskUid).APPTID);
        }
        const Run confirmed = planner(laptop, {"--sync-now"});
        QVERIFY2(confirmed.out.contains("Bob: 0 sent, 0 taken."), qPrintable(confirmed.out + confirmed.err));
        data::Database db(QStringLiteral("held3"));
        db.open(laptop);
        QVERIFY(sync::heldObjects(db).isEmpty());
        QCOMPARE(test::count(db, "syncstate"), 1); // the calendar's row alone
    }

    // What a phone wrote into an appointment's event (an alarm of its own, an acknowledgement, a
    // mark) is no change of the plan's reminder, and it is still there after the plan changed here
    // and was sent again.
    void whatAPhoneWroteIntoAnEventIsKept() {
        const QString dir = m_box.path("annotated");
        const QString uid = seedDailyDose(dir, "Gus", "Warfarin", dt::encode(2027, 1, 4, 8, 0), "P", 10);
        {
            // An appointment: its alarm rides on its event (a dose's rides on its tasks).
            data::Database db(QStringLiteral("appointment"));
            db.open(dir);
            const int doctor = test::addDoctor(db, "Ann", "Berger");
            test::addLink(db, "dlref", 1, doctor);
            db.run("UPDATE planlist SET APPTTYPE = 'D', DRREF = ?, MEDREF = -1", {doctor}).finish();
        }
        QVERIFY(planner(dir, {"--sync-account", m_url, "--sync-user", "alice"}, "s3cret\n").code == 0);
        QVERIFY(planner(dir, {"--sync-now"}).code == 0);
        QVERIFY(peer({"annotate", uid}).code == 0);
        const Run taken = planner(dir, {"--sync-now"});
        QVERIFY2(taken.out.contains("Gus: 0 sent, 1 taken."), qPrintable(taken.out + taken.err));
        QCOMPARE(only(dir, uid).reminder->NOTIFMIN, 10);
        {
            data::Database db(QStringLiteral("move"));
            db.open(dir);
            plans::Plan p = *plans::PlanStore(db).findByUid(1, uid);
            p.STARTTIME = std::floor(p.STARTTIME) + 9 * dt::kHour;
            p.ENDTIME = p.STARTTIME + 15 * dt::kMinute;
            plans::PlanStore(db).save(p);
        }
        const Run sent = planner(dir, {"--sync-now"});
        QVERIFY2(sent.out.contains("Gus: 1 sent, 0 taken."), qPrintable(sent.out + sent.err));
        const QString text = peer({"show", uid}).out;
        QVERIFY2(text.contains("T090000"), qPrintable(text));
        QVERIFY2(text.contains("TRIGGER:-P1D") && text.contains("X-MOZ-LASTACK:20270104T075000Z") &&
                     text.contains("ACKNOWLEDGED:20270104T075000Z"),
                 qPrintable(text));
        QCOMPARE(text.count("BEGIN:VALARM"), 2);
        QVERIFY(planner(dir, {"--sync-now"}).out.contains("Gus: 0 sent, 0 taken."));

        // The doctor renamed, the plan itself untouched: its event says the new name.
        {
            data::Database db(QStringLiteral("rename"));
            db.open(dir);
            db.run("UPDATE doctor SET LASTNAME = 'Bergman'").finish();
        }
        const Run renamed = planner(dir, {"--sync-now"});
        QVERIFY2(renamed.out.contains("Gus: 1 sent, 0 taken."), qPrintable(renamed.out + renamed.err));
        const QString after = peer({"show", uid}).out;
        QVERIFY2(after.contains("SUMMARY:Dr. Ann Bergman (Gus)") && after.contains("TRIGGER:-P1D"), qPrintable(after));
    }

    // E-mail reminders are never put on the server, and a change made there does not take them
    // away here: a dose reminded by window and e-mail keeps both after its time moved on a phone.
    void anEmailReminderSurvivesAChangeThere() {
        const QString dir = m_box.path("mail");
        const QString uid = seedDailyDose(dir, "Fay", "Metformin", dt::encode(2027, 1, 4, 8, 0), "B", 10);
        {
            data::Database db(QStringLiteral("mailto"));
            db.open(dir);
            db.run("UPDATE notif SET EMAILTO = 'fay@example.org', EMAILSUBJECT = 'Metformin'").finish();
        }
        QVERIFY(planner(dir, {"--sync-account", m_url, "--sync-user", "alice"}, "s3cret\n").code == 0);
        QVERIFY(planner(dir, {"--sync-now"}).code == 0);
        QVERIFY(peer({"move", uid, "09:00"}).code == 0);
        const Run back = planner(dir, {"--sync-now"});
        QVERIFY2(back.out.contains("Fay: 0 sent, 1 taken."), qPrintable(back.out + back.err));
        const plans::Plan p = only(dir, uid);
        QCOMPARE(dt::toQDateTime(p.STARTTIME).time(), QTime(9, 0));
        QVERIFY(p.reminder);
        QCOMPARE(p.reminder->NOTIFTYPE, plans::ReminderType::Both);
        QCOMPARE(p.reminder->NOTIFMIN, 10);
        QCOMPARE(p.reminder->EMAILTO, QStringLiteral("fay@example.org"));
        QCOMPARE(p.reminder->EMAILSUBJECT, QStringLiteral("Metformin"));
    }

    // A list of tasks of the profile's name is no calendar for its plans: one is made beside it.
    void aTaskListIsNoCalendarForPlans() {
        QVERIFY(peer({"tasklist", "Dana (Vantrel Planner)"}).code == 0);
        const QString dir = m_box.path("dana");
        {
            data::Database db(QStringLiteral("seed5"));
            db.open(dir);
            db.run("INSERT INTO patient (NAME) VALUES ('Dana')").finish();
        }
        const Run r = planner(dir, {"--sync-account", m_url, "--sync-user", "alice"}, "s3cret\n");
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QVERIFY2(r.out.contains(QRegularExpression("Dana: .* \\(made\\)")), qPrintable(r.out));
    }

    // A sync killed (kill -9) in the middle of sending 50 plans: the next sync finishes the work,
    // with every plan on the server once and nothing doubled on either side.
    void aSyncKilledHalfWayIsFinishedByTheNext() {
        const QString dir = m_box.path("killed");
        {
            data::Database db(QStringLiteral("seed4"));
            db.open(dir);
            db.run("INSERT INTO patient (NAME) VALUES ('Carol')").finish();
            const int med = test::addMedicine(db, "Vitamin C");
            test::addLink(db, "mlref", 1, med);
            db.transaction([&] {
                for (int i = 0; i < 50; ++i) {
                    test::NewPlan dose;
                    dose.medicine = med;
                    dose.start = dt::encode(2027, 3, 1, 6 + i % 12, i);
                    dose.repeat = "D";
                    test::addPlan(db, dose);
                }
            });
        }
        QVERIFY(planner(dir, {"--sync-account", m_url, "--sync-user", "alice"}, "s3cret\n").code == 0);
        const auto sent = [&] { return QDir(calendarFolder(dir)).entryList({"*.ics"}, QDir::Files).size(); };
        QVERIFY2(syncKilledAt(dir, 10) && sent() < 50, "the sync ended before it could be killed");

        const Run finish = planner(dir, {"--sync-now"});
        QVERIFY2(finish.code == 0, qPrintable(finish.out + finish.err));
        QCOMPARE(sent(), 50);
        const Run again = planner(dir, {"--sync-now"});
        QVERIFY2(again.out.contains("Carol: 0 sent, 0 taken."), qPrintable(again.out));
        // The server forgets its sync tokens (Radicale after a cleanup of its cache): the listing
        // of ETags decides instead, and nothing is doubled or sent again.
        QDirIterator caches(m_box.path("radicale/storage"), {".Radicale.cache"}, QDir::Dirs | QDir::Hidden,
                            QDirIterator::Subdirectories);
        QStringList cacheFolders;
        while (caches.hasNext())
            cacheFolders << caches.next();
        QVERIFY(!cacheFolders.isEmpty());
        for (const QString& c : cacheFolders)
            QDir(c).removeRecursively();
        const Run forgotten = planner(dir, {"--sync-now"});
        QVERIFY2(forgotten.code == 0 && forgotten.out.contains("Carol: 0 sent, 0 taken."),
                 qPrintable(forgotten.out + forgotten.err));
        QCOMPARE(sent(), 50);
        data::Database db(QStringLiteral("after"));
        db.open(dir);
        QCOMPARE(test::count(db, "planlist"), 50);
        QCOMPARE(test::count(db, "syncstate WHERE UID <> ''"), 50);
    }

    // A server that misbehaves: each way is said in words, the sync ends (1: nothing could be
    // done), and the tables keep what they had; a server that keeps its ETags to the listing
    // still gets each plan once.
    // A server whose copy keeps changing under every write: the planner reads it, keeps the later
    // change (its own), tries once more, and then says so instead of trying for ever.
    void aServerThatKeepsChangingIsTriedOnce() {
        const Hostile hostile("racing");
        QVERIFY(!hostile.url.isEmpty());
        const QString dir = m_box.path("racing");
        const QString uid = seedDailyDose(dir, "Eve", "Vitamin D", dt::encode(2027, 1, 4, 8, 0));
        QVERIFY(eveOn(dir, hostile).code == 0);
        QVERIFY(planner(dir, {"--sync-now"}).out.contains("Eve: 1 sent"));
        {
            data::Database db(QStringLiteral("race"));
            db.open(dir);
            plans::Plan p = *plans::PlanStore(db).findByUid(1, uid);
            p.STARTTIME = std::floor(p.STARTTIME) + 9 * dt::kHour;
            p.ENDTIME = p.STARTTIME + 15 * dt::kMinute;
            p.CHANGEDAT = dt::fromQDateTime(QDateTime::currentDateTime());
            plans::PlanStore(db).save(p);
        }
        const Run r = planner(dir, {"--sync-now"});
        QCOMPARE(r.code, 3);
        QVERIFY2(r.out.contains("changed here and on the server; the later change, made here, was kept") &&
                     r.out.contains("left out: Vitamin D: it changed on the server again while it was sent"),
                 qPrintable(r.out + r.err));
        QCOMPARE(dt::toQDateTime(only(dir, uid).STARTTIME).time(), QTime(9, 0)); // the change here stays
    }

    // A calendar made elsewhere for events alone refuses the doses' tasks: the plans are kept in
    // step all the same, and the tasks are said to be left out, not tried in a loop.
    void aCalendarForEventsAloneTakesThePlans() {
        const Hostile hostile("eventsonly");
        QVERIFY(!hostile.url.isEmpty());
        const QString dir = m_box.path("eventsonly");
        // A dose due within the next two days, so that it has tasks to put.
        seedDailyDose(dir, "Eve", "Vitamin D", dt::fromQDateTime(QDateTime::currentDateTime().addSecs(3600)));
        QVERIFY(eveOn(dir, hostile).code == 0);
        const Run r = planner(dir, {"--sync-now"});
        QCOMPARE(r.code, 3);
        QVERIFY2(r.out.contains("Eve: 1 sent, 0 taken.") && r.out.contains("the calendar takes no tasks (403)"),
                 qPrintable(r.out + r.err));
        QCOMPARE(r.out.count("takes no tasks"), 1);
    }

    // A calendar made by another program for events alone, as some servers keep tasks apart: the
    // doses' tasks go to a task list of their own beside it, a task ticked off there is the dose
    // taken here, and connecting again finds the same list.
    void aCalendarThatKeepsTasksApart() {
        QVERIFY(peer({"eventcalendar", "Kim (Vantrel Planner)"}).code == 0);
        const QString dir = m_box.path("kim");
        QDateTime first = QDateTime::currentDateTime().addSecs(3600);
        first.setTime(QTime(first.time().hour(), first.time().minute()));
        const QString uid = seedDailyDose(dir, "Kim", "Warfarin", dt::fromQDateTime(first));
        const Run account = planner(dir, {"--sync-account", m_url, "--sync-user", "alice"}, "s3cret\n");
        QVERIFY2(account.code == 0 && account.out.contains("(found)") &&
                     QRegularExpression("Kim's doses: \\S+ \\(made\\)").match(account.out).hasMatch(),
                 qPrintable(account.out + account.err));
        const Run sent = planner(dir, {"--sync-now"});
        QVERIFY2(sent.code == 0 && sent.out.contains("Kim: 1 sent") && sent.out.contains("dose tasks: 2 sent"),
                 qPrintable(sent.out + sent.err));
        const QString task = uid + "#" + first.toUTC().toString("yyyyMMdd'T'HHmmss'Z'");
        QVERIFY2(peer({"tasks"}).out.contains(task + "|"), qPrintable(peer({"tasks"}).out));
        // Ticked off on the phone a little before its time, as the phone's clock says.
        const QDateTime ticked = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch() - 60);
        QVERIFY(peer({"complete", task, ticked.toUTC().toString("yyyyMMdd'T'HHmmss'Z'")}).code == 0);

        const Run again = planner(dir, {"--sync-account", m_url, "--sync-user", "alice"}, "s3cret\n");
        QVERIFY2(QRegularExpression("Kim's doses: \\S+ \\(found\\)").match(again.out).hasMatch(), qPrintable(again.out));
        const Run back = planner(dir, {"--sync-now"});
        QVERIFY2(back.code == 0 && back.out.contains("dose tasks: 0 sent, 1 read"), qPrintable(back.out + back.err));
        data::Database db(QStringLiteral("kim"));
        db.open(dir);
        const auto taken = plans::DoseLog(db).findByUid(1, uid, dt::fromQDateTime(first));
        QVERIFY(taken && taken->STATE == plans::Answer::Taken && taken->elsewhere);
        QCOMPARE(dt::toQDateTime(taken->ACTEDAT), ticked);
        QCOMPARE(test::count(db, "doselog"), 1);
    }

    // 10,000 tasks of long-past doses on the server: read a hundred at a time, and removed two
    // hundred a sync, while the coming doses get their tasks at once; nothing is written to the
    // log for a task nobody answered.
    void tenThousandOldTasksLeaveInBatches() {
        const Hostile hostile("oldtasks");
        QVERIFY(!hostile.url.isEmpty());
        const QString dir = m_box.path("oldtasks");
        seedDailyDose(dir, "Eve", "Vitamin D", dt::encode(1990, 1, 1, 8, 0));
        QVERIFY(eveOn(dir, hostile).code == 0);
        const Run first = planner(dir, {"--sync-now"});
        QVERIFY2(first.code == 0 && first.out.contains("Eve: 1 sent") && first.out.contains("dose tasks: 202 sent, 10000 read."),
                 qPrintable(first.out + first.err));
        const Run second = planner(dir, {"--sync-now"});
        QVERIFY2(second.code == 0 && second.out.contains("dose tasks: 200 sent, 0 read."), qPrintable(second.out + second.err));
        data::Database db(QStringLiteral("oldtasks"));
        db.open(dir);
        QCOMPARE(test::count(db, "syncstate WHERE TASKFOR IS NOT NULL"), 10002 - 400);
        QCOMPARE(test::count(db, "doselog"), 0);
    }

    // Two tasks of one dose (a copy a phone made): the one first seen is used, the person is told,
    // and the dose is answered once.
    void twoTasksOfOneDoseAnswerItOnce() {
        const Hostile hostile("twins");
        QVERIFY(!hostile.url.isEmpty());
        const QString dir = m_box.path("twins");
        const QString uid = seedDailyDose(dir, "Eve", "Vitamin D", dt::encode(2027, 1, 4, 8, 0));
        QVERIFY(eveOn(dir, hostile).code == 0);
        const Run r = planner(dir, {"--sync-now"});
        QVERIFY2(r.code == 0 && r.out.contains("Two tasks on the server are the dose " + uid + "#20270105T130000Z"),
                 qPrintable(r.out + r.err));
        data::Database db(QStringLiteral("twins"));
        db.open(dir);
        QCOMPARE(test::count(db, "doselog"), 1);
        const auto taken = plans::DoseLog(db).findByUid(1, uid, dt::encode(2027, 1, 5, 8, 0));
        QVERIFY(taken && taken->STATE == plans::Answer::Taken);
        // An answer stamped after the moment it is read comes from a clock that is wrong: it is
        // logged as answered when it was read, and said.
        const QDateTime stamped(QDate(2027, 1, 5), QTime(8, 4));
        if (stamped < QDateTime::currentDateTime()) {
            QCOMPARE(dt::toQDateTime(taken->ACTEDAT), stamped);
        } else {
            QVERIFY(std::abs(taken->ACTEDAT - dt::fromQDateTime(QDateTime::currentDateTime())) <
                    5 * dt::kMinute);
            QVERIFY2(r.out.contains("at a time that cannot be (20270105T130400Z)"), qPrintable(r.out));
        }
    }

    // A phone whose clock says 1900 or 9999: its answers are logged as given when they were read,
    // and said; a 1900 answer does not win "the earlier answer stands" over one given here.
    void anAnswerFromAWrongClockIsReadAsNow() {
        const Hostile hostile("oddclock");
        QVERIFY(!hostile.url.isEmpty());
        const QString dir = m_box.path("oddclock");
        const QString uid = seedDailyDose(dir, "Eve", "Vitamin D", dt::encode(2026, 12, 1, 8, 0));
        {
            data::Database db(QStringLiteral("odd"));
            db.open(dir);
            plans::Household(db).answer(1, uid, dt::encode(2026, 12, 2, 8, 0), plans::Answer::Skipped,
                                        dt::encode(2026, 12, 2, 8, 5));
        }
        QVERIFY(eveOn(dir, hostile).code == 0);
        const double before = dt::fromQDateTime(QDateTime::currentDateTime());
        const Run r = planner(dir, {"--sync-now"});
        QVERIFY2(r.out.count("at a time that cannot be") == 2, qPrintable(r.out + r.err));
        data::Database db(QStringLiteral("odd2"));
        db.open(dir);
        const auto second = plans::DoseLog(db).findByUid(1, uid, dt::encode(2026, 12, 2, 8, 0));
        QVERIFY(second && second->STATE == plans::Answer::Skipped); // the answer given here stands
        QCOMPARE(dt::toQDateTime(second->ACTEDAT), dt::toQDateTime(dt::encode(2026, 12, 2, 8, 5)));
        const auto third = plans::DoseLog(db).findByUid(1, uid, dt::encode(2026, 12, 3, 8, 0));
        QVERIFY(third && third->STATE == plans::Answer::Taken);
        QVERIFY(third->ACTEDAT >= before - dt::kMinute && third->ACTEDAT <= before + 5 * dt::kMinute);
    }

    // Two computers and a phone: a skip given on one computer at 7:50 is logged at 7:50 on the
    // other; a skip there and a later tick on the phone, read first by the other computer, end as
    // the same answer on both (the earlier: the skip at 7:50), and the syncs after write nothing.
    void answersAgreeOnEveryComputer() {
        const QString a = m_box.path("pam-a"), b = m_box.path("pam-b");
        const QString uid = twoComputers(a, b, "Pam", dt::encode(2027, 4, 1, 8, 0));
        QVERIFY(!uid.isEmpty());
        const auto at = [](int day, int h, int m) { return dt::encode(2027, 4, day, h, m); };
        const auto sync = [&](const QString& dir, double now) {
            const sync::ProfileOutcome o = syncAt(dir, now);
            [&] { QVERIFY2(o.error.isEmpty(), qPrintable(o.error)); }();
            return o.report;
        };
        const auto answer = [&](const QString& dir, int day, plans::Answer state, double when) {
            data::Database db(QStringLiteral("answer"));
            db.open(dir);
            plans::Household(db).answer(1, uid, at(day, 8, 0), state, when);
        };
        const auto logged = [&](const QString& dir, int day) {
            data::Database db(QStringLiteral("logged"));
            db.open(dir);
            const auto row = plans::DoseLog(db).findByUid(1, uid, at(day, 8, 0));
            return row ? QStringLiteral("%1 %2").arg(plans::letter(row->STATE),
                                                     dt::toQDateTime(row->ACTEDAT).time().toString("hh:mm"))
                       : QStringLiteral("none");
        };
        sync(a, at(5, 6, 0));
        sync(b, at(5, 6, 1));
        // A skip on A at 7:50, synced at 7:59; B logs it at 7:50, not at its own sync's time.
        answer(a, 5, plans::Answer::Skipped, at(5, 7, 50));
        sync(a, at(5, 7, 59));
        sync(b, at(5, 8, 10));
        QCOMPARE(logged(b, 5), QStringLiteral("S 07:50"));

        // The next day: a skip on A at 7:50, not yet synced; the phone ticks it off at 7:55; B
        // reads the phone first.
        sync(a, at(6, 6, 0));
        sync(b, at(6, 6, 1));
        answer(a, 6, plans::Answer::Skipped, at(6, 7, 50));
        QVERIFY(peer({"complete", uid + "#20270406T120000Z", "20270406T115500Z"}).code == 0);
        sync(b, at(6, 8, 1));
        QCOMPARE(logged(b, 6), QStringLiteral("T 07:55"));
        sync(a, at(6, 8, 2));
        sync(b, at(6, 8, 3));
        QCOMPARE(logged(a, 6), QStringLiteral("S 07:50"));
        QCOMPARE(logged(b, 6), QStringLiteral("S 07:50"));
        // Quiet rounds write nothing.
        for (int round = 0; round < 2; ++round) {
            QCOMPARE(sync(a, at(6, 8, 4 + 2 * round)).tasksSent, 0);
            QCOMPARE(sync(b, at(6, 8, 5 + 2 * round)).tasksSent, 0);
        }
    }

    // A dose ticked off on the phone reaches the other computer also when its plan was moved (or
    // removed) on the first before the second synced: an answered task stays until it is old.
    void anAnswerOutlivesAPlanChange() {
        const QString a = m_box.path("quinn-a"), b = m_box.path("quinn-b");
        const QString uid = twoComputers(a, b, "Quinn", dt::encode(2027, 5, 1, 8, 0));
        QVERIFY(!uid.isEmpty());
        const auto at = [](int h, int m) { return dt::encode(2027, 5, 3, h, m); };
        QVERIFY(syncAt(a, at(6, 0)).error.isEmpty());
        QVERIFY(syncAt(b, at(6, 1)).error.isEmpty());
        QVERIFY(peer({"complete", uid + "#20270503T120000Z", "20270503T120400Z"}).code == 0);
        {
            // Moved to 9:00 on A.
            data::Database db(QStringLiteral("move"));
            db.open(a);
            plans::Plan p = *plans::PlanStore(db).findByUid(1, uid);
            p.STARTTIME = dt::encode(2027, 5, 1, 9, 0);
            p.ENDTIME = p.STARTTIME + 15 * dt::kMinute;
            p.CHANGEDAT = at(8, 20);
            plans::PlanStore(db).save(p);
        }
        QVERIFY(syncAt(a, at(8, 30)).error.isEmpty());
        QVERIFY(syncAt(b, at(8, 40)).error.isEmpty());
        data::Database db(QStringLiteral("quinn-log"));
        db.open(b);
        const auto row = plans::DoseLog(db).findByUid(1, uid, at(8, 0));
        QVERIFY2(row && row->STATE == plans::Answer::Taken,
                 "the phone's answer did not reach the second computer");
        QCOMPARE(dt::toQDateTime(row->ACTEDAT).time(), QTime(8, 4));
        QCOMPARE(dt::toQDateTime(only(b, uid).STARTTIME).time(), QTime(9, 0));
    }

    // A plan removed on one computer waits on the other for the person to decide, and is still
    // reminded there; but its doses' tasks leave the server and are not made again, so the phone
    // does not ring for a medicine a doctor stopped.
    void aRemovalThatWaitsSendsNoTasks() {
        const QString a = m_box.path("una-a"), b = m_box.path("una-b");
        const QString uid = twoComputers(a, b, "Una", dt::encode(2027, 7, 1, 8, 0));
        QVERIFY(!uid.isEmpty());
        const auto at = [](int h, int m) { return dt::encode(2027, 7, 3, h, m); };
        QVERIFY(syncAt(a, at(6, 0)).error.isEmpty());
        QVERIFY(syncAt(b, at(6, 1)).error.isEmpty());
        QCOMPARE(tasksOf(uid).size(), 2);
        {
            data::Database db(QStringLiteral("una-remove"));
            db.open(a);
            plans::Household(db).removePlan(only(a, uid).APPTID);
        }
        QVERIFY(syncAt(a, at(6, 2)).error.isEmpty());
        for (int round = 0; round < 2; ++round) {
            const sync::ProfileOutcome o = syncAt(b, at(6, 3 + round));
            QVERIFY(o.error.isEmpty());
            QCOMPARE(tasksOf(uid), QStringList());
        }
        QCOMPARE(only(b, uid).UID, uid); // still here, and reminded, until the person decides
    }

    // A plan removed here, then its dose ticked off on the phone: the log keeps the removed plan's
    // rows, and the one of that dose takes the answer; the task's later syncs fail nothing.
    void anAnswerToARemovedPlanIsKept() {
        const QString dir = m_box.path("rae");
        const QString uid = seedDailyDose(dir, "Rae", "Aspirin", dt::encode(2027, 6, 1, 8, 0));
        QVERIFY(planner(dir, {"--sync-account", m_url, "--sync-user", "alice"}, "s3cret\n").code == 0);
        const auto at = [](int h, int m) { return dt::encode(2027, 6, 2, h, m); };
        QVERIFY(syncAt(dir, at(6, 0)).error.isEmpty());
        {
            data::Database db(QStringLiteral("rae"));
            db.open(dir);
            const plans::Plan p = *plans::PlanStore(db).findByUid(1, uid);
            ReminderOccurrence o;
            o.APPTID = p.APPTID;
            o.PATIENTREF = 1;
            o.APPTTYPE = plans::Kind::Dose;
            o.itemName = QStringLiteral("Aspirin");
            o.eventTime = at(8, 0);
            plans::DoseLog(db).raise(o, at(8, 0)); // reminded here, not answered
            plans::Household(db).removePlan(p.APPTID);
        }
        QVERIFY(peer({"complete", uid + "#20270602T120000Z", "20270602T120300Z"}).code == 0);
        for (int round = 0; round < 3; ++round) {
            const sync::ProfileOutcome o = syncAt(dir, at(9, round));
            QVERIFY2(o.error.isEmpty() && o.report.notSent.isEmpty(),
                     qPrintable(o.error + o.report.notSent.join(' ')));
        }
        data::Database db(QStringLiteral("rae-log"));
        db.open(dir);
        const auto row = plans::DoseLog(db).findByUid(1, uid, at(8, 0));
        QVERIFY(row && row->STATE == plans::Answer::Taken && row->elsewhere);
        QCOMPARE(dt::toQDateTime(row->ACTEDAT).time(), QTime(8, 3));
    }

    // A UID is no path: a plan whose UID climbs out of the calendar ("../personal/evil") and its
    // doses' tasks all go into the profile's own calendar, under names of their own.
    void aUidIsNoPath() {
        Hostile hostile("plain");
        QVERIFY(!hostile.url.isEmpty());
        const QString dir = m_box.path("pathuid");
        seedDailyDose(dir, "Eve", "Vitamin D", dt::fromQDateTime(QDateTime::currentDateTime().addSecs(3600)));
        {
            data::Database db(QStringLiteral("pathuid"));
            db.open(dir);
            db.run("UPDATE planlist SET UID = '../personal/evil'").finish();
        }
        QVERIFY(eveOn(dir, hostile).code == 0);
        const Run r = planner(dir, {"--sync-now"});
        QVERIFY2(r.code == 0 && r.out.contains("Eve: 1 sent"), qPrintable(r.out + r.err));
        const QStringList puts = hostile.said().filter(QRegularExpression("^PUT "));
        QVERIFY(puts.size() >= 2); // the event and at least one dose's task
        for (const QString& put : puts) {
            const QString path = put.mid(4);
            QVERIFY2(path.startsWith("/cal/c1/") && !path.mid(8).contains('/') &&
                         !path.contains("%2F", Qt::CaseInsensitive) && !path.contains(".."),
                     qPrintable(path));
        }
        QVERIFY2(planner(dir, {"--sync-now"}).out.contains("Eve: 0 sent, 0 taken."),
                 "a quiet sync sends nothing");
    }

    // An event whose UID is longer than the planner keeps (300 characters) is one plan, kept by
    // its stored UID: the next sync is quiet, where it used to send a second copy the server
    // refused, and fail every sync after.
    void aLongUidIsComparedAsStored() {
        Hostile hostile("longuid");
        QVERIFY(!hostile.url.isEmpty());
        const QString dir = eveWithADose(hostile, "longuid");
        QVERIFY(!dir.isEmpty());
        const Run first = planner(dir, {"--sync-now"});
        QVERIFY2(first.code == 0 && first.out.contains("Eve: 1 sent, 1 taken."),
                 qPrintable(first.out + first.err));
        const Run second = planner(dir, {"--sync-now"});
        QVERIFY2(second.code == 0 && second.out.contains("Eve: 0 sent, 0 taken."),
                 qPrintable(second.out + second.err));
        QCOMPARE(hostile.said().filter(QRegularExpression("^PUT ")).size(), 1); // the dose's event alone
        data::Database db(QStringLiteral("longuid"));
        db.open(dir);
        QCOMPARE(test::count(db, "planlist"), 2);
    }

    // Two objects of one UID on a server without sync tokens: the first one read is the plan,
    // the other is said each time and never taken, so the plan does not flip between them.
    void twoObjectsOfOneUidNeverFlip() {
        Hostile hostile("twouid");
        QVERIFY(!hostile.url.isEmpty());
        const QString dir = eveWithADose(hostile, "twouid");
        QVERIFY(!dir.isEmpty());
        QTime first;
        for (int round = 0; round < 3; ++round) {
            const Run r = planner(dir, {"--sync-now"});
            QVERIFY2(r.code == 3 && r.out.contains("another object on the server has the same UID"),
                     qPrintable(r.out + r.err));
            const QTime at = dt::toQDateTime(only(dir, "twin-walk@phone").STARTTIME).time();
            if (round == 0) first = at;
            QCOMPARE(at, first);
            if (round > 0) QVERIFY2(r.out.contains("Eve: 0 sent, 0 taken."), qPrintable(r.out));
        }
    }

    // A property of 10 MB is never read: the object is left out, named, with its reason.
    void aHugePropertyIsLeftOut() {
        Hostile hostile("hugeprop");
        QVERIFY(!hostile.url.isEmpty());
        const QString dir = eveWithADose(hostile, "hugeprop");
        QVERIFY(!dir.isEmpty());
        const Run r = planner(dir, {"--sync-now"});
        QVERIFY2(r.code == 3 && r.out.contains("huge.ics: a line of it is longer than 64 KB"),
                 qPrintable(r.out + r.err));
        QCOMPARE(only(dir, "huge@phone").UID, QString());
    }

    // Objects whose answer together is over the limit are read in smaller batches; one too large
    // by itself is left out with its reason, and the sync goes on.
    void anOversizedBatchIsReadInParts() {
        Hostile hostile("bigbatch");
        QVERIFY(!hostile.url.isEmpty());
        const QString dir = eveWithADose(hostile, "bigbatch");
        QVERIFY(!dir.isEmpty());
        const Run r = planner(dir, {"--sync-now"});
        QVERIFY2(r.code == 3 && r.out.contains("Eve: 1 sent") &&
                     r.out.contains("huge.ics: it is too large to be read"),
                 qPrintable(r.out + r.err));
        QVERIFY(!(r.out + r.err).contains("No calendar server answers"));
    }

    // The password goes only to the server it was given for: a redirect to another port is
    // followed without it, and that server's request for one is a refusal.
    void aRedirectElsewhereGetsNoPassword() {
        Hostile hostile("redirect");
        QVERIFY(!hostile.url.isEmpty());
        const Run r = eveOn(m_box.path("redirect"), hostile);
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.contains("refused the user name or password"), qPrintable(r.err));
        const QStringList asked = hostile.said().filter(QRegularExpression("^AUTHORIZATION"));
        QVERIFY(!asked.isEmpty());
        QVERIFY2(!asked.contains("AUTHORIZATION yes"), qPrintable(asked.join(' ')));
    }

    // A certificate nobody trusts is said as such, naming the server.
    void anUntrustedCertificateIsSaid() {
        Hostile hostile("tls");
        QVERIFY(!hostile.url.isEmpty());
        const QString url = QString(hostile.url).replace("http://", "https://");
        const Run r = planner(m_box.path("tls"), {"--sync-account", url, "--sync-user", "eve"}, "pw\n");
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.contains("certificate of 127.0.0.1 is not trusted"), qPrintable(r.err));
    }

    // A password written into the address is taken out of it: the address kept, shown and
    // stored holds none, and the sync still logs in with it.
    void aPasswordInTheAddressIsTakenOut() {
        Hostile hostile("plain");
        QVERIFY(!hostile.url.isEmpty());
        const QString dir = m_box.path("inaddress");
        seedDailyDose(dir, "Eve", "Vitamin D", dt::encode(2027, 1, 4, 8, 0));
        const QString url = QString(hostile.url).replace("http://", "http://eve:pa55word@");
        const Run account = planner(dir, {"--sync-account", url}, "\n");
        QVERIFY2(account.code == 0, qPrintable(account.out + account.err));
        const Run r = planner(dir, {"--sync-now"});
        QVERIFY2(r.code == 0 && r.out.contains("Eve: 1 sent"), qPrintable(r.out + r.err));
        QVERIFY(!(account.out + account.err + r.out + r.err).contains("pa55word"));
        const QByteArray settings = test::readAll(m_box.path("config") + "/Vantrel/planner.reg");
        QVERIFY(settings.contains("SyncURL"));
        QVERIFY2(!settings.contains("eve:pa55word@"), settings.constData());
        QVERIFY(!test::readAll(dir + "/syncstate.DAT").contains("pa55word"));
    }

    // The session ends (SIGTERM) while a sync waits for a slow server: the request is given up
    // and the program ends at once, with no box about a closed data store.
    void anEndingProgramGivesUpItsRequest() {
        Hostile hostile("slow");
        QVERIFY(!hostile.url.isEmpty());
        const QString dir = eveWithADose(hostile, "slow");
        QVERIFY(!dir.isEmpty());
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", m_box.path("config"));
        p.setProcessEnvironment(env);
        p.start(qEnvironmentVariable("VANTREL_PLANNER"), {"--data-dir", dir, "startup"});
        QVERIFY(p.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(hostile.said().contains("WAITING"), 20000);
        QElapsedTimer ending;
        ending.start();
        p.terminate();
        QVERIFY2(p.waitForFinished(10000), "the program still waits for the server");
        qInfo("ended %lld ms after SIGTERM", static_cast<long long>(ending.elapsed()));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
        const QByteArray said = p.readAllStandardError();
        QVERIFY2(!said.contains("closed"), said.constData());
    }

    void aServerThatMisbehaves_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("said");
        QTest::newRow("no XML") << "no-xml" << 1 << "no WebDAV answer";
        QTest::newRow("17 MB") << "huge" << 1 << "larger than 16 MB";
        // An object the server will not take is said, and the others still go.
        QTest::newRow("507") << "full" << 3 << "not sent: The server did not take Vitamin D (507)";
        QTest::newRow("500") << "broken" << 3 << "(500)";
        QTest::newRow("403") << "forbidden" << 1 << "did not list the calendar (403)";
        QTest::newRow("404") << "gone" << 1 << "no longer on the server";
        QTest::newRow("no ETag") << "etagless" << 0 << "Eve: 1 sent";
    }

    void aServerThatMisbehaves() {
        QFETCH(QString, mode);
        QFETCH(int, code);
        QFETCH(QString, said);
        const Hostile hostile(mode);
        QVERIFY(!hostile.url.isEmpty());
        const QString dir = m_box.path("hostile-" + mode);
        seedDailyDose(dir, "Eve", "Vitamin D", dt::encode(2027, 1, 4, 8, 0));
        const Run account = eveOn(dir, hostile);
        QVERIFY2(account.code == 0 && account.out.contains("(found)"), qPrintable(account.out + account.err));
        const Run r = planner(dir, {"--sync-now"});
        QCOMPARE(r.code, code);
        QVERIFY2((r.out + r.err).contains(said), qPrintable(r.out + r.err));
        data::Database db(QStringLiteral("after6"));
        db.open(dir);
        QCOMPARE(test::count(db, "planlist"), 1);
        QCOMPARE(test::count(db, "syncstate WHERE UID <> '' AND ETAG <> ''"), code == 0 ? 1 : 0);
    }
};

} // namespace

QTEST_GUILESS_MAIN(TestCalDav)
#include "test_caldav.moc"
