#include "sync/dosetasks.h"

#include "base/logging.h"
#include "core/datetime.h"
#include "data/database.h"
#include "plans/doselog.h"
#include "plans/household.h"
#include "plans/occurrences.h"
#include "plans/planstore.h"
#include "sync/foreignparts.h"
#include "sync/profilesync.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QLocale>
#include <QSqlQuery>
#include <QTimeZone>

namespace vantrel::sync {

namespace {

const char* kUtcForm = "yyyyMMdd'T'HHmmss'Z'";

QString utcText(double local) {
    return dt::toQDateTime(local).toUTC().toString(QString::fromLatin1(kUtcForm));
}

// An iCalendar date-time as this computer's local time: UTC ("Z"), in a named zone, or floating.
std::optional<double> localOf(const QString& value, const QString& zone) {
    const QString v = value.trimmed();
    QDateTime t = QDateTime::fromString(v.left(15), QStringLiteral("yyyyMMdd'T'HHmmss"));
    if (!t.isValid()) return std::nullopt;
    if (v.endsWith(QLatin1Char('Z')))
        t.setTimeZone(QTimeZone::utc());
    else if (!zone.isEmpty() && QTimeZone(zone.toUtf8()).isValid())
        t.setTimeZone(QTimeZone(zone.toUtf8()));
    return dt::roundToSecond(dt::fromQDateTime(t.toLocalTime()));
}

// Text escaped as an iCalendar TEXT value.
QString escaped(QString s) {
    s.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    s.replace(QLatin1Char(';'), QStringLiteral("\\;"));
    s.replace(QLatin1Char(','), QStringLiteral("\\,"));
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
    s.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    s.remove(QLatin1Char('\r'));
    return s;
}

// A content line folded at 75 octets, never inside a UTF-8 sequence.
QByteArray folded(const QString& line) {
    const QByteArray bytes = line.toUtf8();
    QByteArray out;
    int width = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const bool continuation = (static_cast<unsigned char>(bytes[i]) & 0xC0) == 0x80;
        if (width >= 74 && !continuation) {
            out += "\r\n ";
            width = 1;
        }
        out += bytes[i];
        ++width;
    }
    return out + "\r\n";
}

// The task's properties that matter here, from its unfolded lines.
struct TaskRead {
    QString uid, status, due, dueZone, completed, lastModified, summary;
    QString answered; // when the dose was answered, as this program writes it (a skip has no COMPLETED)
};

TaskRead readTask(const QByteArray& ics) {
    QByteArray text = ics;
    text.replace("\r\n", "\n").replace("\n ", "").replace("\n\t", "");
    TaskRead t;
    bool inTask = false;
    int depth = 0;
    for (const QByteArray& raw : text.split('\n')) {
        const QString line = QString::fromUtf8(raw);
        if (line == QLatin1String("BEGIN:VTODO")) {
            inTask = true;
            continue;
        }
        if (!inTask) continue;
        if (line == QLatin1String("END:VTODO")) break;
        if (line.startsWith(QLatin1String("BEGIN:"))) ++depth;
        if (line.startsWith(QLatin1String("END:"))) --depth;
        if (depth > 0) continue; // an alarm's lines are the alarm's
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon < 0) continue;
        const QString head = line.left(colon), value = line.mid(colon + 1);
        const QString name = head.section(QLatin1Char(';'), 0, 0).toUpper();
        if (name == QLatin1String("UID")) t.uid = value.trimmed();
        else if (name == QLatin1String("STATUS")) t.status = value.trimmed().toUpper();
        else if (name == QLatin1String("COMPLETED")) t.completed = value;
        else if (name == QLatin1String("LAST-MODIFIED")) t.lastModified = value;
        else if (name == QLatin1String("X-VANTREL-ANSWERED"))
            t.answered = value;
        else if (name == QLatin1String("SUMMARY")) t.summary = value;
        else if (name == QLatin1String("DUE")) {
            t.due = value;
            for (const QString& p : head.split(QLatin1Char(';')))
                if (p.startsWith(QLatin1String("TZID="), Qt::CaseInsensitive)) t.dueZone = p.mid(5).remove(QLatin1Char('"'));
        }
    }
    return t;
}

