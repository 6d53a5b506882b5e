/*
 * Separates what other calendar programs wrote into an object from the planner's own lines, and
 * puts those lines back into a freshly exported text. Every function first unfolds the text into
 * content lines with linesOf and rebuilds it with CRLF endings through joined. markOurAlarms tags
 * each VALARM with kOurAlarmMark. splitForeign then uses that mark to tell alarms apart, looking
 * only into the first VEVENT. withForeign puts the saved lines back into that same event.
 */
#include "sync/foreignparts.h"

#include <QList>

namespace vantrel::sync {

namespace {

// The content lines, unfolded, without their line ends.
QList<QByteArray> linesOf(const QByteArray& ics) {
    QByteArray text = ics;
    // Line ends are normalised first so that a fold written as "\r\n " also becomes "\n " and is
    // removed by the next step.
    text.replace("\r\n", "\n");
    text.replace("\n ", "").replace("\n\t", "");
    QList<QByteArray> out = text.split('\n');
    // The final line end leaves an empty last element; dropping it keeps joined from adding blank
    // lines.
    while (!out.isEmpty() && out.last().isEmpty())
        out.removeLast();
    return out;
}

QByteArray joined(const QList<QByteArray>& lines) {
    QByteArray out;
    for (const QByteArray& l : lines)
        out += l + "\r\n";
    return out;
}

QByteArray nameOf(const QByteArray& line) {
    qsizetype end = line.size();
    // The name ends at whichever of ':' or ';' comes first, so "ACKNOWLEDGED;VALUE=DATE-TIME:x"
    // gives "ACKNOWLEDGED".
    for (const char c : {':', ';'})
        if (const qsizetype at = line.indexOf(c); at >= 0) end = std::min(end, at);
    return line.left(end).toUpper();
}

} // namespace

QByteArray markOurAlarms(const QByteArray& ics) {
    QList<QByteArray> out;
    for (const QByteArray& l : linesOf(ics)) {
        out << l;
        // The mark sits directly after BEGIN, which is where withForeign looks to re-insert the
        // acknowledgement.
        if (l == "BEGIN:VALARM") out << kOurAlarmMark;
    }
    return joined(out);
}

ForeignSplit splitForeign(const QByteArray& ics, bool noAlarmOfOurs) {
    const QList<QByteArray> lines = linesOf(ics);
    // With no marked alarm and no noAlarmOfOurs, every alarm stays in ours.
    const bool anyMarked = noAlarmOfOurs || lines.contains(kOurAlarmMark);
    ForeignSplit split;
    QList<QByteArray> ours, foreign, alarm;
    int depth = 0;          // 1 inside the first event, 2 inside one of its components
    bool pastEvent = false; // only the first event is looked into
    for (const QByteArray& l : lines) {
        if (!pastEvent && depth == 0 && l == "BEGIN:VEVENT") {
            depth = 1;
            ours << l;
            continue;
        }
        if (depth == 1 && l == "END:VEVENT") {
            depth = 0;
            pastEvent = true;
            ours << l;
            continue;
        }
        // A sub-component is buffered until its first END: line and then routed as a whole.
        if (depth == 1 && l.startsWith("BEGIN:")) {
            depth = 2;
            alarm = {l};
            continue;
        }
        if (depth == 2) {
            alarm << l;
            if (!l.startsWith("END:")) continue;
            depth = 1;
            const bool isAlarm = alarm.first() == "BEGIN:VALARM";
            if (isAlarm && anyMarked && (noAlarmOfOurs || !alarm.contains(kOurAlarmMark))) {
                foreign << alarm; // another program's alarm, kept for it
            } else {
                ours << alarm;
                // The planner's alarm stays ours, but its ACKNOWLEDGED lines are also kept as
                // foreign, since the next export will not carry them.
                if (isAlarm)
                    for (const QByteArray& a : alarm)
                        if (nameOf(a) == "ACKNOWLEDGED") foreign << a;
            }
            continue;
        }
        // Unknown X- properties of the event are copied to foreign while also staying in ours.
        if (depth == 1 && l.toUpper().startsWith("X-") && !nameOf(l).startsWith("X-VANTREL")) foreign << l;
        ours << l;
    }
    split.ours = joined(ours);
    if (!foreign.isEmpty()) split.foreign = joined(foreign);
    return split;
}

QByteArray withForeign(const QByteArray& ics, const QByteArray& foreign) {
    if (foreign.isEmpty()) return ics;
    QList<QByteArray> acknowledged, rest;
    for (const QByteArray& l : linesOf(foreign))
        (nameOf(l) == "ACKNOWLEDGED" ? acknowledged : rest) << l;
    QList<QByteArray> out;
    bool inEvent = false, done = false, acknowledgedPut = acknowledged.isEmpty();
    for (const QByteArray& l : linesOf(ics)) {
        // done keeps a second VEVENT from receiving the foreign lines again.
        if (l == "BEGIN:VEVENT" && !done) inEvent = true;
        if (inEvent && l == "END:VEVENT") {
            out << rest;
            inEvent = false;
            done = true;
        }
        out << l;
        // The acknowledgement goes back into the planner's first alarm, the one it was given to.
        if (inEvent && !acknowledgedPut && l == kOurAlarmMark) {
            out << acknowledged;
            acknowledgedPut = true;
        }
    }
    return joined(out);
}

} // namespace vantrel::sync
