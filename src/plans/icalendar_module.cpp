// The program's side of the calendar functions: they run in the module "vantrel-ical", loaded at
// the first export or import.
#include "base/errors.h"
#include "plans/icalendar.h"
#include "platform/qt/module.h"

namespace vantrel::plans {

namespace {

// Looks up `symbol` in the "vantrel-ical" module. When it cannot be found, the result is null and
// `why` holds the reason, which both callers put into their messages.
QFunctionPointer calendarFunction(const char* symbol, QString* why) {
    return platform::moduleFunction(QStringLiteral("vantrel-ical"), symbol, why);
}

} // namespace

// The module's function fills `out` through a reference instead of returning it, so the QByteArray
// is constructed here and passed in. A function that cannot be found becomes a PlatformError.
QByteArray exportCalendar(const QList<Plan>& plans, const QString& zoneId, int* leftOut, Alarms alarms) {
    using Export = void (*)(const QList<Plan>&, const QString&, int*, Alarms, QByteArray&);
    QString why;
    const auto call = reinterpret_cast<Export>(calendarFunction("vantrelExportCalendar", &why));
    if (!call) throw PlatformError(QStringLiteral("The calendar cannot be written: %1.").arg(why));
    QByteArray out;
    call(plans, zoneId, leftOut, alarms, out);
    return out;
}

ParsedCalendar parseCalendar(const QByteArray& text) {
    using Parse = void (*)(const QByteArray&, ParsedCalendar&);
    QString why;
    const auto call = reinterpret_cast<Parse>(calendarFunction("vantrelParseCalendar", &why));
    // Here nothing is thrown. The reason comes back as the calendar's problem with no events, so
    // an import shows it as a file that cannot be read.
    if (!call) return {QStringLiteral("The calendar cannot be read: %1.").arg(why), {}};
    ParsedCalendar out;
    call(text, out);
    return out;
}

} // namespace vantrel::plans
