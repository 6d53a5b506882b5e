#pragma once
// Plans to and from iCalendar (RFC 5545). icalendar.cpp is the only place that speaks to libical:
// its interface changes between major versions, so every call of it stays behind these few
// functions, which speak in plans. It is built into a module loaded at the first export or
// import (icalendar_module.cpp); where that module cannot be loaded, an export throws and an
// import names the reason as the calendar's problem.
#include "plans/plan.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace vantrel::plans {

// The calendar of the given plans: one VEVENT a plan with its repeat rule and reminders, in the
// local time zone `zoneId` (an IANA name, with its VTIMEZONE) or in UTC where libical does not
// know that zone. Plans without any occurrence, or whose times no rule can use, are left out and
// counted in `leftOut`. `alarms` says which reminders the file carries: all of them for a file,
// none of the e-mail ones for a calendar server (which must not mail a second time what the
// planner mails itself), or none at all where the household does not want phones to ring too.
enum class Alarms { All, WithoutMail, None };
QByteArray exportCalendar(const QList<Plan>& plans, const QString& zoneId, int* leftOut = nullptr,
                          Alarms alarms = Alarms::All);

// One VEVENT of a file read back: the plan it maps to (with `personName` and `itemName` from our
// own properties or the summary), or why it does not map.
struct CalendarEvent {
    QString summary;
    double lastModified = 0; // its LAST-MODIFIED as a local date-time value; 0 when it has none
    std::optional<Plan> plan;
    QString refusal; // empty when `plan` is set
};

struct ParsedCalendar {
    QString problem; // the file is no calendar that can be read; nothing of it is taken
    QList<CalendarEvent> events;
};

// A UID longer than this is cut where it is read.
constexpr int kMostUid = 255;

// Largest file that is read as a calendar.
constexpr qint64 kMaxCalendarBytes = 16 * 1024 * 1024;

ParsedCalendar parseCalendar(const QByteArray& text);

} // namespace vantrel::plans
