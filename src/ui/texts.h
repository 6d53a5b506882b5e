#pragma once
// What the windows and the command line say of the household's facts. The core reports counts,
// kinds and names; the words are made here, once, so that they can be translated.
#include <QString>

namespace vantrel {

struct ReminderOccurrence;
namespace plans {
struct ImportReport;
struct PillCount;
} // namespace plans

// "2 plans were imported. 1 plan already in the profile was updated. ...", then each event that
// was not imported with its reason.
QString importReportText(const plans::ImportReport& report);
// "Amoxicillin for Ann: 5 left, about 2 days. Time to refill.": the person named, since two of a
// household may take the same medicine; no person, no "for".
QString refillText(const QString& medicine, const QString& person, const plans::PillCount& count);

// "Notification: Medicine - Aspirin", "Notification: Appointment - Dr. Ann Berger": the first line
// of a reminder's window and the headline of its desktop notification.
QString reminderHeadline(const ReminderOccurrence& o);

} // namespace vantrel