// The answer a task carries: 'T' at its COMPLETED, 'S' at the time this program wrote with it, or
// at its LAST-MODIFIED; none (a null letter) for a task still open. The time is 0 where it says none.
std::pair<QChar, double> answerIn(const TaskRead& t) {
    const auto first = [](std::initializer_list<QString> values) {
        for (const QString& v : values)
            if (const auto at = localOf(v, QString())) return *at;
        return 0.0;
    };
    if (t.status == QLatin1String("COMPLETED"))
        return {QLatin1Char('T'), first({t.completed, t.lastModified})};
    if (t.status == QLatin1String("CANCELLED"))
        return {QLatin1Char('S'), first({t.answered, t.lastModified})};
    return {QChar(), 0};
}

} // namespace

DoseTasks::DoseTasks(data::Database& db, plans::Household& household, CalDav& server, int patientRef,
                     const QUrl& calendar, int days, bool alarms)
    : m_db(db), m_household(household), m_server(server), m_patientRef(patientRef), m_calendar(calendar),
      m_days(std::clamp(days, 1, 7)), m_alarms(alarms) {}

bool DoseTasks::isTask(const QByteArray& ics) {
    return ics.contains("BEGIN:VTODO") && !ics.contains("BEGIN:VEVENT");
}

QString DoseTasks::taskUid(const QString& planUid, double eventTime) {
    return planUid + QLatin1Char('#') + utcText(eventTime);
}

const QHash<QString, DoseTasks::Task>& DoseTasks::tasks() const {
    if (m_known) return *m_known;
    QHash<QString, Task>& out = m_known.emplace();
    QSqlQuery& q = m_db.run(QStringLiteral("SELECT UID, HREF, ETAG, HASH, TASKFOR FROM syncstate WHERE PATIENTREF = ? "
                                           "AND TASKFOR IS NOT NULL"),
                            {m_patientRef});
    while (q.next())
        out.insert(q.value(0).toString(), {q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                                           q.value(3).toString(), q.value(4).toString()});
    q.finish();
    return out;
}

QHash<QString, QString> DoseTasks::knownEtags() const {
    QHash<QString, QString> out;
    for (const Task& t : tasks())
        out.insert(t.href, t.etag);
    return out;
}

void DoseTasks::keep(const Task& t) {
    m_db.transaction([&] {
        forget(t.uid);
        m_db.run(QStringLiteral("INSERT INTO syncstate (PATIENTREF, UID, HREF, ETAG, HASH, TASKFOR) VALUES (?, ?, ?, ?, ?, ?)"),
                 {m_patientRef, t.uid, t.href, t.etag, t.hash, t.planUid})
            .finish();
    });
    if (m_known) m_known->insert(t.uid, t);
}

void DoseTasks::forget(const QString& uid) {
    m_db.run(QStringLiteral("DELETE FROM syncstate WHERE PATIENTREF = ? AND UID = ? AND TASKFOR IS NOT NULL"),
             {m_patientRef, uid})
        .finish();
    if (m_known) m_known->remove(uid);
}

void DoseTasks::readAnswers(double now) {
    // One read of the answers the tasks can show, rather than one a task.
    m_answers.clear();
    for (const plans::DoseLogRow& r :
         plans::DoseLog(m_db).history(m_patientRef, now - kTaskKeptDays - 1, now + m_days + 1)) {
        if (r.STATE == plans::Answer::Taken) m_answers.insert({r.APPTID, r.EVENTTIME}, {QLatin1Char('T'), r.ACTEDAT});
        if (r.STATE == plans::Answer::Skipped) m_answers.insert({r.APPTID, r.EVENTTIME}, {QLatin1Char('S'), r.ACTEDAT});
    }
    m_answersRead = true;
}

