/*
 * Builds the sentences shown for an import report, a refill warning and a reminder headline. Each
 * phrase goes through QCoreApplication::translate under the "Texts" context. A count of exactly
 * one picks the singular wording. Optional parts, such as updated plans, added doctors or
 * medicines, refused events, days left or a person, are added only when present.
 */
#include "ui/texts.h"

#include "core/shared.h"
#include "plans/calendarimport.h"
#include "plans/pills.h"
#include "plans/reminderoccurrence.h"

#include <QCoreApplication>
#include <cmath>

namespace vantrel {

namespace {

// Rounds down, so 2.9 days reads as "about 2 days" and never promises more than is left.
int wholeDays(double days) {
    return static_cast<int>(std::floor(days));
}
} // namespace

QString importReportText(const plans::ImportReport& report) {
    // Only a count of exactly one takes the singular; any other count, zero included, gives the
    // "%1 plans were imported." form, as in "0 plans were imported.".
    QString out = report.written == 1
                      ? QCoreApplication::translate("Texts", "1 plan was imported.")
                      : QCoreApplication::translate("Texts", "%1 plans were imported.").arg(report.written);
    // The updated sentence joins the first on the same line after a space, and appears only when
    // at least one plan was updated.
    if (report.updated > 0)
        out += QLatin1Char(' ') +
               (report.updated == 1
                    ? QCoreApplication::translate("Texts", "1 plan already in the profile was updated.")
                    : QCoreApplication::translate("Texts", "%1 plans already in the profile were updated.")
                          .arg(report.updated));
    if (report.doctorsAdded > 0 || report.medicinesAdded > 0)
        out += QLatin1Char(' ') +
               QCoreApplication::translate("Texts", "Added to the profile: %1 doctor(s), %2 medicine(s).")
                   .arg(report.doctorsAdded)
                   .arg(report.medicinesAdded);
    // Refused events start on a new line, one line each, as "- summary: reason"; an empty summary
    // is shown as "(no summary)" so the line is never blank before the colon.
    if (!report.refused.isEmpty()) {
        out +=
            QLatin1Char('\n') +
            QCoreApplication::translate("Texts", "%1 event(s) were not imported:").arg(report.refused.size());
        for (const auto& [summary, why] : report.refused)
            out +=
                QStringLiteral("\n- %1: %2")
                    .arg(summary.isEmpty() ? QCoreApplication::translate("Texts", "(no summary)") : summary,
                         why);
    }
    return out;
}

QString refillText(const QString& medicine, const QString& person, const plans::PillCount& count) {
    const auto days = count.daysLeft();
    // daysLeft() may have no value; the lasting part is then empty, so "%3" vanishes and the text
    // reads "Aspirin: 12 left. Time to refill.".
    const QString lasting =
        days ? QCoreApplication::translate("Texts", ", about %1 days").arg(wholeDays(*days)) : QString();
    const QString whose =
        person.isEmpty() ? medicine : QCoreApplication::translate("Texts", "%1 for %2").arg(medicine, person);
    return QCoreApplication::translate("Texts", "%1: %2 left%3. Time to refill.")
        .arg(whose)
        .arg(count.onHand)
        .arg(lasting);
}

QString reminderHeadline(const ReminderOccurrence& o) {
    const QString name = displayText(o.itemName, kShortDisplay);
    // A dose gets the medicine wording; anything else is taken as an appointment and gets "Dr."
    // before the shortened name.
    return o.dose() ? QCoreApplication::translate("Texts", "Notification: Medicine - %1").arg(name)
                    : QCoreApplication::translate("Texts", "Notification: Appointment - Dr. %1").arg(name);
}

} // namespace vantrel
