#include "plans/calendarimport.h"

#include "data/database.h"
#include "plans/planstore.h"

#include <QSqlQuery>

namespace vantrel::plans {

namespace {

// The doctor's row keeps the name in fields of 15 and 20 letters: the last word is the last
// name and the rest the first, split at the last space where both halves fit (else at another
// that does), so that nothing is cut that the fields could hold. A single word, or a name no
// split fits, is cut.
std::pair<QString, QString> doctorName(const QString& whole) {
    const QString name = whole.simplified();
    for (qsizetype i = name.lastIndexOf(QLatin1Char(' ')); i > 0; i = name.lastIndexOf(QLatin1Char(' '), i - 1))
        if (i <= 15 && name.size() - i - 1 <= 20) return {name.left(i), name.mid(i + 1)};
    if (name.size() <= 20) return {QString(), name};
    const qsizetype space = name.lastIndexOf(QLatin1Char(' '));
    if (space < 0) return {QString(), name.left(20)};
    return {name.left(space).left(15), name.mid(space + 1).left(20)};
}

// The name as the doctor's row shows it once written.
QString storedName(const QString& whole) {
    const auto [first, last] = doctorName(whole);
    return (first + QLatin1Char(' ') + last).trimmed();
}

int insert(data::Database& db, const QString& sql, const QVariantList& values) {
    QSqlQuery& q = db.run(sql, values);
    const int key = q.lastInsertId().toInt();
    q.finish();
    return key;
}

int scalar(data::Database& db, const QString& sql, const QVariantList& values) {
    QSqlQuery& q = db.run(sql, values);
    const int key = q.next() ? q.value(0).toInt() : -1;
    q.finish();
    return key;
}

const QString kDoctorNamed = QStringLiteral("TRIM(COALESCE(d.FIRSTNAME, '') || ' ' || COALESCE(d.LASTNAME, '')) = ?");

// The key of the profile's doctor or medicine of that name, or -1.
int findItem(data::Database& db, const Plan& plan, int patientRef) {
    return plan.dose()
               ? scalar(db,
                        QStringLiteral("SELECT m.MEDREF FROM medicine m JOIN mlref l ON l.MEDREF = m.MEDREF "
                                       "WHERE l.PATIENTREF = ? AND m.NAME = ? ORDER BY m.MEDREF"),
                        {patientRef, plan.itemName})
               : scalar(db,
                        QStringLiteral("SELECT d.DRREF FROM doctor d JOIN dlref l ON l.DRREF = d.DRREF "
                                       "WHERE l.PATIENTREF = ? AND ") + kDoctorNamed + QStringLiteral(" ORDER BY d.DRREF"),
                        {patientRef, storedName(plan.itemName)});
}

// The household's doctor or medicine of that name (another profile's), or -1: the one with the
// most filled in, so that the profile gets the doctor with her phones.
int findInHousehold(data::Database& db, const Plan& plan) {
    return plan.dose()
               ? scalar(db, QStringLiteral("SELECT MEDREF FROM medicine WHERE NAME = ? ORDER BY MEDREF"), {plan.itemName})
               : scalar(db,
                        QStringLiteral("SELECT d.DRREF FROM doctor d WHERE ") + kDoctorNamed +
                            QStringLiteral(" ORDER BY (COALESCE(d.POFFICE, '') <> '') + (COALESCE(d.PMOBILE, '') <> '') + "
                                           "(COALESCE(d.SPECIALTY, '') <> '') DESC, d.DRREF"),
                        {storedName(plan.itemName)});
}

// The profile's link to the household's doctor or medicine of that name, made where it is
// missing; a new row where the household has none.
int addItem(data::Database& db, const Plan& plan, int patientRef) {
    int key = findInHousehold(db, plan);
    if (plan.dose()) {
        if (key < 0) key = insert(db, QStringLiteral("INSERT INTO medicine (NAME) VALUES (?)"), {plan.itemName});
        insert(db, QStringLiteral("INSERT INTO mlref (PATIENTREF, MEDREF) VALUES (?, ?)"), {patientRef, key});
        return key;
    }
    if (key < 0) {
        const auto [first, last] = doctorName(plan.itemName);
        key = insert(db, QStringLiteral("INSERT INTO doctor (FIRSTNAME, LASTNAME) VALUES (?, ?)"), {first, last});
    }
    insert(db, QStringLiteral("INSERT INTO dlref (PATIENTREF, DRREF) VALUES (?, ?)"), {patientRef, key});
    return key;
}

} // namespace

namespace {

// One event written as a plan of the profile, with the doctor or medicine it needs.
void importEvent(data::Database& db, const CalendarEvent& event, int patientRef, double now, ImportReport& report) {
    if (!event.plan) {
        report.refused.append({event.summary, event.refusal});
        return;
    }
    Plan plan = *event.plan;
    plan.APPTID = -1;
    plan.NOTIFREF.reset();
    plan.PATIENTREF = patientRef;
    plan.CHANGEDAT = now;
    // An event whose UID the profile has already is that plan, written again: updated in place,
    // never a second copy. Another profile makes its own.
    bool updated = false;
    if (const auto existing = PlanStore(db).findByUid(patientRef, plan.UID)) {
        plan.APPTID = existing->APPTID;
        plan.NOTIFREF = existing->NOTIFREF;
        plan.GROUPID = existing->GROUPID; // one of several times a day stays one of them
        updated = true;
    }
    int key = findItem(db, plan, patientRef);
    const bool added = key < 0;
    if (added) key = addItem(db, plan, patientRef);
    (plan.dose() ? plan.MEDREF : plan.DRREF) = key;
    PlanStore(db).save(plan);
    ++(updated ? report.updated : report.written);
    if (added) ++(plan.dose() ? report.medicinesAdded : report.doctorsAdded);
}

} // namespace

ImportReport importCalendar(data::Database& db, const ParsedCalendar& calendar, int patientRef, double now,
                            const ImportProgress& progress) {
    ImportReport report;
    const qsizetype total = calendar.events.size();
    for (qsizetype first = 0; first < total; first += kImportBatch) {
        if (first > 0 && progress && !progress(first, total)) {
            report.notReached = static_cast<int>(total - first);
            break;
        }
        // The batch lands whole or not at all: what it had counted is counted again only once.
        ImportReport batch = report;
        db.transaction([&] {
            for (qsizetype i = first; i < std::min(total, first + kImportBatch); ++i)
                importEvent(db, calendar.events[i], patientRef, now, batch);
        });
        report = batch;
    }
    if (progress && report.notReached == 0) progress(total, total);
    return report;
}

} // namespace vantrel::plans
