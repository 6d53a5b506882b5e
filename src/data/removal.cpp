/*
 * Removes links, profiles and plans, each public call inside one Database transaction. Plans go
 * through removePlans, which writes tombstones, trims old ones and deletes reminder rows before
 * their plans. The doctor and medicine paths share one routine driven by a LinkKind naming the
 * link table, the row table and their keys. A doctor or medicine row goes only once no link names
 * it.
 */
#include "data/removal.h"

#include "base/errors.h"
#include "data/database.h"
#include "data/schema.h"

#include <QSqlQuery>
#include <QString>

namespace vantrel::data {

namespace {

// Its names are pasted into SQL text, so they come only from the two constants below.
struct LinkKind {
    const char* linkTable; // dlref or mlref
    const char* linkKey;   // DLREF or MLREF
    const char* rowTable;  // doctor or medicine
    const char* rowKey;    // DRREF or MEDREF
};

const LinkKind kDoctor{"dlref", "DLREF", "doctor", "DRREF"};
const LinkKind kMedicine{"mlref", "MLREF", "medicine", "MEDREF"};

// Returns column 0 of the first row as an int, or -1 when no row comes back; removeLink takes -1
// as a link that is gone.
int scalar(Database& db, const QString& sql, const QVariantList& values) {
    QSqlQuery& q = db.run(sql, values);
    const bool found = q.next();
    const int v = found ? q.value(0).toInt() : -1;
    q.finish();
    return v;
}

void removePlans(Database& db, const QString& where, const QVariantList& values) {
    // Each plan leaves its tombstone; those older than 90 days go.
    db.run(QStringLiteral("INSERT INTO planremoved (UID, PATIENTREF, REMOVEDAT, APPTID) SELECT UID, "
                          "PATIENTREF, %1, APPTID "
                          "FROM planlist WHERE (%2) AND UID IS NOT NULL AND UID <> ''")
               .arg(sqlNow(), where),
           values)
        .finish();
    // Dates are days, so with now at 45000.3 every tombstone with REMOVEDAT below 44910.3 is
    // deleted on each removal.
    db.run(QStringLiteral("DELETE FROM planremoved WHERE REMOVEDAT < %1 - %2").arg(sqlNow()).arg(kTombstoneDays))
        .finish();
    // Reminder rows go first, because their keys are read from the plans that the next statement
    // deletes.
    db.run(QStringLiteral("DELETE FROM notif WHERE NOTIFREF IN (SELECT NOTIFREF FROM planlist WHERE %1)")
               .arg(where),
           values);
    db.run(QStringLiteral("DELETE FROM planlist WHERE %1").arg(where), values);
}

// Deletes the row when no link of any profile names it any more.
void removeIfUnlinked(Database& db, const LinkKind& k, int key) {
    // The key is bound twice, once for each placeholder.
    db.run(QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND NOT EXISTS (SELECT 1 FROM %3 WHERE %2 = ?)")
               .arg(QLatin1String(k.rowTable), QLatin1String(k.rowKey), QLatin1String(k.linkTable)),
           {key, key});
}

int removeLink(Database& db, const LinkKind& k, int patientRef, int linkKey) {
    int rowKey = -1;
    db.transaction([&] {
        // The link is looked up together with the profile, so another profile's link key throws
        // DataError and the transaction leaves every table as it was.
        rowKey =
            scalar(db,
                   QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? AND PATIENTREF = ?")
                       .arg(QLatin1String(k.rowKey), QLatin1String(k.linkTable), QLatin1String(k.linkKey)),
                   {linkKey, patientRef});
        if (rowKey < 0)
            throw DataError(QStringLiteral("The %1 to remove is no longer linked to this profile.")
                                .arg(QLatin1String(k.rowTable)));
        // The plans are matched by the doctor's or medicine's key, not the link's.
        removePlans(db, QStringLiteral("PATIENTREF = ? AND %1 = ?").arg(QLatin1String(k.rowKey)),
                    {patientRef, rowKey});
        db.run(QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                   .arg(QLatin1String(k.linkTable), QLatin1String(k.linkKey)),
               {linkKey});
        // This must follow the link's deletion; before it, the row would still look linked.
        removeIfUnlinked(db, k, rowKey);
    });
    return rowKey;
}

void removeAllLinks(Database& db, const LinkKind& k, int patientRef) {
    QList<int> keys;
    // The keys are gathered before the links go, so each row can be checked once they are gone;
    // DISTINCT checks a key once.
    QSqlQuery& q = db.run(QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE PATIENTREF = ?")
                              .arg(QLatin1String(k.rowKey), QLatin1String(k.linkTable)),
                          {patientRef});
    while (q.next())
        keys << q.value(0).toInt();
    q.finish();
    db.run(QStringLiteral("DELETE FROM %1 WHERE PATIENTREF = ?").arg(QLatin1String(k.linkTable)),
           {patientRef});
    for (int key : keys)
        removeIfUnlinked(db, k, key);
}

} // namespace

int removeDoctorLink(Database& db, int patientRef, int dlrefKey) {
    return removeLink(db, kDoctor, patientRef, dlrefKey);
}

int removeMedicineLink(Database& db, int patientRef, int mlrefKey) {
    return removeLink(db, kMedicine, patientRef, mlrefKey);
}

void removeProfile(Database& db, int patientRef) {
    db.transaction([&] {
        removeAllLinks(db, kMedicine, patientRef);
        removeAllLinks(db, kDoctor, patientRef);
        removePlans(db, QStringLiteral("PATIENTREF = ?"), {patientRef});
        // The profile's dose history goes too, which removePlans leaves alone.
        db.run(QStringLiteral("DELETE FROM doselog WHERE PATIENTREF = ?"), {patientRef});
        db.run(QStringLiteral("DELETE FROM patient WHERE PATIENTREF = ?"), {patientRef});
    });
}

void removePlan(Database& db, int apptId) {
    // An APPTID with no plan deletes nothing and raises no error.
    db.transaction([&] { removePlans(db, QStringLiteral("APPTID = ?"), {apptId}); });
}

} // namespace vantrel::data
