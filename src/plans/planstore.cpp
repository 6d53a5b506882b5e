/*
 * Reads and writes plans through one joined SELECT that brings each plan row together with its
 * reminder, person, doctor and medicine rows, which planFrom turns into a Plan. select adds a
 * caller's WHERE clause and orders by rowid; load, loadAll, findByUid and group are filters over
 * it. save deletes the plan's old reminder row, inserts a new one and then inserts or updates the
 * plan row to point at it, all inside one m_db.transaction call, and writes the new ids back into
 * the passed plan. Rows that have no UID get one derived from their APPTID when they are read.
 */
#include "plans/planstore.h"

#include "core/datetime.h"
#include "data/database.h"
#include "data/removal.h"

#include <QSqlQuery>
#include <QUuid>

namespace vantrel::plans {

namespace {

// The column positions here are the indexes planFrom reads, 0 to 32, so adding or moving a column
// means shifting those indexes. n.NOTIFREF (11) is NULL when the join finds no reminder row, and
// "d.DRREF IS NOT NULL" (25) tells whether a doctor row was found.
const QString kSelect = QStringLiteral(
    "SELECT p.APPTID, p.PATIENTREF, p.APPTTYPE, p.DRREF, p.MEDREF, p.STARTTIME, p.ENDTIME, p.REPTYPE, "
    "p.REPDAYS, p.REPEND, p.NOTIFREF, n.NOTIFREF, n.NOTIFTYPE, n.NOTIFMIN, n.NOTIFTEXT, n.PLAYAUDIO, "
    "n.AUDIOFILE, n.SENDEMAIL, n.EMAILFROM, n.EMAILTO, n.EMAILSUBJECT, n.EMAILMESSAGE, pt.NAME, "
    "d.FIRSTNAME, d.LASTNAME, d.DRREF IS NOT NULL, m.NAME, p.CHANGEDAT, p.UID, p.TITLE, "
    "p.AMOUNT, p.UNIT, p.GROUPID FROM planlist p LEFT JOIN notif n ON n.NOTIFREF = p.NOTIFREF "
    "LEFT JOIN patient pt ON pt.PATIENTREF = p.PATIENTREF LEFT JOIN doctor d ON d.DRREF = p.DRREF "
    "LEFT JOIN medicine m ON m.MEDREF = p.MEDREF");

Plan planFrom(const QSqlQuery& q) {
    Plan p;
    p.APPTID = q.value(0).toInt();
    p.PATIENTREF = q.value(1).toInt();
    p.APPTTYPE = fromLetter<Kind>(q.value(2).toString());
    // A NULL doctor or medicine reference reads as -1.
    p.DRREF = q.value(3).isNull() ? -1 : q.value(3).toInt();
    p.MEDREF = q.value(4).isNull() ? -1 : q.value(4).toInt();
    p.STARTTIME = q.value(5).toDouble();
    p.ENDTIME = q.value(6).toDouble();
    p.REPTYPE = fromLetter<Repeat>(q.value(7).toString());
    p.REPDAYS = q.value(8);
    p.REPEND = q.value(9).toDouble();
    // A plan can point at a reminder row that the join did not find: NOTIFREF is then set but
    // reminder stays empty.
    if (!q.value(10).isNull()) p.NOTIFREF = q.value(10).toInt();
    if (!q.value(11).isNull()) {
        Reminder r;
        r.NOTIFREF = q.value(11).toInt();
        r.NOTIFTYPE = fromLetter<ReminderType>(q.value(12).toString());
        r.NOTIFMIN = q.value(13).toInt();
        r.NOTIFTEXT = q.value(14).toString();
        r.PLAYAUDIO = q.value(15).toBool();
        r.AUDIOFILE = q.value(16).toString();
        r.SENDEMAIL = q.value(17).toBool();
        r.EMAILFROM = q.value(18).toString();
        r.EMAILTO = q.value(19).toString();
        r.EMAILSUBJECT = q.value(20).toString();
        r.EMAILMESSAGE = q.value(21).toString();
        p.reminder = r;
    }
    p.personName = q.value(22).toString();
    // For a dose, the item counts as found when the medicine join gave a row; for anything else,
    // column 25 decides. For example, a dose whose MEDREF has no medicine row gets itemFound false
    // and, below, an empty itemName.
    p.itemFound = p.dose() ? !q.value(26).isNull() : q.value(25).toBool();
    // The doctor's name is trimmed, so a doctor with only a last name gives "Last" without a
    // leading blank.
    p.itemName = p.dose() ? q.value(26).toString()
                          : (q.value(23).toString() + QLatin1Char(' ') + q.value(24).toString()).trimmed();
    if (!p.itemFound) p.itemName.clear();
    p.CHANGEDAT = q.value(27).toDouble();
    p.UID = q.value(28).toString();
    p.TITLE = q.value(29).toString();
    p.amount = {q.value(30).toDouble(), q.value(31).toString()};
    // A NULL group reads as 0 and a negative one is raised to 0; 0 means the plan heads no group
    // and belongs to none.
    p.GROUPID = std::max(0, q.value(32).toInt());
    return p;
}

// The UID of a row written without one: the one the export has always written for it, which
// the tables give it at the next start.
QString uidOfOldRow(int apptId) {
    return QStringLiteral("vantrel-plan-%1@vantrel-planner").arg(apptId);
}

} // namespace

// The clause is pasted between the joined SELECT and the rowid order, so it must start with a
// blank and may use the p, n, pt, d and m aliases; values bind its placeholders in order.
QList<Plan> PlanStore::select(const QString& where, const QVariantList& values) const {
    QList<Plan> out;
    QSqlQuery& q = m_db.run(kSelect + where + QStringLiteral(" ORDER BY p.rowid"), values);
    while (q.next()) {
        out.append(planFrom(q));
        // A row another program wrote since the start has its UID from the next start on; until
        // then it reads as that UID already.
        if (out.last().UID.isEmpty()) out.last().UID = uidOfOldRow(out.last().APPTID);
    }
    q.finish();
    return out;
}

// Takes the first row found, or nothing when the id is not in the table.
std::optional<Plan> PlanStore::load(int apptId) const {
    const QList<Plan> found = select(QStringLiteral(" WHERE p.APPTID = ?"), {apptId});
    return found.isEmpty() ? std::nullopt : std::optional(found.first());
}

// Without a profile, no WHERE clause is added and every plan comes back.
QList<Plan> PlanStore::loadAll(std::optional<int> patientRef) const {
    return patientRef ? select(QStringLiteral(" WHERE p.PATIENTREF = ?"), {*patientRef})
                      : select(QString(), {});
}

// Example: a new plan with APPTID -1 and no NOTIFREF skips the delete, gets a new reminder row
// (say 17), is inserted, and returns with its new APPTID and NOTIFREF 17.
int PlanStore::save(Plan& p) {
    m_db.transaction([&] {
        // The reminder row is never changed in place: the old one goes, a new one comes.
        if (p.NOTIFREF)
            m_db.run(QStringLiteral("DELETE FROM notif WHERE NOTIFREF = ?"), {*p.NOTIFREF}).finish();
        // A reminder row is written even for a plan without a reminder, filled from a default
        // Reminder, so every saved plan points at a notif row.
        const Reminder r = p.reminder.value_or(Reminder{});
        QSqlQuery& n = m_db.run(
            QStringLiteral(
                "INSERT INTO notif (NOTIFTYPE, NOTIFTEXT, PLAYAUDIO, AUDIOFILE, SENDEMAIL, EMAILFROM, "
                "EMAILTO, EMAILSUBJECT, EMAILMESSAGE, NOTIFMIN) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {letter(r.NOTIFTYPE), r.NOTIFTEXT, r.PLAYAUDIO, r.AUDIOFILE, r.SENDEMAIL, r.EMAILFROM, r.EMAILTO,
             r.EMAILSUBJECT, r.EMAILMESSAGE, r.NOTIFMIN});
        // The new id is read before finish, while the query still holds this insert.
        const int notifRef = n.lastInsertId().toInt();
        n.finish();
        // The UID is made once and every later save keeps it, so findByUid goes on finding the
        // plan.
        if (p.UID.isEmpty()) p.UID = newUid();
        // The order must match the column lists of both the INSERT and the UPDATE below; the
        // UPDATE appends APPTID for its WHERE. Unset values go in as NULL: a CHANGEDAT of 0 or
        // less, an empty TITLE, and an amount that is not said.
        const QVariantList fields{p.PATIENTREF, letter(p.APPTTYPE), p.DRREF,   p.MEDREF,
                                  p.STARTTIME,  p.ENDTIME,  letter(p.REPTYPE), p.REPDAYS,
                                  p.REPEND,     notifRef,   p.CHANGEDAT > 0 ? QVariant(p.CHANGEDAT) : QVariant(),
                                  p.UID,        p.TITLE.isEmpty() ? QVariant() : QVariant(p.TITLE),
                                  p.amount.said() ? QVariant(p.amount.value) : QVariant(),
                                  p.amount.said() ? QVariant(p.amount.unit) : QVariant(),
                                  std::max(0, p.GROUPID)};
        // A negative APPTID marks a plan that is not in the table yet.
        if (p.APPTID < 0) {
            QSqlQuery& q =
                m_db.run(QStringLiteral("INSERT INTO planlist (PATIENTREF, APPTTYPE, DRREF, MEDREF, "
                                        "STARTTIME, ENDTIME, REPTYPE, REPDAYS, REPEND, NOTIFREF, CHANGEDAT, UID, TITLE, "
                                        "AMOUNT, UNIT, GROUPID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                         fields);
            p.APPTID = q.lastInsertId().toInt();
            q.finish();
        } else {
            m_db.run(QStringLiteral(
                         "UPDATE planlist SET PATIENTREF = ?, APPTTYPE = ?, DRREF = ?, MEDREF = ?, "
                         "STARTTIME = ?, ENDTIME = ?, REPTYPE = ?, REPDAYS = ?, REPEND = ?, NOTIFREF = ?, "
                         "CHANGEDAT = ?, UID = ?, TITLE = ?, AMOUNT = ?, UNIT = ?, GROUPID = ? WHERE APPTID = ?"),
                     fields + QVariantList{p.APPTID})
                .finish();
        }
        // The plan's ids change only after every write above has run.
        p.NOTIFREF = notifRef;
        if (p.reminder) p.reminder->NOTIFREF = notifRef;
    });
    return p.APPTID;
}

QList<Plan> PlanStore::group(int apptId) const {
    const auto plan = load(apptId);
    if (!plan) return {};
    // A group is named by its head: each member's GROUPID holds the head's APPTID, and the head
    // has GROUPID 0. For example, with plan 7 (GROUPID 0) and plans 8 and 9 (GROUPID 7), group(9)
    // uses 7 and returns all three.
    const int first = plan->GROUPID > 0 ? plan->GROUPID : plan->APPTID;
    QList<Plan> out = select(QStringLiteral(" WHERE p.APPTID = ? OR p.GROUPID = ?"), {first, first});
    // Only the time of day counts, each start rounded to the second, so the date in STARTTIME
    // plays no part; std::sort keeps no fixed order among plans with equal times.
    std::sort(out.begin(), out.end(), [](const Plan& a, const Plan& b) {
        return dt::timeOf(dt::roundToSecond(a.STARTTIME)) < dt::timeOf(dt::roundToSecond(b.STARTTIME));
    });
    return out;
}

std::optional<Plan> PlanStore::findByUid(int patientRef, const QString& uid) const {
    if (uid.isEmpty()) return std::nullopt;
    // The match is on the stored column, so a row whose UID is only derived on reading is not
    // found by that UID.
    const QList<Plan> found = select(QStringLiteral(" WHERE p.PATIENTREF = ? AND p.UID = ?"), {patientRef, uid});
    return found.isEmpty() ? std::nullopt : std::optional(found.first());
}

QString PlanStore::newUid() {
    // A random UUID without braces, followed by a fixed domain part.
    return QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral("@vantrel-planner");
}

void PlanStore::remove(int apptId) {
    data::removePlan(m_db, apptId);
}

} // namespace vantrel::plans
