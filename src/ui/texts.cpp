#include "ui/texts.h"

#include "core/shared.h"
#include "plans/calendarimport.h"
#include "plans/pills.h"
#include "plans/reminderoccurrence.h"

#include <QCoreApplication>
#include <cmath>

namespace vantrel {

namespace {
QString tr(const char* text, int n = -1) {
    return QCoreApplication::translate("Texts", text, nullptr, n);
}

int wholeDays(double days) {
    return static_cast<int>(std::floor(days));
}
} // namespace

QString importReportText(const plans::ImportReport& report) {
    QString out = report.written == 1 ? tr("1 plan was imported.")
                                      : tr("%1 plans were imported.").arg(report.written);
    if (report.updated > 0)
        out += QLatin1Char(' ') + (report.updated == 1 ? tr("1 plan already in the profile was updated.")
                                                       : tr("%1 plans already in the profile were updated.")
                                                             .arg(report.updated));
    if (report.doctorsAdded > 0 || report.medicinesAdded > 0)
        out += QLatin1Char(' ') + tr("Added to the profile: %1 doctor(s), %2 medicine(s).")
                                      .arg(report.doctorsAdded)
                                      .arg(report.medicinesAdded);
    if (!report.refused.isEmpty()) {
        out += QLatin1Char('\n') + tr("%1 event(s) were not imported:").arg(report.refused.size());
        for (const auto& [summary, why] : report.refused)
            out += QStringLiteral("\n- %1: %2").arg(summary.isEmpty() ? tr("(no summary)") : summary, why);
    }
    return out;
}

QString refillText(const QString& medicine, const QString& person, const plans::PillCount& count) {
    const auto days = count.daysLeft();
    const QString lasting = days ? tr(", about %1 days").arg(wholeDays(*days)) : QString();
    const QString whose = person.isEmpty() ? medicine : tr("%1 for %2").arg(medicine, person);
    return tr("%1: %2 left%3. Time to refill.").arg(whose).arg(count.onHand).arg(lasting);
}

QString reminderHeadline(const ReminderOccurrence& o) {
    const QString name = displayText(o.itemName, kShortDisplay);
    return o.dose() ? tr("Notification: Medicine - %1").arg(name) : tr("Notification: Appointment - Dr. %1").arg(name);
}

} // namespace vantrel
