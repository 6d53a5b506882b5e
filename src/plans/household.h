#pragma once
// The one writer of the household's plans and answers. Every front end (the windows, the command
// line, a calendar kept in step) writes through it: each call is one transaction, and ends in one
// change notice that says what changed and for whom. The notice needs no window: whoever shows
// the household (the lists, the calendar, the reminders, the History page) follows it.
#include "plans/calendarimport.h"
#include "plans/plan.h"

#include <QObject>
#include <QString>

namespace vantrel::data {
class Database;
}

namespace vantrel::plans {

class Household : public QObject {
    Q_OBJECT
public:
    // What changed: the plans (and so the reminders and the calendar), a profile's lists of
    // doctors and medicines, the dose log (and with it the pills on hand).
    enum What { Plans = 1, Lists = 2, Log = 4 };
    struct Change {
        int what = 0;
        int patientRef = -1; // -1: anyone's
    };

    explicit Household(data::Database& db, QObject* parent = nullptr) : QObject(parent), m_db(db) {}

    // Adds (APPTID -1) or rewrites a plan with its reminder; returns its APPTID.
    int savePlan(Plan& plan);
    // Removes a plan; its UID stays as a tombstone.
    void removePlan(int apptId);
    // The events of a calendar file as plans of the profile: by UID, updated or added.
    ImportReport importCalendar(const ParsedCalendar& calendar, int patientRef, double now);
    // A dose answered from a reminder: "T" or "S", written once.
    bool answer(int logId, QChar state, double at);
    // The same, for an occurrence as another device names it (its plan's UID and its time); the
    // occurrence gets its row if it has none yet. False when the profile has no such plan, or the
    // answer was given already.
    bool answer(int patientRef, const QString& planUid, double eventTime, QChar state, double at);
    // An answer set or corrected afterwards, whatever it was.
    bool setAnswer(int logId, QChar state, double at);
    void snooze(int logId, double until, double at);
    void setNote(int logId, const QString& note);

signals:
    void changed(const vantrel::plans::Household::Change& change);

private:
    int profileOfRow(int logId) const;
    data::Database& m_db;
};

} // namespace vantrel::plans
