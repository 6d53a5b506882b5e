#pragma once
// One reminder as it comes due, a value that travels from the scheduler to the reminder window,
// the mail worker and the log: which plan, when the reminder fell due, when the appointment or
// dose itself is, for whom and for what, and the reminder's own setting.
#include "plans/pills.h"
#include "plans/plan.h"

#include <QString>

namespace vantrel {

struct ReminderOccurrence {
    int APPTID = -1;
    double due = 0;       // the reminder's moment
    double eventTime = 0; // the appointment or dose
    int PATIENTREF = -1;
    plans::Kind APPTTYPE = plans::Kind::Unknown;
    QString personName;
    QString itemName; // the doctor's "First Last" or the medicine's name
    int MEDREF = -1;  // the dose's medicine; -1 for an appointment or where unknown
    bool itemFound = false;
    plans::Reminder reminder;
    double raisedAt = 0;      // when it was raised, 0 before
    double nextEventTime = 0; // the plan's next appointment or dose after this one, 0 when none
    int LOGID = -1;           // its row in the dose log, once it has one
    bool showPerson = false;  // the household has more than one person: the window names whom
    std::optional<plans::PillCount> lowOnPills; // a counted medicine below its warning
    plans::Amount amount; // of the dose, where its dosing says it

    bool dose() const { return APPTTYPE == plans::Kind::Dose; }

    // The snoozes a reminder offers, in minutes.
    static constexpr int kSnoozeMinutes[] = {5, 10, 15, 30, 60};
    // A snooze needs five minutes of room before the plan's next appointment or dose.
    bool snoozeRoom(double now) const;
    // Until when a snooze of so many minutes lasts: never past the plan's next occurrence.
    double snoozeUntil(double now, int minutes) const;
    // A few words that name it in a message or a log line.
    QString describe() const;
};

} // namespace vantrel
