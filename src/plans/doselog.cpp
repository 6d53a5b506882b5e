/*
 * Reads and writes the dose log table, one row per occurrence of a plan plus rows for doses taken
 * as needed. Reads go through select, which pastes a WHERE and ORDER text after the fixed column
 * list kColumns and turns each result into a DoseLogRow with rowFrom. A row is made by raise,
 * markMissed or logAsNeeded, then moves between states through answer, setAnswer, snooze,
 * raiseAgain and markUnconfirmed. Answers that make or unmake a taken dose also change the pill
 * count kept on the person's medicine link (mlref), through takePills and givePillsBack, in the
 * same transaction. DoseLogMemory lets the scheduler treat "has a row" as "was raised".
 */
#include "plans/doselog.h"

#include "core/datetime.h"
#include "data/database.h"
#include "plans/amount.h"
#include "plans/occurrences.h"
#include "plans/pills.h"

#include <QSqlQuery>
#include <cmath>

namespace vantrel::plans {

namespace {

// Texts are cut in the statement, so an overlong one never reaches the program whole.
const QString kColumns =
    QStringLiteral("LOGID, PATIENTREF, APPTID, APPTTYPE, substr(ITEMNAME, 1, %1), EVENTTIME, RAISEDAT, STATE, "
                   "ACTEDAT, SNOOZEUNTIL, substr(NOTE, 1, %2), LISTED, "
                   "(SELECT p.UID FROM planlist p WHERE p.APPTID = doselog.APPTID), ANSWERFROM, AMOUNT, "
                   "substr(UNIT, 1, 40), KIND")
        .arg(kMostItemName)
        .arg(kMostNote);

// A snooze lasts an hour at the most; a moment that is no number, or lies more than a day past
// the dose and its answer, was not written by a snooze, and the reminder comes back at once.
double snoozeEnd(double until, double eventTime, double actedAt) {
    // A zero SNOOZEUNTIL means the row is not snoozed, and it stays zero.
    if (until == 0) return 0;
    // Times count in days, so +1 is one day. Example: eventTime 100.0, actedAt 100.2, until 101.5
    // is past 101.2, so the end reads as 100.2 and the reminder is due at once. For an unanswered
    // row (actedAt 0) a bad value reads as 0, not snoozed.
    if (!std::isfinite(until) || until > std::max(eventTime, actedAt) + 1) return std::max(actedAt, 0.0);
    return until;
}

// An amount the dosing did not state is written as NULL in both AMOUNT and UNIT, never as a zero
// value with an empty unit.
QVariant amountValue(const Amount& a) {
    return a.said() ? QVariant(a.value) : QVariant();
}
QVariant amountUnit(const Amount& a) {
    return a.said() ? QVariant(a.unit) : QVariant();
}

// The indexes follow the column order of kColumns and must change with it. Column 12 is the plan's
// UID, NULL and so empty once the plan is gone. A NULL LISTED reads as listed. Any non-empty
// ANSWERFROM marks the answer as from elsewhere.
DoseLogRow rowFrom(const QSqlQuery& q) {
    DoseLogRow r;
    r.LOGID = q.value(0).toInt();
    r.PATIENTREF = q.value(1).toInt();
    r.APPTID = q.value(2).toInt();
    r.APPTTYPE = fromLetter<Kind>(q.value(3).toString());
    r.ITEMNAME = q.value(4).toString();
    r.EVENTTIME = q.value(5).toDouble();
    r.RAISEDAT = q.value(6).toDouble();
    r.STATE = fromLetter<Answer>(q.value(7).toString());
    r.ACTEDAT = q.value(8).toDouble();
    r.SNOOZEUNTIL = snoozeEnd(q.value(9).toDouble(), r.EVENTTIME, r.ACTEDAT);
    r.NOTE = q.value(10).toString();
    r.LISTED = q.value(11).isNull() || q.value(11).toInt() != 0;
    r.planUID = q.value(12).toString();
    r.elsewhere = !q.value(13).toString().isEmpty();
    r.amount = {q.value(14).toDouble(), q.value(15).toString()};
    r.asNeeded = q.value(16).toString() == QLatin1String("N");
    return r;
}

} // namespace

// `where` and `order` become part of the statement text; only `values` are bound to its
// placeholders.
QList<DoseLogRow> DoseLog::select(const QString& where, const QVariantList& values,
                                  const QString& order) const {
    QList<DoseLogRow> out;
    QSqlQuery& q =
        m_db.run(QStringLiteral("SELECT %1 FROM doselog WHERE %2 %3").arg(kColumns, where, order), values);
    while (q.next())
        out << rowFrom(q);
    q.finish();
    return out;
}

// The time is rounded to the second, as insert and markMissed store it, so a fractional eventTime
// still matches its row. Of several rows, the first is returned.
std::optional<DoseLogRow> DoseLog::find(int apptId, double eventTime) const {
    const auto rows =
        select(QStringLiteral("APPTID = ? AND EVENTTIME = ?"), {apptId, dt::roundToSecond(eventTime)});
    return rows.isEmpty() ? std::nullopt : std::optional(rows.first());
}

std::optional<DoseLogRow> DoseLog::findByUid(int patientRef, const QString& uid, double eventTime) const {
    // The plan's key, from the plans, or from the removed plans: the log keeps the rows of a
    // removed plan.
    const auto rows =
        select(QStringLiteral("PATIENTREF = ? AND EVENTTIME = ? AND APPTID = coalesce("
                              "(SELECT p.APPTID FROM planlist p WHERE p.PATIENTREF = ? AND p.UID = ?), "
                              "(SELECT r.APPTID FROM planremoved r WHERE r.PATIENTREF = ? AND r.UID = ? "
                              "ORDER BY r.REMOVEDAT DESC LIMIT 1))"),
               {patientRef, dt::roundToSecond(eventTime), patientRef, uid, patientRef, uid});
    return rows.isEmpty() ? std::nullopt : std::optional(rows.first());
}

std::optional<DoseLogRow> DoseLog::row(int logId) const {
    const auto rows = select(QStringLiteral("LOGID = ?"), {logId});
    return rows.isEmpty() ? std::nullopt : std::optional(rows.first());
}

// With INSERT OR IGNORE, an occurrence that already has a row keeps it unchanged, state included.
// The find then returns that row, and the dereference relies on one of the two rows being there.
DoseLogRow DoseLog::insert(const ReminderOccurrence& o, double now, Answer state) {
    const double event = dt::roundToSecond(o.eventTime);
    m_db.transaction([&] {
        m_db.run(QStringLiteral(
                     "INSERT OR IGNORE INTO doselog (PATIENTREF, APPTID, APPTTYPE, ITEMNAME, EVENTTIME, "
                     "RAISEDAT, STATE, AMOUNT, UNIT) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 {o.PATIENTREF, o.APPTID, letter(o.APPTTYPE), o.itemName, event, now, letter(state),
                  amountValue(o.amount), amountUnit(o.amount)})
            .finish();
    });
    return *find(o.APPTID, event);
}

DoseLogRow DoseLog::raise(const ReminderOccurrence& o, double now) {
    return insert(o, now, Answer::Raised);
}

void DoseLog::markMissed(QList<ReminderOccurrence>& found, double now,
                         const std::function<bool(const ReminderOccurrence&)>& toList) {
    // An empty list returns before any transaction is opened.
    if (found.isEmpty()) return;
    m_db.transaction([&] {
        for (ReminderOccurrence& o : found) {
            const double event = dt::roundToSecond(o.eventTime);
            // An occurrence whose time is still after `now` is written as raised, not missed.
            // Example: eventTime 10.6 with now 10.5 gives "R". LISTED is 0 only for those `toList`
            // picks.
            m_db.run(QStringLiteral(
                         "INSERT OR IGNORE INTO doselog (PATIENTREF, APPTID, APPTTYPE, ITEMNAME, EVENTTIME, "
                         "RAISEDAT, STATE, LISTED, AMOUNT, UNIT) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     {o.PATIENTREF, o.APPTID, letter(o.APPTTYPE), o.itemName, event, now,
                      letter(o.eventTime > now ? Answer::Raised : Answer::Missed), toList(o) ? 0 : 1,
                      amountValue(o.amount), amountUnit(o.amount)})
                .finish();
            // The key is read back by occurrence rather than by lastInsertId, because an ignored
            // insert makes no new key while the existing row still has one.
            QSqlQuery& q =
                m_db.run(QStringLiteral("SELECT LOGID FROM doselog WHERE APPTID = ? AND EVENTTIME = ?"),
                         {o.APPTID, event});
            if (q.next()) o.LOGID = q.value(0).toInt();
            q.finish();
        }
    });
}

QList<DoseLogRow> DoseLog::awaitingList() const {
    return select(QStringLiteral("LISTED = 0"), {}, QStringLiteral("ORDER BY EVENTTIME DESC"));
}

void DoseLog::markListed(const QList<int>& logIds) {
    if (logIds.isEmpty()) return;
    m_db.transaction([&] {
        for (int id : logIds)
            m_db.run(QStringLiteral("UPDATE doselog SET LISTED = 1 WHERE LOGID = ?"), {id}).finish();
    });
}

// awaitingList runs after markMissed, so this run's new rows are among those returned and then
// marked listed, together with any an earlier run left waiting.
QList<DoseLogRow> DoseLog::missedForList(QList<ReminderOccurrence>& found, double now,
                                         const std::function<bool(const ReminderOccurrence&)>& toList) {
    QList<DoseLogRow> rows;
    m_db.transaction([&] {
        markMissed(found, now, toList);
        rows = awaitingList();
        QList<int> ids;
        for (const DoseLogRow& r : rows)
            ids << r.LOGID;
        markListed(ids);
    });
    return rows;
}

// Raised, snoozed and missed rows can be answered; a taken or skipped one returns false and writes
// nothing. The row is read before the update, and takePills runs only for a Taken answer.
bool DoseLog::answer(int logId, Answer state, double at, bool elsewhere) {
    bool written = false;
    m_db.transaction([&] {
        const auto r = row(logId);
        if (!r || r->STATE == Answer::Taken || r->STATE == Answer::Skipped) return;
        m_db.run(QStringLiteral(
                     "UPDATE doselog SET STATE = ?, ACTEDAT = ?, SNOOZEUNTIL = NULL, ANSWERFROM = ? WHERE LOGID = ?"),
                 {letter(state), at, elsewhere ? QVariant(kAnotherDevice) : QVariant(), logId})
            .finish();
        if (state == Answer::Taken) takePills(*r);
        written = true;
    });
    return written;
}

// wasTaken comes from the row as read before the update. So S to T takes pills, T to S gives them
// back, and T to T leaves the count as it was while still rewriting the time.
bool DoseLog::setAnswer(int logId, Answer state, double at, bool elsewhere) {
    bool written = false;
    m_db.transaction([&] {
        const auto r = row(logId);
        if (!r) return;
        m_db.run(QStringLiteral(
                     "UPDATE doselog SET STATE = ?, ACTEDAT = ?, SNOOZEUNTIL = NULL, ANSWERFROM = ? WHERE LOGID = ?"),
                 {letter(state), at, elsewhere ? QVariant(kAnotherDevice) : QVariant(), logId})
            .finish();
        const bool wasTaken = r->STATE == Answer::Taken;
        if (state == Answer::Taken && !wasTaken) takePills(*r);
        if (state != Answer::Taken && wasTaken) givePillsBack(*r);
        written = true;
    });
    return written;
}

namespace {
// The count of the row's medicine: its plan's, or for a dose taken as needed, its own.
const QString kCountOfRow = QStringLiteral(
    "PATIENTREF = ? AND MEDREF = coalesce((SELECT MEDREF FROM planlist WHERE APPTID = ?), "
    "(SELECT MEDREF FROM doselog WHERE LOGID = ?))");
}

// The dose's pills off the count of the person's medicine, where it is counted; never below none.
// The row keeps how many went, which a count that ran short makes fewer than a dose.
void DoseLog::takePills(const DoseLogRow& r) {
    // Only dose rows touch a pill count; appointments leave it alone.
    if (r.APPTTYPE != Kind::Dose) return;
    // A dosing that says its amount in whole tablets or capsules takes that many; any other
    // takes the medicine's pills per dose.
    std::optional<int> perDose;
    QSqlQuery& a = m_db.run(QStringLiteral("SELECT AMOUNT, UNIT FROM planlist WHERE APPTID = ?"), {r.APPTID});
    // Only a row with a plan finds an amount. An as-needed row has no APPTID, so perDose stays
    // empty and PILLSPERDOSE decides.
    if (a.next()) perDose = Amount{a.value(0).toDouble(), a.value(1).toString()}.pills();
    a.finish();
    int taken = 0;
    // Example: no perDose, PILLSPERDOSE 2, PILLSONHAND 1 gives min(1, 2) = 1 taken. A perDose of 0
    // still takes 1. When the medicine has no count (PILLSONHAND NULL), no row comes back and
    // taken stays 0.
    QSqlQuery& q = m_db.run(
        QStringLiteral("SELECT max(0, min(PILLSONHAND, max(1, coalesce(?, PILLSPERDOSE, 1)))) FROM mlref "
                       "WHERE PILLSONHAND IS NOT NULL AND ") + kCountOfRow,
        {perDose ? QVariant(*perDose) : QVariant(), r.PATIENTREF, r.APPTID, r.LOGID});
    if (q.next()) taken = q.value(0).toInt();
    q.finish();
    m_db.run(QStringLiteral("UPDATE mlref SET PILLSONHAND = max(0, PILLSONHAND - ?) "
                            "WHERE PILLSONHAND IS NOT NULL AND ") + kCountOfRow,
             {taken, r.PATIENTREF, r.APPTID, r.LOGID})
        .finish();
    // The number is stored even when it is 0, so givePillsBack returns exactly what was taken.
    m_db.run(QStringLiteral("UPDATE doselog SET PILLSTAKEN = ? WHERE LOGID = ?"), {taken, r.LOGID}).finish();
}

// A row taken before the log noted its pills gives back a whole dose.
void DoseLog::givePillsBack(const DoseLogRow& r) {
    if (r.APPTTYPE != Kind::Dose) return;
    // A row with no PILLSTAKEN gives back a whole dose, at least 1. The result is capped at
    // kMostPills.
    m_db.run(QStringLiteral("UPDATE mlref SET PILLSONHAND = min(?, PILLSONHAND + coalesce("
                            "(SELECT PILLSTAKEN FROM doselog WHERE LOGID = ?), max(1, coalesce(PILLSPERDOSE, 1)))) "
                            "WHERE PILLSONHAND IS NOT NULL AND ") + kCountOfRow,
             {kMostPills, r.LOGID, r.PATIENTREF, r.APPTID, r.LOGID})
        .finish();
    m_db.run(QStringLiteral("UPDATE doselog SET PILLSTAKEN = NULL WHERE LOGID = ?"), {r.LOGID}).finish();
}

// The row is written already taken ('T'), with KIND 'N' and its own MEDREF. kCountOfRow finds the
// medicine through that MEDREF because there is no plan. takePills runs after the insert, since it
// needs the new LOGID.
DoseLogRow DoseLog::logAsNeeded(int patientRef, int medRef, const QString& medicine, double at) {
    int logId = -1;
    m_db.transaction([&] {
        QSqlQuery& q = m_db.run(QStringLiteral("INSERT INTO doselog (PATIENTREF, APPTTYPE, ITEMNAME, EVENTTIME, RAISEDAT, "
                                               "STATE, ACTEDAT, KIND, MEDREF) VALUES (?, 'M', ?, ?, ?, 'T', ?, 'N', ?)"),
                                {patientRef, medicine, dt::roundToSecond(at), at, at, medRef});
        logId = q.lastInsertId().toInt();
        q.finish();
        takePills(*row(logId));
    });
    return *row(logId);
}

// A taken row with ACTEDAT 0 counts at its EVENTTIME. Planned doses are matched through their
// plan's MEDREF, as-needed doses through the row's own.
QList<double> DoseLog::takenSince(int patientRef, int medRef, double from) const {
    QList<double> out;
    QSqlQuery& q = m_db.run(QStringLiteral("SELECT coalesce(nullif(ACTEDAT, 0), EVENTTIME) AS AT FROM doselog "
                                           "WHERE PATIENTREF = ? AND STATE = 'T' AND (MEDREF = ? OR APPTID IN "
                                           "(SELECT APPTID FROM planlist WHERE PATIENTREF = ? AND MEDREF = ?)) "
                                           "AND AT >= ? ORDER BY AT"),
                            {patientRef, medRef, patientRef, medRef, from});
    while (q.next())
        out << q.value(0).toDouble();
    q.finish();
    return out;
}

// Only raised, snoozed or missed rows take a snooze; a taken or skipped row is left as it is,
// without an error.
void DoseLog::snooze(int logId, double until, double at) {
    m_db.transaction([&] {
        m_db.run(QStringLiteral("UPDATE doselog SET STATE = 'Z', SNOOZEUNTIL = ?, ACTEDAT = ? "
                                "WHERE LOGID = ? AND STATE IN ('R', 'Z', 'M')"),
                 {until, at, logId})
            .finish();
    });
}

// A row answered while it was snoozed is no longer 'Z', so it is not raised again.
void DoseLog::raiseAgain(int logId, double at) {
    m_db.transaction([&] {
        m_db.run(QStringLiteral("UPDATE doselog SET STATE = 'R', SNOOZEUNTIL = NULL, RAISEDAT = ? "
                                "WHERE LOGID = ? AND STATE = 'Z'"),
                 {at, logId})
            .finish();
    });
}

// The note is cut to kMostNote before it is written, matching the cut made when rows are read.
void DoseLog::setNote(int logId, const QString& note) {
    m_db.transaction([&] {
        m_db.run(QStringLiteral("UPDATE doselog SET NOTE = ? WHERE LOGID = ?"), {note.left(kMostNote), logId})
            .finish();
    });
}

// byId holds pointers into `plans`, which outlives the loop. A row whose plan is not in the list
// can lapse only by the twelve-hour rule.
int DoseLog::markUnconfirmed(const QList<Plan>& plans, double now, double* nextCheck) {
    QHash<int, const Plan*> byId;
    for (const Plan& p : plans)
        byId.insert(p.APPTID, &p);
    if (nextCheck) *nextCheck = 0;
    QList<int> lapsed;
    for (const DoseLogRow& r : inState(Answer::Raised)) {
        const Plan* plan = byId.value(r.APPTID);
        // Twelve hours after its time, or its plan's next occurrence has come.
        const bool late = r.EVENTTIME + kUnconfirmedAfter <= now;
        // Searching from one second after the row's time keeps the occurrence itself from counting
        // as its own next one.
        const auto following = plan ? firstOccurrenceFrom(*plan, r.EVENTTIME + dt::kSecond) : std::nullopt;
        const bool next = following && following->start <= now;
        // Example: EVENTTIME 100.0, now 100.3, next occurrence at 100.4. The row is not late and
        // has no next yet, so its check moment is min(100.5, 100.4) = 100.4. nextCheck keeps the
        // earliest such moment over all rows.
        if (!late && !next) {
            if (nextCheck) {
                double when = r.EVENTTIME + kUnconfirmedAfter;
                if (following) when = std::min(when, following->start);
                if (*nextCheck == 0 || when < *nextCheck) *nextCheck = when;
            }
            continue;
        }
        lapsed << r.LOGID;
    }
    // One transaction for them all: a long absence can leave thousands.
    if (!lapsed.isEmpty())
        m_db.transaction([&] {
            // The STATE = 'R' condition keeps any row answered since the read from being marked
            // missed. The returned count is of rows found lapsed, even if some were not changed.
            for (int id : lapsed)
                m_db.run(QStringLiteral("UPDATE doselog SET STATE = 'M' WHERE LOGID = ? AND STATE = 'R'"), {id})
                    .finish();
        });
    return static_cast<int>(lapsed.size());
}

QList<DoseLogRow> DoseLog::inState(Answer state) const {
    return select(QStringLiteral("STATE = ?"), {letter(state)}, QStringLiteral("ORDER BY EVENTTIME"));
}

// This covers every profile and includes as-needed rows, which have no APPTID.
QSet<std::pair<int, double>> DoseLog::loggedFrom(double from) const {
    QSet<std::pair<int, double>> out;
    QSqlQuery& q = m_db.run(QStringLiteral("SELECT APPTID, EVENTTIME FROM doselog WHERE EVENTTIME >= ?"), {from});
    while (q.next())
        out.insert({q.value(0).toInt(), q.value(1).toDouble()});
    q.finish();
    return out;
}

QList<DoseLogRow> DoseLog::history(int patientRef, double from, double to) const {
    return select(QStringLiteral("PATIENTREF = ? AND EVENTTIME >= ? AND EVENTTIME < ?"),
                  {patientRef, from, to}, QStringLiteral("ORDER BY EVENTTIME DESC, LOGID DESC"));
}

namespace {
const QString kPeriodOf = QStringLiteral("PATIENTREF = ? AND EVENTTIME >= ? AND EVENTTIME < ?");
}

int DoseLog::historyCount(int patientRef, double from, double to) const {
    // This counts the rows historySlice pages through, using the same period condition.
    QSqlQuery& q = m_db.run(QStringLiteral("SELECT count(*) FROM doselog WHERE ") + kPeriodOf, {patientRef, from, to});
    const int n = q.next() ? q.value(0).toInt() : 0;
    q.finish();
    return n;
}

QList<DoseLogRow> DoseLog::historySlice(int patientRef, double from, double to, Order order, bool descending,
                                        int offset, int limit) const {
    // The array is indexed by Order, so its entries must stay in the order of the enum: Time,
    // Item, Answer, Answered, Note.
    static const char* columns[] = {"EVENTTIME", "ITEMNAME", "STATE", "ACTEDAT", "NOTE"};
    const QString direction = descending ? QStringLiteral("DESC") : QStringLiteral("ASC");
    // The time and the row's key after the chosen column, so that the order is always the same.
    const QString orderBy = QStringLiteral("ORDER BY %1 %2, EVENTTIME %2, LOGID %2 LIMIT ? OFFSET ?")
                                .arg(QLatin1String(columns[static_cast<int>(order)]), direction);
    QList<DoseLogRow> out;
    QSqlQuery& q = m_db.run(QStringLiteral("SELECT %1 FROM doselog WHERE %2 %3").arg(kColumns, kPeriodOf, orderBy),
                            {patientRef, from, to, limit, offset});
    while (q.next())
        out << rowFrom(q);
    q.finish();
    return out;
}

QList<DoseLog::DoseCount> DoseLog::dosesByMedicine(int patientRef, double from, double to) const {
    QList<DoseCount> out;
    // Only planned dose rows count (KIND NULL), so as-needed doses never appear as due. sum(STATE
    // = 'T') counts the taken ones. Rows are grouped by the full name, then cut for display.
    QSqlQuery& q = m_db.run(QStringLiteral("SELECT substr(ITEMNAME, 1, %1), count(*), sum(STATE = 'T') "
                                           "FROM doselog WHERE APPTTYPE = 'M' AND KIND IS NULL AND %2 GROUP BY ITEMNAME ORDER BY ITEMNAME")
                                .arg(kMostItemName)
                                .arg(kPeriodOf),
                            {patientRef, from, to});
    while (q.next())
        out << DoseCount{q.value(0).toString(), q.value(1).toInt(), q.value(2).toInt()};
    q.finish();
    return out;
}

QList<std::pair<double, DoseLog::DoseCount>> DoseLog::dosesByDay(int patientRef, double from, double to) const {
    QList<std::pair<double, DoseCount>> out;
    // The integer cast drops the time of day. Example: 45000.75 and 45000.2 both fall in day
    // 45000.
    QSqlQuery& q = m_db.run(QStringLiteral("SELECT CAST(EVENTTIME AS INTEGER) AS day, count(*), sum(STATE = 'T') "
                                           "FROM doselog WHERE APPTTYPE = 'M' AND KIND IS NULL AND %1 GROUP BY day ORDER BY day")
                                .arg(kPeriodOf),
                            {patientRef, from, to});
    while (q.next())
        out.append({q.value(0).toDouble(), DoseCount{QString(), q.value(1).toInt(), q.value(2).toInt()}});
    q.finish();
    return out;
}

int DoseLog::rowsOf(int patientRef) const {
    QSqlQuery& q = m_db.run(QStringLiteral("SELECT count(*) FROM doselog WHERE PATIENTREF = ?"), {patientRef});
    const int n = q.next() ? q.value(0).toInt() : 0;
    q.finish();
    return n;
}

// A row in any state, missed or answered included, counts as raised.
bool DoseLogMemory::wasRaised(const ReminderOccurrence& o) const {
    return m_log.find(o.APPTID, o.eventTime).has_value();
}

// The row is stamped with the moment the occurrence says it was raised, not the current time.
void DoseLogMemory::markRaised(const ReminderOccurrence& o) {
    m_log.raise(o, o.raisedAt);
}

} // namespace vantrel::plans