std::pair<QChar, double> DoseTasks::answerOf(const plans::Plan& plan, double eventTime) const {
    if (m_answersRead) return m_answers.value({plan.APPTID, eventTime}, {QChar(), 0});
    const auto row = plans::DoseLog(m_db).find(plan.APPTID, eventTime);
    if (!row) return {QChar(), 0};
    if (row->STATE == plans::Answer::Taken) return {QLatin1Char('T'), row->ACTEDAT};
    if (row->STATE == plans::Answer::Skipped) return {QLatin1Char('S'), row->ACTEDAT};
    return {QChar(), 0};
}

QString DoseTasks::stateKey(const plans::Plan& plan, double eventTime, QChar state, double answeredAt) const {
    constexpr int kTaskRevision = 1; // raised when a task is written differently
    const plans::Reminder r = plan.reminder.value_or(plans::Reminder{});
    const QStringList parts{QString::number(kTaskRevision),
                            plan.UID,
                            QString::number(eventTime, 'g', 17),
                            plan.subject(),
                            plan.personName,
                            r.NOTIFTEXT,
                            QString::number(r.popup()),
                            QString::number(r.NOTIFMIN),
                            QString::number(m_alarms),
                            state,
                            state.isNull() ? QString() : utcText(answeredAt)};
    return QString::fromLatin1(QCryptographicHash::hash(parts.join(QChar(0x1f)).toUtf8(), QCryptographicHash::Sha1).toHex());
}

QByteArray DoseTasks::taskText(const plans::Plan& plan, double eventTime, QChar state, double answeredAt) const {
    QByteArray out = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Vantrel//Vantrel Planner//EN\r\nBEGIN:VTODO\r\n";
    out += folded(QStringLiteral("UID:") + taskUid(plan.UID, eventTime));
    out += "DTSTAMP:" + QDateTime::currentDateTimeUtc().toString(QString::fromLatin1(kUtcForm)).toLatin1() + "\r\n";
    out += "DUE:" + utcText(eventTime).toLatin1() + "\r\n";
    const QString summary = plan.personName.isEmpty() ? plan.subject() : QStringLiteral("%1 (%2)").arg(plan.subject(), plan.personName);
    out += folded(QStringLiteral("SUMMARY:") + escaped(summary));
    if (plan.reminder && !plan.reminder->NOTIFTEXT.isEmpty())
        out += folded(QStringLiteral("DESCRIPTION:") + escaped(plan.reminder->NOTIFTEXT));
    out += folded(QStringLiteral("RELATED-TO:") + plan.UID);
    if (state == QLatin1Char('T'))
        out += "STATUS:COMPLETED\r\nPERCENT-COMPLETE:100\r\nCOMPLETED:" + utcText(answeredAt).toLatin1() + "\r\n";
    else if (state == QLatin1Char('S'))
        // A skip has no COMPLETED: its time travels in a property of its own, so that every
        // computer logs it at the time it was given.
        out += "STATUS:CANCELLED\r\nX-VANTREL-ANSWERED:" + utcText(answeredAt).toLatin1() + "\r\n";
    else
        out += "STATUS:NEEDS-ACTION\r\n";
    out += "X-VANTREL-KIND:dose-task\r\n";
    if (m_alarms && plan.reminder && plan.reminder->popup()) {
        out += "BEGIN:VALARM\r\n" + QByteArray(kOurAlarmMark) + "\r\nACTION:DISPLAY\r\n";
        out += "TRIGGER;RELATED=END:-PT" + QByteArray::number(std::max(0, plan.reminder->NOTIFMIN)) + "M\r\n";
        out += folded(QStringLiteral("DESCRIPTION:") + escaped(plan.reminder->NOTIFTEXT.isEmpty() ? summary : plan.reminder->NOTIFTEXT));
        out += "END:VALARM\r\n";
    }
    return out + "END:VTODO\r\nEND:VCALENDAR\r\n";
}

