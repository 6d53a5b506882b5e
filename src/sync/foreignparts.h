#pragma once
// What other calendar programs write into an event of ours and expect to find again: alarms of
// their own (a person's extra "1 day before" on a phone), their marks on the event (Thunderbird's
// X-MOZ-LASTACK, Apple's X-APPLE-...), and the acknowledgement of our alarm (ACKNOWLEDGED). The
// planner's own alarms carry a mark, so that the others can be told apart; what is foreign is
// kept aside when an object is read and put back when the plan's next version is sent.
#include <QByteArray>

namespace vantrel::sync {

constexpr const char* kOurAlarmMark = "X-VANTREL-ALARM:TRUE";

// The export's alarms, marked as the planner's.
QByteArray markOurAlarms(const QByteArray& ics);

struct ForeignSplit {
    QByteArray ours;    // the object without the other programs' alarms: what the plan is read from
    QByteArray foreign; // their alarms, marks and acknowledgements, as lines; empty when none
};
// An object as the server has it. Where none of its alarms is marked (an event made elsewhere,
// or one whose marks another program dropped), every alarm is read as the plan's reminder;
// with `noAlarmOfOurs` (a dose whose alarm rides on its tasks), none is.
ForeignSplit splitForeign(const QByteArray& ics, bool noAlarmOfOurs = false);

// The plan's new text with what other programs wrote put back into its event.
QByteArray withForeign(const QByteArray& ics, const QByteArray& foreign);

} // namespace vantrel::sync
