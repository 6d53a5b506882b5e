/*
 * Keeps a person's pill count for a medicine and works out how long it lasts. pillCount reads the
 * stored count from mlref, then adds up the doses a day over the person's usable dosing plans of
 * that medicine. daysLeft and low work from that rate, and onHandText shows it. checkPillBoxes
 * checks the typed boxes against the header's bounds.
 */
#include "plans/pills.h"

#include "data/database.h"
#include "plans/occurrences.h"
#include "plans/planstore.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <cmath>

namespace vantrel::plans {

std::optional<double> PillCount::daysLeft() const {
    // With no repeating dosing, perDay stays 0 and there is no rate. For example, 24 on hand at 1
    // pill a dose, 2 doses a day, gives 12 days.
    if (perDay <= 0 || perDose <= 0) return std::nullopt;
    return onHand / (perDose * perDay);
}

bool PillCount::low() const {
    const auto days = daysLeft();
    // With no rate, the count is low only when it no longer covers one dose.
    return days ? *days < warnDays : onHand < perDose;
}

std::optional<PillCount> pillCount(data::Database& db, int patientRef, int medRef) {
    QSqlQuery& q = db.run(QStringLiteral("SELECT PILLSONHAND, PILLSPERDOSE, REFILLDAYS FROM mlref "
                                         "WHERE PATIENTREF = ? AND MEDREF = ? AND PILLSONHAND IS NOT NULL"),
                          {patientRef, medRef});
    std::optional<PillCount> c;
    // perDose is raised to at least 1, so the divisions below never divide by zero. warnDays comes
    // from REFILLDAYS and perDay starts at 0. Only the first matching row is read.
    if (q.next()) c = PillCount{q.value(0).toInt(), std::max(1, q.value(1).toInt()), q.value(2).toInt(), 0};
    q.finish();
    if (!c) return c;
    // Doses a day, each counted by the pills it takes against the medicine's pills per dose (a
    // dosing of 2 tablets counts twice where the medicine's dose is 1).
    for (const Plan& p : PlanStore(db).loadAll(patientRef)) {
        if (!p.dose() || p.MEDREF != medRef || unusableTimes(p)) continue;
        // A plan whose amount gives no pill count weighs one dose. For example, a dosing of 2
        // tablets where perDose is 1 weighs 2.
        const double weight = static_cast<double>(p.amount.pills().value_or(c->perDose)) / c->perDose;
        if (p.REPTYPE == Repeat::Daily) c->perDay += weight;
        // Every 3 days adds a third of the weight a day. An interval that is not a number reads as
        // 0, which max raises to 1, so it counts as daily.
        if (p.REPTYPE == Repeat::EveryNDays) c->perDay += weight / std::max(1, p.repeatDays().toInt());
        if (p.REPTYPE == Repeat::Weekly) {
            int days = 0;
            for (int d = 1; d <= 7; ++d)
                days += p.repeatDays().contains(QChar(u'0' + d)) ? 1 : 0;
            c->perDay += weight * days / 7.0;
        }
    }
    return c;
}

QString onHandText(const PillCount& c) {
    const auto days = c.daysLeft();
    if (!days) return QString::number(c.onHand);
    return QCoreApplication::translate("vantrel::pills", "%1 (%2 days)")
        .arg(c.onHand)
        .arg(static_cast<int>(std::floor(*days)));
}

std::optional<QString> checkPillBoxes(const QString& onHand, const QString& perDose,
                                      const QString& warnDays) {
    const auto check = [](const QString& text, int lowest, int highest,
                          const QString& what) -> std::optional<QString> {
        bool ok = false;
        const long long v = text.trimmed().toLongLong(&ok);
        // Spaces around the number are accepted; anything else, including an empty box, fails
        // here.
        if (!ok) return QCoreApplication::translate("vantrel::pills", "%1 must be a whole number.").arg(what);
        if (v < lowest || v > highest)
            return QCoreApplication::translate("vantrel::pills", "%1 must be between %2 and %3.")
                .arg(what)
                .arg(lowest)
                .arg(highest);
        return std::nullopt;
    };
    // An empty count is not kept; the other two are stored all the same.
    if (!onHand.trimmed().isEmpty())
        if (auto m =
                check(onHand, 0, kMostPills, QCoreApplication::translate("vantrel::pills", "Pills on hand")))
            return m;
    // The per-dose and warning boxes are checked even when the count is empty, and the first
    // failing box's message is the one returned.
    if (auto m =
            check(perDose, 1, kMostPerDose, QCoreApplication::translate("vantrel::pills", "Pills per dose")))
        return m;
    return check(warnDays, 0, kMostWarnDays,
                 QCoreApplication::translate("vantrel::pills", "The days of warning"));
}

} // namespace vantrel::plans