void DoseTasks::take(const QUrl& url, const QString& etag, const QByteArray& ics, double now, SyncReport& report) {
    const TaskRead t = readTask(ics);
    const qsizetype hash = t.uid.lastIndexOf(QLatin1Char('#'));
    if (hash < 0) return; // a task of someone else's, in the same calendar: not ours to read
    const QString planUid = t.uid.left(hash);
    const auto plan = plans::PlanStore(m_db).findByUid(m_patientRef, planUid);
    const auto eventTime = localOf(t.uid.mid(hash + 1), QString());
    if (!eventTime) return;
    if (!plan) {
        const auto [state, stamped] = answerIn(t);
        takeOfRemovedPlan(url, etag, t.uid, state, stamped, planUid, *eventTime, now);
        return;
    }
    const QHash<QString, Task>& known = tasks();
    if (known.contains(t.uid) && known.value(t.uid).href != url.toString()) {
        report.notes << QCoreApplication::translate(
                            "vantrel::dosetasks",
                            "Two tasks on the server are the dose %1; the one first seen is used.")
                            .arg(t.uid);
        return;
    }
    const QString when = QLocale::c().toString(dt::toQDateTime(*eventTime), QStringLiteral("M/d/yyyy h:mm AP"));
    if (!t.due.isEmpty())
        if (const auto due = localOf(t.due, t.dueZone); due && std::abs(*due - *eventTime) > dt::kSecond)
            report.notes << QCoreApplication::translate(
                                "vantrel::dosetasks",
                                "%1 of %2: its task was moved on the server; the dose's time is not changed.")
                                .arg(plan->subject(), when);
    auto [theirs, at] = answerIn(t);
    if (at == 0) at = now;
    // A device whose clock is wrong (a task completed in 1900, or years ahead) would win "the
    // earlier answer stands" for ever: an answer long before the dose could be reminded, or after
    // now, is taken as given now, and said.
    if (!theirs.isNull()) {
        const double reminded = *eventTime - (plan->reminder ? plan->reminder->NOTIFMIN : 0) * dt::kMinute;
        if (at < reminded - 1 || at > now + 5 * dt::kMinute) {
            report.notes
                << QCoreApplication::translate(
                       "vantrel::dosetasks",
                       "%1 of %2: the other device said it was answered at a time that cannot be (%3); it is "
                       "logged as answered when it was read.")
                       .arg(plan->subject(), when, t.completed.isEmpty() ? t.lastModified : t.completed);
            at = now;
        }
    }
    QChar written = theirs;
    if (!theirs.isNull()) {
        const plans::Answer state = theirs == QLatin1Char('T') ? plans::Answer::Taken : plans::Answer::Skipped;
        const auto [mine, mineAt] = answerOf(*plan, *eventTime);
        if (mine.isNull()) {
            m_household.answer(m_patientRef, planUid, *eventTime, state, at);
        } else if (mine != theirs) {
            // Answered both here and elsewhere, differently: the earlier answer stands.
            if (at < mineAt) {
                const auto row = plans::DoseLog(m_db).find(plan->APPTID, *eventTime);
                m_household.setAnswer(row->LOGID, state, at, true);
                report.notes << QCoreApplication::translate(
                                    "vantrel::dosetasks",
                                    "%1 of %2 was answered here and on another device; the earlier answer, "
                                    "from the other device, stands.")
                                    .arg(plan->subject(), when);
            } else {
                written = mine; // sent back to the server as it stands here
                report.notes << QCoreApplication::translate(
                                    "vantrel::dosetasks",
                                    "%1 of %2 was answered here and on another device; the earlier answer, "
                                    "given here, stands.")
                                    .arg(plan->subject(), when);
            }
        }
    }
    // What the server has, as this program would write it: the next send leaves it alone when
    // the log says the same, and sets it where the log says otherwise.
    const QString shown = written == theirs ? stateKey(*plan, *eventTime, theirs, at) : QString();
    keep({t.uid, url.toString(), etag, shown, planUid});
    m_answersRead = false; // the log may have changed: asked row by row from now on
}

