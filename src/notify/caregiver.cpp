#include "notify/caregiver.h"

#include "core/datetime.h"
#include "data/database.h"
#include "plans/amount.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSqlQuery>
#include <cmath>

namespace vantrel {

QString caregiverSentence(const QString& person, const QStringList& doses, double eventTime) {
    const QDateTime when = dt::toQDateTime(dt::roundToSecond(eventTime));
    const QLocale c = QLocale::c();
    QString what = doses.value(0);
    if (doses.size() > 1) what = QStringList(doses.mid(0, doses.size() - 1)).join(QStringLiteral(", ")) +
                                 QCoreApplication::translate("Caregiver", " and ") + doses.last();
    return QCoreApplication::translate("Caregiver", "%1 has not answered %2 of %3 (%4).")
        .arg(person, what, c.toString(when.time(), QStringLiteral("h:mm AP")),
             c.toString(when.date(), QStringLiteral("dddd, MMMM d")));
}

QList<CaregiverMail> caregiverMailsDue(data::Database& db, double now, double since) {
    struct Row {
        int logId, patientRef;
        QString person, to, item;
        double eventTime;
        plans::Amount amount;
    };
    QList<Row> rows;
    QSqlQuery& q = db.run(
        QStringLiteral(
            "SELECT d.LOGID, d.PATIENTREF, p.NAME, p.CAREGIVER, substr(d.ITEMNAME, 1, 200), d.EVENTTIME, "
            "d.AMOUNT, substr(d.UNIT, 1, 40), "
            // The time to answer runs out for the whole minute of the dose at once, so
            // that the doses of one person and minute are told in one message.
            "(CAST(d.EVENTTIME * 1440.0 + 0.000001 AS INTEGER) + 1 + p.CAREGIVERMIN) / 1440.0 AS DEADLINE "
            "FROM doselog d JOIN patient p ON p.PATIENTREF = d.PATIENTREF "
            "WHERE d.APPTTYPE = 'M' AND d.STATE IN ('R', 'Z') AND d.CAREGIVERTOLD IS NULL "
            "AND p.CAREGIVERMIN > 0 AND trim(coalesce(p.CAREGIVER, '')) <> '' "
            "AND DEADLINE <= ? AND DEADLINE >= ? ORDER BY d.PATIENTREF, d.EVENTTIME, d.ITEMNAME"),
        {now, since});
    while (q.next())
        rows.append({q.value(0).toInt(), q.value(1).toInt(), q.value(2).toString(), q.value(3).toString(),
                     q.value(4).toString(), q.value(5).toDouble(), {q.value(6).toDouble(), q.value(7).toString()}});
    q.finish();
    if (rows.isEmpty()) return {};
    // Marked told first: a crash after this loses one e-mail rather than sending it twice.
    db.transaction([&] {
        for (const Row& r : rows)
            db.run(QStringLiteral("UPDATE doselog SET CAREGIVERTOLD = ? WHERE LOGID = ?"), {now, r.logId}).finish();
    });
    QList<CaregiverMail> out;
    const auto minute = [](double t) { return std::llround(std::floor(dt::roundToSecond(t) * 1440.0 + 1e-6)); };
    for (qsizetype i = 0; i < rows.size();) {
        qsizetype j = i;
        QStringList doses;
        while (j < rows.size() && rows[j].patientRef == rows[i].patientRef &&
               minute(rows[j].eventTime) == minute(rows[i].eventTime)) {
            doses << (rows[j].amount.said() ? QStringLiteral("%1 %2").arg(rows[j].item, rows[j].amount.text())
                                            : rows[j].item);
            ++j;
        }
        CaregiverMail m;
        m.patientRef = rows[i].patientRef;
        m.to = rows[i].to;
        // A header line: the same words in every language, and no line break of the name in it.
        m.subject = QStringLiteral("Vantrel Planner: %1 has not answered a dose").arg(rows[i].person.simplified());
        m.body = caregiverSentence(rows[i].person, doses, rows[i].eventTime);
        out << m;
        i = j;
    }
    return out;
}

} // namespace vantrel
