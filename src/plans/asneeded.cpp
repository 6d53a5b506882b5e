/*
 * Reads a medicine's as-needed limits for a patient and checks a dose about to be logged against
 * them. asNeededWarning gets its limits from asNeededOf and the doses of the day before from the
 * dose log. It returns the question to ask, or nothing when the dose keeps to both limits.
 */
#include "plans/asneeded.h"

#include "core/datetime.h"
#include "data/database.h"
#include "plans/doselog.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <cmath>

namespace vantrel::plans {

namespace {

// "2 hours", "1 hour", "40 minutes".
QString span(double days) {
    // The 1e-6 stops a span of exactly two hours, which may fall just short in days, from flooring
    // to 119 minutes.
    const int minutes = static_cast<int>(std::floor(days * 1440 + 1e-6));
    if (minutes < 60)
        return minutes == 1 ? QCoreApplication::translate("AsNeeded", "1 minute")
                            : QCoreApplication::translate("AsNeeded", "%1 minutes").arg(minutes);
    // Rounds down to whole hours: 150 minutes reads "2 hours".
    const int hours = minutes / 60;
    return hours == 1 ? QCoreApplication::translate("AsNeeded", "1 hour")
                      : QCoreApplication::translate("AsNeeded", "%1 hours").arg(hours);
}
} // namespace

AsNeeded asNeededOf(data::Database& db, int patientRef, int medRef) {
    AsNeeded a;
    // With no row the limits stay as built. Stored values are clamped, so a negative one reads as
    // 0, which turns that check off below.
    QSqlQuery& q = db.run(QStringLiteral("SELECT ASNEEDED, MAXPERDAY, MINHOURS FROM mlref WHERE PATIENTREF = ? AND MEDREF = ?"),
                          {patientRef, medRef});
    if (q.next()) {
        a.on = q.value(0).toInt() != 0;
        a.maxPerDay = std::clamp(q.value(1).toInt(), 0, kMostAsNeededPerDay);
        a.minHours = std::clamp(q.value(2).toInt(), 0, kMostAsNeededHours);
    }
    q.finish();
    return a;
}

std::optional<QString> asNeededWarning(data::Database& db, int patientRef, int medRef, const QString& medicine,
                                       double at) {
    const AsNeeded a = asNeededOf(db, patientRef, medRef);
    // Times are in days, so at - 1 looks back 24 hours.
    const QList<double> taken = DoseLog(db).takenSince(patientRef, medRef, at - 1);
    double last = 0;
    int inDay = 0;
    for (double t : taken) {
        if (t > at) continue; // logged for later: not before this one
        last = std::max(last, t);
        ++inDay;
    }
    // Spacing is checked first: with minHours 4, a dose at 10:00 and this one at 12:00 are two
    // hours apart and get this question.
    if (a.minHours > 0 && last > 0 && at - last < a.minHours / 24.0)
        return QCoreApplication::translate(
                   "AsNeeded",
                   "The last dose of %1 was %2 ago; at least %3 hours are advised. Log it anyway?")
            .arg(medicine, span(at - last))
            .arg(a.minHours);
    if (a.maxPerDay > 0 && inDay >= a.maxPerDay) {
        // inDay 1 here means maxPerDay is 1, so the message needs no count.
        if (inDay == 1)
            return QCoreApplication::translate("AsNeeded", "%1 was taken once in the last 24 hours; at most "
                                                           "once a day is advised. Log it anyway?")
                .arg(medicine);
        return QCoreApplication::translate(
                   "AsNeeded",
                   "%1 was taken %2 times in the last 24 hours; at most %3 a day are advised. Log it anyway?")
            .arg(medicine)
            .arg(inDay)
            .arg(a.maxPerDay);
    }
    return std::nullopt;
}

} // namespace vantrel::plans
