#pragma once
// The dose log: what happened to each occurrence of a plan. One row per occurrence (its plan and
// the time of the appointment or dose), made when it comes due, with the name of the doctor or
// medicine copied so that the history outlives a rename or a removal. Every write is one row in
// one transaction; an answer given twice writes nothing the second time.
#include "plans/plan.h"
#include "plans/remindermemory.h"
#include "plans/reminderoccurrence.h"

#include <QList>
#include <QSet>
#include <QString>
#include <functional>
#include <optional>
#include <utility>

namespace vantrel::data {
class Database;
}

namespace vantrel::plans {

struct DoseLogRow {
    int LOGID = -1;
    int PATIENTREF = -1;
    int APPTID = -1;
    Kind APPTTYPE = Kind::Unknown;
    QString ITEMNAME;
    double EVENTTIME = 0;
    double RAISEDAT = 0;
    Answer STATE = Answer::Unknown;
    double ACTEDAT = 0;     // 0 while not answered
    double SNOOZEUNTIL = 0; // 0 when not snoozed
    QString NOTE;
    bool LISTED = true;  // false while found missed and not yet shown in the list of missed reminders
    QString planUID;     // the plan's UID while the plan is there: with EVENTTIME, what the
                         // occurrence is known by outside these tables (RECURRENCE-ID)
    bool elsewhere = false; // answered on another device (a task ticked off on a phone)
    Amount amount;          // of the dose, as its dosing said it when the row was written
    bool asNeeded = false;  // taken as needed, logged by hand without a plan
};

// Where an answer from the calendar server came from, as the log keeps it.
inline const QString kAnotherDevice = QStringLiteral("another device");

// What a row may hold when it is read: a note as long as the History page lets one be typed, a
// name as long as a list shows one. A longer text written by another program is cut, so a hostile
// row cannot fill the memory of a program that reads the log all day.
constexpr int kMostNote = 500;
constexpr int kMostItemName = 200;

// An occurrence not answered this long after its time is not confirmed.
constexpr double kUnconfirmedAfter = 0.5;

class DoseLog {
public:
    explicit DoseLog(data::Database& db) : m_db(db) {}

    std::optional<DoseLogRow> find(int apptId, double eventTime) const;
    // The row of an occurrence as another device names it: its plan's UID in the profile, and
    // the time of the dose or appointment.
    std::optional<DoseLogRow> findByUid(int patientRef, const QString& uid, double eventTime) const;
    std::optional<DoseLogRow> row(int logId) const;
    // The occurrence's row, made "R" (raised at `now`) when it has none yet; never a second one.
    DoseLogRow raise(const ReminderOccurrence& o, double now);
    // The rows of occurrences that came due unseen (the program was not running, or the computer
    // slept): "M", found missed at `now` ("R" for one whose time is still ahead: it is due, not
    // missed), in one transaction; never a second one for an
    // occurrence. Those that `toList` picks wait to be shown in the list of missed reminders
    // (LISTED 0). Each occurrence gets its LOGID.
    void markMissed(QList<ReminderOccurrence>& found, double now,
                    const std::function<bool(const ReminderOccurrence&)>& toList);
    // The rows found missed that still wait to be listed, whatever ended the run that found them.
    QList<DoseLogRow> awaitingList() const;
    // These rows have been shown in the list.
    void markListed(const QList<int>& logIds);
    // The rows of what came due unseen written (as markMissed writes them), and every row that
    // waits to be listed, this run's and an earlier run's, marked listed, all in one transaction:
    // the rows the caller is to list now. A run killed at any moment leaves each one listed once.
    QList<DoseLogRow> missedForList(QList<ReminderOccurrence>& found, double now,
                                    const std::function<bool(const ReminderOccurrence&)>& toList);
    // Answers an occurrence: "T" or "S" at `at`. A dose taken takes its pills off the count of
    // its person's medicine, in the same transaction. False, and nothing written, when it was
    // taken or skipped already.
    bool answer(int logId, Answer state, double at, bool elsewhere = false);
    // Sets the answer afterwards, from the history: "T" taken at `at`, or "S". Whatever it was
    // before; the pills follow (a dose taken takes them off, one no longer taken gives them
    // back). False when there is no such row.
    bool setAnswer(int logId, Answer state, double at, bool elsewhere = false);
    // Snoozed until `until`; the scheduler brings it back then.
    void snooze(int logId, double until, double at);
    // Raised again after its snooze: "R" once more.
    void raiseAgain(int logId, double at);
    void setNote(int logId, const QString& note);
    // Rows still "R" twelve hours after their time, or once their plan's next occurrence has
    // come, become "M". Returns how many did; `nextCheck` gets the next moment one of those
    // still "R" would (0 when none).
    int markUnconfirmed(const QList<Plan>& plans, double now, double* nextCheck = nullptr);

    // Rows by state; the snoozed ones and the raised ones are what the scheduler watches.
    QList<DoseLogRow> inState(Answer state) const;
    // The occurrences, APPTID and EVENTTIME, that have a row with EVENTTIME at or after `from`:
    // one read for a walk over many plans, in place of a look-up for each occurrence.
    QSet<std::pair<int, double>> loggedFrom(double from) const;
    // A profile's rows with EVENTTIME at or after `from` (and before `to`), newest first.
    QList<DoseLogRow> history(int patientRef, double from, double to) const;
    // The same rows a slice at a time, in the order asked for, so that a long log is never read
    // whole: how many there are, and `limit` of them from `offset` on.
    enum class Order { Time, Item, Answer, Answered, Note };
    int historyCount(int patientRef, double from, double to) const;
    QList<DoseLogRow> historySlice(int patientRef, double from, double to, Order order, bool descending,
                                   int offset, int limit) const;
    // Per medicine of the period: its doses that came due and those taken, by name.
    struct DoseCount {
        QString item;
        int due = 0;
        int taken = 0;
    };
    QList<DoseCount> dosesByMedicine(int patientRef, double from, double to) const;
    // Per day of the period that has doses (the day as its date-time value at midnight).
    QList<std::pair<double, DoseCount>> dosesByDay(int patientRef, double from, double to) const;
    // How many rows a profile has.
    int rowsOf(int patientRef) const;

    // A dose of a medicine taken as needed, at `at`: a taken row of its own (no plan), its
    // pills off the count.
    DoseLogRow logAsNeeded(int patientRef, int medRef, const QString& medicine, double at);
    // When the person took the medicine (scheduled or as needed) from `from` on, earliest first.
    QList<double> takenSince(int patientRef, int medRef, double from) const;

private:
    DoseLogRow insert(const ReminderOccurrence& o, double now, Answer state);
    // The pills of the row's dose off the count, as many as there are, and noted in the row.
    void takePills(const DoseLogRow& r);
    // What the row's dose took off the count, back on it.
    void givePillsBack(const DoseLogRow& r);
    QList<DoseLogRow> select(const QString& where, const QVariantList& values,
                             const QString& order = {}) const;
    data::Database& m_db;
};

// The scheduler's memory in the log: what has a row has been raised. The moment up to which all
// has been raised is kept for the run.
class DoseLogMemory : public ReminderMemory {
public:
    explicit DoseLogMemory(data::Database& db) : m_log(db) {}

    double doneUntil() const override { return m_doneUntil; }
    void setDoneUntil(double moment) override { m_doneUntil = moment; }
    bool wasRaised(const ReminderOccurrence& o) const override;
    void markRaised(const ReminderOccurrence& o) override;

private:
    DoseLog m_log;
    double m_doneUntil = 0;
};

} // namespace vantrel::plans
