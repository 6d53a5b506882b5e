// The calendar's rebuild: 1,000 dosing plans of one profile, every repeat kind, into drplanner.
#include "core/datetime.h"
#include "schedule/calendarrules.h"
#include "session/context.h"
#include "support/plans.h"
#include "support/testsupport.h"

#include <benchmark/benchmark.h>

using namespace vantrel;

namespace {

void BM_PopulateCalendar(benchmark::State& state) {
    test::Sandbox box;
    Context ctx;
    ctx.db.open(box.dataDir());
    // i % 4 hands out the four repeat kinds in turn, so 1,000 plans give 250 of each.
    const char* kinds[] = {"N", "D", "X", "W"};
    ctx.db.transaction([&] {
        for (int i = 0; i < state.range(0); ++i) {
            test::NewPlan p;
            p.medicine = 1 + i % 20;
            p.repeat = QString::fromLatin1(kinds[i % 4]);
            // Only "X" and "W" plans carry days: "X" gets a number from 2 to 14 (i = 5 gives 7),
            // "W" gets "246", and the rest get an empty string.
            p.days = p.repeat == "X"   ? QString::number(2 + i % 13)
                     : p.repeat == "W" ? QStringLiteral("246")
                                       : QString();
            p.start = dt::encode(2026, 6, 1 + i % 20, 6 + i % 14, i % 60);
            test::addPlan(ctx.db, p);
        }
        // Plans give medicine numbers 1 to 20 (i = 23 gives 4), and the twenty medicines are
        // written in the same transaction.
        for (int m = 1; m <= 20; ++m)
            test::addMedicine(ctx.db, QStringLiteral("Medicine %1").arg(m));
    });
    const double window = dt::encode(2026, 6, 15);
    int items = 0;
    for (auto _ : state) {
        // Only the rebuild and reading back its items are timed; the seeding above runs once.
        calendar::rebuildPlanner(ctx.db, 1, window, {});
        items = static_cast<int>(calendar::plannerItems(ctx.db).size());
    }
    state.counters["items"] = items;
}
BENCHMARK(BM_PopulateCalendar)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
