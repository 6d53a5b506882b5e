#pragma once
// Each coming dose of a profile as a task (VTODO) in its calendar on the server, so that a phone
// rings it and the person can tick it off there: its UID made of the plan's UID and the dose's
// time, DUE that time, SUMMARY "Aspirin (Alice)", the reminder's text and alarm, and RELATED-TO
// the plan. A task ticked off elsewhere (COMPLETED) is the dose taken here, one cancelled is the
// dose skipped; a dose answered here sets its task at the next sync. Tasks of doses older than
// two weeks leave the server (the log keeps them); a plan changed or removed takes its coming
// tasks with it. What each task last was on the server is kept in `syncstate` (TASKFOR names the
// plan), so that every step is safe to repeat.
#include "sync/caldav.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <optional>

namespace vantrel::data {
class Database;
}
namespace vantrel::plans {
class Household;
struct Plan;
}

namespace vantrel::sync {

struct SyncReport;

constexpr int kTaskDaysDefault = 2;
constexpr double kTaskKeptDays = 14;
constexpr int kTaskDeletesPerSync = 200; // a long list of old tasks leaves in batches

class DoseTasks {
public:
    DoseTasks(data::Database& db, plans::Household& household, CalDav& server, int patientRef, const QUrl& calendar,
              int days, bool alarms);

    static bool isTask(const QByteArray& ics);
    // The task's UID for a dose: the plan's UID and the dose's time in UTC.
    static QString taskUid(const QString& planUid, double eventTime);

    // The tasks known on the server, by address, with their ETags.
    QHash<QString, QString> knownEtags() const;
    // A task as the server has it: its answer written to the log, through the household's writer.
    void take(const QUrl& url, const QString& etag, const QByteArray& ics, double now, SyncReport& report);
    // Tasks the server no longer has: forgotten here; a dose still to come gets its task anew.
    void forgetGone(const QSet<QString>& hrefs, bool whole);
    // Out: the coming doses' tasks made or set, the answered ones marked, the old ones removed.
    void send(double now, SyncReport& report);

private:
    struct Task {
        QString uid, href, etag, hash, planUid;
    };
    const QHash<QString, Task>& tasks() const; // by UID, read once and kept as they are written
    void keep(const Task& t);
    void forget(const QString& uid);
    QByteArray taskText(const plans::Plan& plan, double eventTime, QChar state, double answeredAt) const;
    // The log's answer for the dose: 'T', 'S', or none (from the answers read for the sync).
    std::pair<QChar, double> answerOf(const plans::Plan& plan, double eventTime) const;
    // What a task's text is written from, hashed: a task whose key is the same as when it was
    // last sent or read needs no text written, nor sent.
    QString stateKey(const plans::Plan& plan, double eventTime, QChar state, double answeredAt) const;
    bool put(const plans::Plan& plan, double eventTime, const Task* known, double now, SyncReport& report);
    void readAnswers(double now);
    // A task of a plan removed here: its answer (`state` at `stamped`, 0 where it says no time).
    void takeOfRemovedPlan(const QUrl& url, const QString& etag, const QString& taskUid, QChar state,
                           double stamped, const QString& planUid, double eventTime, double now);
    // Whether the log holds an answer for the dose of that plan (also of a plan removed since).
    bool answeredInLog(const QString& planUid, double eventTime) const;

    data::Database& m_db;
    plans::Household& m_household;
    CalDav& m_server;
    int m_patientRef;
    QUrl m_calendar;
    int m_days;
    bool m_alarms;
    QHash<QPair<int, double>, std::pair<QChar, double>> m_answers; // by plan and dose time
    bool m_answersRead = false;
    bool m_refused = false; // the calendar takes no tasks
    mutable std::optional<QHash<QString, Task>> m_known;
};

} // namespace vantrel::sync
