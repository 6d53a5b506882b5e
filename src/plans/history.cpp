#include "plans/history.h"

#include "core/datetime.h"

#include <QLocale>
#include <QMap>
#include <cmath>

namespace vantrel::plans {

namespace {

bool isDose(const DoseLogRow& r) {
    return r.APPTTYPE == Kind::Dose;
}

QString shortTime(double v) {
    return QLocale::c().toString(dt::toQDateTime(v).time(), QStringLiteral("hh:mm AP"));
}

// 2026-03-02T08:00:00+01:00: the local time with its offset on that day.
QString isoWithOffset(double v) {
    const QDateTime local = dt::toQDateTime(v);
    return local.toOffsetFromUtc(local.offsetFromUtc()).toString(Qt::ISODate);
}

// A field as RFC 4180 writes it. A spreadsheet runs a field that starts with = + - @ (or a tab
// or carriage return before one) as a formula; such a field starts with an apostrophe.
QString csvField(QString text) {
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    if (!text.isEmpty() && formulaStarts.contains(text.front())) text.prepend(QLatin1Char('\''));
    if (text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"')) || text.contains(QLatin1Char('\n')) ||
        text.contains(QLatin1Char('\r')))
        return QLatin1Char('"') + text.replace(QLatin1String("\""), QLatin1String("\"\"")) + QLatin1Char('"');
    return text;
}

} // namespace

QString answerText(const DoseLogRow& r) {
    // An answer given on another device (a task ticked off on a phone) says so.
    const QString where = r.elsewhere ? QStringLiteral(" (another device)") : QString();
    switch (r.STATE) {
    case Answer::Taken:
        if (r.asNeeded) return QStringLiteral("Taken (as needed)") + where;
        return (isDose(r) ? QStringLiteral("Taken") : QStringLiteral("Attended")) + where;
    case Answer::Skipped:
        return QStringLiteral("Skipped") + where;
    case Answer::Snoozed:
        return QStringLiteral("Snoozed");
    case Answer::Missed:
        return QStringLiteral("Not confirmed");
    case Answer::Raised:
    case Answer::Unknown:
        break;
    }
    return QStringLiteral("Not answered");
}

QList<Adherence> adherence(const QList<DoseLogRow>& rows) {
    QMap<QString, Adherence> byName;
    for (const DoseLogRow& r : rows) {
        if (!isDose(r) || r.asNeeded) continue; // only scheduled doses are due
        Adherence& a = byName[r.ITEMNAME];
        a.medicine = r.ITEMNAME;
        ++a.due;
        if (r.STATE == Answer::Taken) ++a.taken;
    }
    return byName.values();
}

QString adherenceLine(const Adherence& a, int days) {
    const int percent = a.due ? static_cast<int>(std::lround(100.0 * a.taken / a.due)) : 0;
    const QString period = days > 0 ? QStringLiteral("in the last %1 days").arg(days) : QStringLiteral("in all");
    return QStringLiteral("%1: %2 of %3 %4 taken (%5%) %6")
        .arg(a.medicine)
        .arg(a.taken)
        .arg(a.due)
        .arg(a.due == 1 ? QStringLiteral("dose") : QStringLiteral("doses"))
        .arg(percent)
        .arg(period);
}

QList<DaySummary> daySummaries(const QList<DoseLogRow>& rows, QDate first, QDate last) {
    QList<DaySummary> days;
    if (!first.isValid() || !last.isValid() || last < first) return days;
    for (QDate d = first; d <= last; d = d.addDays(1))
        days.append(DaySummary{d, 0, 0, {}});
    QList<DoseLogRow> doses;
    for (const DoseLogRow& r : rows)
        if (isDose(r)) doses << r;
    std::sort(doses.begin(), doses.end(),
              [](const DoseLogRow& a, const DoseLogRow& b) { return a.EVENTTIME < b.EVENTTIME; });
    for (const DoseLogRow& r : doses) {
        const qint64 index = first.daysTo(dt::toQDateTime(r.EVENTTIME).date());
        if (index < 0 || index >= days.size()) continue;
        DaySummary& d = days[index];
        if (!r.asNeeded) { // a dose taken as needed is said, never counted as due
            ++d.due;
            if (r.STATE == Answer::Taken) ++d.taken;
        }
        d.lines << QStringLiteral("%1 %2: %3").arg(shortTime(r.EVENTTIME), r.ITEMNAME, answerText(r));
    }
    return days;
}

QByteArray historyCsv(const QList<DoseLogRow>& rows) {
    // The amount comes last, so that a reader of the earlier columns by place reads them still.
    QString out = QStringLiteral("Time,Medicine / Doctor,Kind,Answer,Answered,Note,Amount\r\n");
    for (const DoseLogRow& r : rows) {
        const QStringList fields{isoWithOffset(r.EVENTTIME),
                                 r.ITEMNAME,
                                 r.asNeeded ? QStringLiteral("Dose as needed")
                                 : isDose(r) ? QStringLiteral("Dose")
                                             : QStringLiteral("Appointment"),
                                 answerText(r),
                                 r.ACTEDAT > 0 ? isoWithOffset(r.ACTEDAT) : QString(),
                                 r.NOTE,
                                 r.amount.text(true)};
        QStringList quoted;
        for (const QString& f : fields)
            quoted << csvField(f);
        out += quoted.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    }
    return out.toUtf8();
}

} // namespace vantrel::plans
