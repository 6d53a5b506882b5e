#pragma once
// One profile's plans kept in step with one calendar on the server, both ways. Out: each plan is
// one object (its UID.ics), written as the export writes it, without e-mail alarms, and sent only
// when it changed since it was last sent (a new one with If-None-Match: *, a changed one with
// If-Match its ETag); a removed plan's object is deleted. In: every object whose ETag changed is
// read as the import reads it and written through the household's writer; an object the planner
// cannot keep leaves its plan as it was and is never written over; an object gone from the server
// is reported and its plan kept until the person removes it. What each plan last was on the
// server is kept in `syncstate`, so that every step is safe to repeat after a crash.
#include "plans/icalendar.h"
#include "sync/caldav.h"
#include "sync/dosetasks.h"

#include <functional>
#include <memory>

#include <QStringList>

namespace vantrel::data {
class Database;
}
namespace vantrel::plans {
class Household;
}

namespace vantrel::sync {

struct SyncReport {
    int sent = 0;     // objects written or deleted on the server
    int taken = 0;    // plans written here from the server
    int tasksSent = 0;  // doses' tasks written or deleted on the server
    int tasksTaken = 0; // tasks read from the server (answers taken, or their changes seen)
    QStringList leftOut; // "Monthly visit: it repeats monthly" - kept as they were, on both sides
    QStringList notes;   // what else the person should know (a change here replaced, an object removed there)
    QStringList notSent; // "Aspirin: the server did not take it (400)" - tried again at the next sync
};

class ProfileSync {
public:
    // With `reminders`, each plan's reminder rides on its event as an alarm (never an e-mail
    // one), so that phones ring too; without, the events carry none.
    // With `taskDays`, each dose with a reminder also has a task for each of its doses of that
    // many days ahead (0: none), and its alarm then rides on the tasks, not on the event.
    ProfileSync(data::Database& db, plans::Household& household, CalDav& server, int patientRef, const QUrl& calendar,
                const QString& zoneId, bool reminders = true, int taskDays = 0);
    // Throws SyncError where the server cannot be used; what was done before stays done.
    SyncReport run(double now);

private:
    struct Item {
        QString uid, href, etag, hash, held;
        QString summary = {};
        QString kept = {}; // what other programs wrote into the object, sent back with the plan
        QString source = {}; // sourceOf the plan when its object was last sent or taken
    };
    // A fingerprint of everything the plan's object is written from: where it is unchanged, the
    // object is not written out again to be compared.
    QString sourceOf(const plans::Plan& plan) const;
    // The plan's object as it is sent, without what other programs wrote into it.
    QByteArray textOf(const plans::Plan& plan, int* leftOut = nullptr) const;
    QHash<QString, Item> items() const;
    void keep(const Item& item);
    void forget(const QString& uid);
    void keepWhatTheServerHasNot(const plans::Plan& mine, plans::Plan& theirs) const;
    // The sync token kept for the calendar, or for the task list.
    QString storedToken(bool taskList = false) const;
    void keepToken(const QString& token, bool taskList = false);
    // An object of the server as it is now; nothing where it is gone meanwhile.
    std::optional<HttpResponse> fetch(const QUrl& url);
    // The objects listed (address, ETag) read from the server, many at a time where it can, each
    // handed to `use` with its ETag and text; the writes of each batch land together.
    using Use = std::function<void(const QUrl& url, const QString& etag, const QByteArray& text)>;
    void readEach(const QUrl& collection, const QList<std::pair<QUrl, QString>>& listed, const Use& use,
                  SyncReport& report);
    // The objects read many at a time; a batch whose answer is too large is read in halves, then
    // one by one, and an object too large by itself is left out with its reason.
    QHash<QUrl, CalDav::Object> readBatch(const QUrl& collection,
                                          const QList<std::pair<QUrl, QString>>& batch, SyncReport& report);
    // In from the profile's task list of its own: the tasks changed there, their answers taken.
    void readTaskList(double now, SyncReport& report);
    void take(const QUrl& url, const QString& etag, const QHash<QString, Item>& known, double now, SyncReport& report);
    void takeObject(const QUrl& url, const QString& etag, const QByteArray& text, const QHash<QString, Item>& known,
                    double now, SyncReport& report);
    // The alarms a plan's event carries: none for a dose whose doses are tasks with alarms.
    plans::Alarms alarmsFor(const plans::Plan& plan) const;

    data::Database& m_db;
    plans::Household& m_household;
    CalDav& m_server;
    int m_patientRef;
    QUrl m_calendar;
    QUrl m_taskList; // where the server keeps tasks apart from events; else empty
    QString m_zoneId;
    plans::Alarms m_alarms;
    int m_taskDays;
    std::unique_ptr<DoseTasks> m_tasks;
    bool m_oneByOne = false; // the server reads no objects many at a time
};

// Each profile's calendar on the server: the one named "<Name> (Vantrel Planner)", or one made
// with that name; kept in `syncstate`. Returns a line per profile ("Alice: URL (made)").
QStringList connectProfiles(data::Database& db, CalDav& server);

// One sync of every profile that has a calendar there.
struct ProfileOutcome {
    QString name;
    SyncReport report;
    QString error; // the profile could not be synced
    bool refused = false; // because the server refused the user name or password
};
QList<ProfileOutcome> syncProfiles(data::Database& db, plans::Household& household, CalDav& server,
                                   const QString& zoneId, double now, bool reminders = true,
                                   int taskDays = kTaskDaysDefault);

// What the syncs left for the person to decide: objects on the server that no plan can keep
// (`reason` says why), and plans whose object was removed there (kept here until removed).
struct HeldObject {
    int patientRef = 0;
    QString profile, uid, summary, reason;
    bool removedThere = false;
};
QList<HeldObject> heldObjects(data::Database& db);
// A plan removed on the server that the person keeps: the next sync sends it there anew.
void sendAgain(data::Database& db, int patientRef, const QString& uid);
inline const QString kRemovedThere = QStringLiteral("removed on the server");
// The row of `syncstate` that keeps a profile's task list (where the server keeps tasks apart
// from events): its address, and its sync token as the ETag.
inline const QString kTaskListRow = QStringLiteral("#tasks");

// The text of a plan's object, and what is compared to tell whether it changed (the text without
// its time stamp, which every export writes anew).
QByteArray objectText(const QByteArray& ics);
QString textHash(const QByteArray& ics);

} // namespace vantrel::sync