// A task of a plan removed here: the log keeps the rows of removed plans, so the dose's row takes
// the answer where it has none yet, and the task's ETag is kept, so that it can be deleted in turn.
void DoseTasks::takeOfRemovedPlan(const QUrl& url, const QString& etag, const QString& taskUid, QChar theirs,
                                  double stamped, const QString& planUid, double eventTime, double now) {
    if (!theirs.isNull())
        if (const auto row = plans::DoseLog(m_db).findByUid(m_patientRef, planUid, eventTime);
            row && row->STATE != plans::Answer::Taken && row->STATE != plans::Answer::Skipped) {
            const double at = stamped > 0 && stamped <= now + 5 * dt::kMinute ? stamped : now;
            m_household.setAnswer(row->LOGID,
                                  theirs == QLatin1Char('T') ? plans::Answer::Taken : plans::Answer::Skipped,
                                  at, true);
            m_answersRead = false;
        }
    keep({taskUid, url.toString(), etag, QString(), planUid});
}

bool DoseTasks::answeredInLog(const QString& planUid, double eventTime) const {
    const auto row = plans::DoseLog(m_db).findByUid(m_patientRef, planUid, eventTime);
    return row && (row->STATE == plans::Answer::Taken || row->STATE == plans::Answer::Skipped);
}

void DoseTasks::forgetGone(const QSet<QString>& hrefs, bool whole) {
    for (const Task& t : QHash<QString, Task>(tasks())) { // a copy: forgetting writes
        const bool gone = whole ? !hrefs.contains(t.href) : hrefs.contains(t.href);
        if (gone && !t.etag.isEmpty()) forget(t.uid);
    }
}

bool DoseTasks::put(const plans::Plan& plan, double eventTime, const Task* known, double now, SyncReport& report) {
    const auto [state, at] = answerOf(plan, eventTime);
    const QString hash = stateKey(plan, eventTime, state, at);
    if (known && known->hash == hash) return false;
    const QByteArray text = taskText(plan, eventTime, state, at);
    const QString uid = taskUid(plan.UID, eventTime);
    const QUrl url = known ? QUrl(known->href) : CalDav::objectUrl(m_calendar, uid);
    const bool fresh = !known || known->etag.isEmpty();
    const HttpResponse r = m_server.send("PUT", url, text,
                                         {{"Content-Type", "text/calendar; charset=utf-8"},
                                          fresh ? QPair<QByteArray, QByteArray>{"If-None-Match", "*"}
                                                : QPair<QByteArray, QByteArray>{"If-Match", known->etag.toUtf8()}});
    if (r.status == 412) {
        // Changed (or made) on the server meanwhile: what it says is read; the log decides next time.
        const HttpResponse got = m_server.send("GET", url);
        if (got.status == 200) take(url, QString::fromUtf8(got.header("etag")).trimmed(), got.body, now, report);
        return false;
    }
    if (r.status == 403 || r.status == 415) {
        // A calendar made elsewhere for events alone: the plans go on; the doses are not tasks.
        if (!m_refused)
            report.leftOut << QCoreApplication::translate(
                                  "vantrel::dosetasks",
                                  "The doses' tasks: the calendar takes no tasks (%1), so the doses are "
                                  "not put on the server as tasks")
                                  .arg(r.status);
        m_refused = true;
        return false;
    }
    if (r.status < 200 || r.status > 299) {
        // The other tasks go on; this one is tried again at the next sync.
        report.notSent << QCoreApplication::translate("vantrel::dosetasks",
                                                      "The server did not take the task %1 (%2).")
                              .arg(uid)
                              .arg(r.status);
        return false;
    }
    QString etag = QString::fromUtf8(r.header("etag")).trimmed();
    if (etag.isEmpty()) etag = m_server.listing(m_calendar).value(url);
    keep({uid, url.toString(), etag, hash, plan.UID});
    return true;
}

