/*
 * Words a due reminder, and works out whether it may be snoozed and until when, each measured
 * against the plan's next occurrence.
 */
#include "plans/reminderoccurrence.h"

#include "core/datetime.h"

#include <algorithm>

namespace vantrel {

QString ReminderOccurrence::describe() const {
    const QString what = dose() ? QStringLiteral("the dose of %1").arg(itemName)
                                : QStringLiteral("the appointment with Dr. %1").arg(itemName);
    return QStringLiteral("%1 for %2 at %3").arg(what, personName, dt::formatDateTime(eventTime));
}

bool ReminderOccurrence::snoozeRoom(double now) const {
    // Half a second of slack allows for rounding, so a next occurrence just under five minutes
    // away still leaves room; with no next occurrence (0), there is always room.
    return nextEventTime <= 0 || nextEventTime - now >= kSnoozeMinutes[0] * dt::kMinute - dt::kSecond / 2;
}

double ReminderOccurrence::snoozeUntil(double now, int minutes) const {
    const double until = now + minutes * dt::kMinute;
    // A snooze never runs past the next occurrence.
    return nextEventTime > 0 ? std::min(until, nextEventTime) : until;
}

} // namespace vantrel
