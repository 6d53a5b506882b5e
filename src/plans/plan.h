#pragma once
// A plan as a value: one planlist row (an appointment or a dosing schedule) with the notif row
// it points to. The fields carry the tables' names; what the store reads with it (the names of
// the person and of the doctor or medicine) travels along for whoever shows it.
#include "plans/values.h"

#include "plans/amount.h"

#include <QString>
#include <QVariant>
#include <optional>

namespace vantrel::plans {

// An every-X-days plan repeats every 2 to 14 days, as the dosing wizard offers.
constexpr int kMostDaysApart = 14;

// The reminder setting of a plan, one notif row.
struct Reminder {
    int NOTIFREF = -1;
    ReminderType NOTIFTYPE = ReminderType::None;
    int NOTIFMIN = 0;                        // minutes before the plan's time
    QString NOTIFTEXT;
    bool PLAYAUDIO = false;
    QString AUDIOFILE;
    bool SENDEMAIL = false;
    QString EMAILFROM, EMAILTO, EMAILSUBJECT, EMAILMESSAGE;

    bool popup() const { return NOTIFTYPE == ReminderType::Popup || NOTIFTYPE == ReminderType::Both; }
    bool mail() const { return NOTIFTYPE == ReminderType::Email || NOTIFTYPE == ReminderType::Both; }
    bool none() const { return NOTIFTYPE == ReminderType::None; }
};

struct Plan {
    int APPTID = -1; // -1 until the store has written it
    int PATIENTREF = -1;
    Kind APPTTYPE = Kind::Unknown;
    int DRREF = -1;
    int MEDREF = -1;
    double STARTTIME = 0;
    double ENDTIME = 0;
    Repeat REPTYPE = Repeat::Once; // EveryNDays: every REPDAYS days
    QVariant REPDAYS;                      // the interval, or the weekday digits; null where unused
    double REPEND = 0;                     // the last day; 0 for no end
    double CHANGEDAT = 0;                  // when it was last written; 0 when not known
    QString UID;                           // its identity in calendar files; made at the first save
    QString TITLE;                         // another calendar's name for it; empty for plans made here
    std::optional<int> NOTIFREF;           // null in a row that never had a reminder
    std::optional<Reminder> reminder;      // nothing when the row it points to is gone
    Amount amount;                         // of each dose; not said for appointments
    int GROUPID = 0; // of a dosing of several times a day, the first plan's APPTID (0 for the first)

    // Read with the plan, never written: for the reminder window, the e-mail and the lists.
    QString personName;
    QString itemName;       // the doctor's "First Last", or the medicine's name
    bool itemFound = false; // the doctor's or medicine's row is there

    bool dose() const { return APPTTYPE == Kind::Dose; }
    // What the calendar writes on it: its title from another calendar, else the medicine's name,
    // or "Dr. " and the doctor's; empty when that row is gone.
    QString subject() const {
        if (!TITLE.isEmpty()) return TITLE;
        if (!itemFound) return QString();
        return dose() ? itemName : QStringLiteral("Dr. ") + itemName;
    }
    // The weekday digits or the interval as text, as the rules read them.
    QString repeatDays() const { return REPDAYS.isNull() ? QString() : REPDAYS.toString(); }
};

} // namespace vantrel::plans
