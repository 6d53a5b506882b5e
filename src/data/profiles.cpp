/*
 * Answers single-value lookups on the patient and medicine tables through one helper. It runs a
 * bound statement, takes column 0 of the first row, and finishes the statement so the cached query
 * can be handed out again.
 */
#include "data/profiles.h"

#include "data/database.h"

namespace vantrel::data {

namespace {
QVariant firstValue(Database& db, const QString& sql, const QVariantList& values = {}) {
    QSqlQuery& q = db.run(sql, values);
    // No row gives a null QVariant, so a missing profile or medicine reads as an empty name.
    const QVariant v = q.next() ? q.value(0) : QVariant();
    q.finish();
    return v;
}
} // namespace

QString profileName(Database& db, int patientRef) {
    return firstValue(db, QStringLiteral("SELECT NAME FROM patient WHERE PATIENTREF = ?"), {patientRef}).toString();
}

QString medicineName(Database& db, int medRef) {
    return firstValue(db, QStringLiteral("SELECT NAME FROM medicine WHERE MEDREF = ?"), {medRef}).toString();
}

int profileCount(Database& db) {
    return firstValue(db, QStringLiteral("SELECT count(*) FROM patient")).toInt();
}

std::optional<int> profileNamed(Database& db, const QString& name) {
    // Among profiles sharing a name, ORDER BY makes the lowest key the one returned.
    const QVariant key =
        firstValue(db, QStringLiteral("SELECT PATIENTREF FROM patient WHERE NAME = ? ORDER BY PATIENTREF"), {name});
    return key.isNull() ? std::nullopt : std::optional(key.toInt());
}

} // namespace vantrel::data
