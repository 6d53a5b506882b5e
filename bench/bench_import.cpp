// The import of a large calendar file: 100,000 events as a phone or web calendar writes them
// (a zone, a third of them repeating, some with an alarm), read and written into one profile.
#include "plans/calendarimport.h"
#include "plans/icalendar.h"
#include "session/context.h"
#include "support/testsupport.h"

#include <benchmark/benchmark.h>

using namespace vantrel;

namespace {

// Makes an iCalendar text of `events` events with CRLF line ends; its size grows in step with
// `events`.
QByteArray largeCalendar(int events) {
    QByteArray ics = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//bench//EN\r\n";
    for (int i = 0; i < events; ++i) {
        // The month and day come from 101 + (i % 12) * 100, padded to four digits: i = 0 gives
        // "0101" and i = 11 gives "1201". Each event therefore starts on the first of a month of
        // 2027, at minute 30 of an hour from 08 to 17.
        ics += "BEGIN:VEVENT\r\nUID:e" + QByteArray::number(i) + "\r\nSUMMARY:Visit " + QByteArray::number(i % 500) +
               "\r\nDTSTART;TZID=America/New_York:2027" + QByteArray::number(101 + i % 12 * 100).rightJustified(4, '0') +
               "T" + QByteArray::number(8 + i % 10).rightJustified(2, '0') + "3000\r\n";
        // Every third event (i = 0, 3, 6, …) repeats weekly on Mondays.
        if (i % 3 == 0) ics += "RRULE:FREQ=WEEKLY;BYDAY=MO\r\n";
        // Every fifth event carries a display alarm ten minutes before it.
        if (i % 5 == 0) ics += "BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:-PT10M\r\nEND:VALARM\r\n";
        ics += "END:VEVENT\r\n";
    }
    return ics + "END:VCALENDAR\r\n";
}

void BM_ImportLargeCalendar(benchmark::State& state) {
    const QByteArray ics = largeCalendar(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // Making the store and its one profile stays outside the timed span, so each iteration
        // times the parse and import into a fresh store.
        state.PauseTiming();
        test::Sandbox box;
        Context ctx;
        ctx.db.open(box.dataDir());
        ctx.db.run(QStringLiteral("INSERT INTO patient (NAME) VALUES ('Alice')")).finish();
        state.ResumeTiming();
        const plans::ParsedCalendar parsed = plans::parseCalendar(ics);
        const plans::ImportReport report = plans::importCalendar(ctx.db, parsed, 1, 46000);
        state.counters["written"] = report.written;
        state.counters["refused"] = static_cast<double>(report.refused.size());
        // The counters are set on each pass, and with one iteration they describe that single run.
        state.counters["MB"] = ics.size() / 1e6;
    }
}
BENCHMARK(BM_ImportLargeCalendar)->Arg(3000)->Arg(100000)->Unit(benchmark::kSecond)->Iterations(1);

// This times the parse alone, so it can be set against the import above, which also writes.
void BM_ParseLargeCalendar(benchmark::State& state) {
    const QByteArray ics = largeCalendar(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(plans::parseCalendar(ics).events.size());
}
BENCHMARK(BM_ParseLargeCalendar)->Arg(100000)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
