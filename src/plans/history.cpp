#include "plans/history.h"

#include "core/datetime.h"

#include <QCoreApplication>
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

QString answerText(const DoseLogRow& r, Words words) {
    // A file keeps the English words whatever the language of the windows.
    const auto say = [words](const char* text) {
        return words == Words::Shown ? QCoreApplication::translate("vantrel::plans::History", text)
                                     : QString::fromLatin1(text);
    };
    // An answer given on another device (a task ticked off on a phone) says so.
    const QString where =
        r.elsewhere ? say(QT_TRANSLATE_NOOP("vantrel::plans::History", " (another device)")) : QString();
    switch (r.STATE) {
    case Answer::Taken:
        if (r.asNeeded) return say(QT_TRANSLATE_NOOP("vantrel::plans::History", "Taken (as needed)")) + where;
        return (isDose(r) ? say(QT_TRANSLATE_NOOP("vantrel::plans::History", "Taken"))
                          : say(QT_TRANSLATE_NOOP("vantrel::plans::History", "Attended"))) +
               where;
    case Answer::Skipped:
        return say(QT_TRANSLATE_NOOP("vantrel::plans::History", "Skipped")) + where;
    case Answer::Snoozed:
        return say(QT_TRANSLATE_NOOP("vantrel::plans::History", "Snoozed"));
    case Answer::Missed:
        return say(QT_TRANSLATE_NOOP("vantrel::plans::History", "Not confirmed"));
    case Answer::Raised:
    case Answer::Unknown:
        break;
    }
    return say(QT_TRANSLATE_NOOP("vantrel::plans::History", "Not answered"));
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
    const QString period =
        days > 0 ? QCoreApplication::translate("vantrel::plans::History", "in the last %1 days").arg(days)
                 : QCoreApplication::translate("vantrel::plans::History", "in all");
    const QString line =
        a.due == 1
            ? QCoreApplication::translate("vantrel::plans::History", "%1: %2 of %3 dose taken (%4%) %5")
            : QCoreApplication::translate("vantrel::plans::History", "%1: %2 of %3 doses taken (%4%) %5");
    // One call for all: a name that holds "%2" stays as it is.
    return line.arg(a.medicine, QString::number(a.taken), QString::number(a.due), QString::number(percent),
                    period);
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
        d.lines << QStringLiteral("%1 %2: %3")
                       .arg(shortTime(r.EVENTTIME), r.ITEMNAME, answerText(r, Words::Shown));
    }
    return days;
}

QByteArray historyCsv(const QList<DoseLogRow>& rows) {
    // The amount comes last, so that a reader of the earlier columns by place reads them still.
    QString out = QStringLiteral("Time,Medicine / Doctor,Kind,Answer,Answered,Note,Amount\r\n");
    for (const DoseLogRow& r : rows) {
        const QStringList fields{isoWithOffset(r.EVENTTIME),
                                 r.ITEMNAME,
                                 r.asNeeded  ? QStringLiteral("Dose as needed")
                                 : isDose(r) ? QStringLiteral("Dose")
                                             : QStringLiteral("Appointment"),
                                 answerText(r, Words::File),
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