void DoseTasks::send(double now, SyncReport& report) {
    readAnswers(now);
    QHash<QString, Task> known = tasks(); // a copy: the loops below write
    QSet<QString> wanted;
    const QList<plans::Plan> all = plans::PlanStore(m_db).loadAll(m_patientRef);
    // A plan removed on the server that waits for the person here is reminded here, but nothing
    // of it goes to the server meanwhile: a phone does not ring for a medicine a doctor stopped.
    QSet<QString> waiting;
    QSqlQuery& held = m_db.run(
        QStringLiteral("SELECT UID FROM syncstate WHERE PATIENTREF = ? AND HELD = ? AND TASKFOR IS NULL"),
        {m_patientRef, kRemovedThere});
    while (held.next())
        waiting.insert(held.value(0).toString());
    held.finish();
    QHash<QString, plans::Plan> byUid;
    for (const plans::Plan& plan : all) {
        if (waiting.contains(plan.UID)) continue;
        byUid.insert(plan.UID, plan);
        if (!plan.dose() || !plan.reminder || plan.reminder->none()) continue;
        for (const plans::Occurrence& o : plans::occurrences(plan, now, now + m_days)) {
            const QString uid = taskUid(plan.UID, o.start);
            wanted.insert(uid);
            const Task* k = known.contains(uid) ? &known[uid] : nullptr;
            if (m_refused) return;
            if (put(plan, o.start, k, now, report)) ++report.sent;
        }
    }
    int deletes = 0;
    for (const Task& t : known) {
        if (wanted.contains(t.uid)) continue;
        const auto eventTime = localOf(t.uid.mid(t.uid.lastIndexOf(QLatin1Char('#')) + 1), QString());
        const auto plan = byUid.constFind(t.planUid);
        bool stillOne = false;
        if (eventTime && plan != byUid.cend() && plan->dose() && plan->reminder && !plan->reminder->none())
            for (const plans::Occurrence& o : plans::occurrences(*plan, *eventTime - dt::kMinute, *eventTime + dt::kMinute))
                stillOne = stillOne || std::abs(o.start - *eventTime) < dt::kSecond;
        const bool old = !eventTime || *eventTime < now - kTaskKeptDays;
        if (!old && stillOne && *eventTime < now) {
            // A dose past its time: its task shows the answer it got here.
            if (put(*plan, *eventTime, &t, now, report)) ++report.sent;
            continue;
        }
        if (!old && stillOne) continue; // further ahead than the days kept on the server
        // Its plan changed or removed, but the dose was answered: the task stays until it is old,
        // so that the answer reaches every computer of the household. Here it shows the answer
        // the log has.
        if (!old && eventTime && answeredInLog(t.planUid, *eventTime)) {
            if (plan != byUid.cend() && put(*plan, *eventTime, &t, now, report)) ++report.sent;
            continue;
        }
        // Too old, or its plan changed or removed: the task leaves the server, the log keeps it.
        if (deletes >= kTaskDeletesPerSync) continue; // the rest at the next sync
        ++deletes;
        if (!t.etag.isEmpty()) {
            const HttpResponse r = m_server.send("DELETE", QUrl(t.href), {}, {{"If-Match", t.etag.toUtf8()}});
            if (r.status == 412) continue; // changed meanwhile: read at the next sync first
            if ((r.status < 200 || r.status > 299) && r.status != 404) {
                report.notSent << QCoreApplication::translate("vantrel::dosetasks",
                                                              "The server did not remove the task %1 (%2).")
                                      .arg(t.uid)
                                      .arg(r.status);
                continue;
            }
            ++report.sent;
        }
        forget(t.uid);
    }
    qCDebug(lcSync) << "profile" << m_patientRef << "tasks wanted" << wanted.size() << "removed" << deletes;
}

} // namespace vantrel::sync
