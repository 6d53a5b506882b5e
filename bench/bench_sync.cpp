// The calendar sync against Radicale on loopback: the first sync of 1,000 plans over 10 profiles,
// then a sync with nothing changed (one listing per calendar); each with the doses' tasks of the
// next two days (about 2,000) and without them.
#include "core/datetime.h"
#include "plans/household.h"
#include "session/context.h"
#include "support/plans.h"
#include "support/radicale.h"
#include "support/testsupport.h"
#include "sync/caldav.h"
#include "sync/profilesync.h"

#include <QTimeZone>
#include <benchmark/benchmark.h>

using namespace vantrel;

namespace {

// Argument 0 picks the first sync (0) or the quiet one (1); argument 1 is the number of task days
// passed to the sync.
void BM_SyncToRadicale(benchmark::State& state) {
    test::Sandbox box;
    test::Radicale server(box.path("radicale"));
    // An empty URL means the server did not start, and why() gives the reason for the skip.
    if (server.url().isEmpty()) {
        state.SkipWithError(qPrintable(server.why()));
        return;
    }
    Context ctx;
    ctx.db.open(box.dataDir());
    ctx.db.transaction([&] {
        // Ten profiles with 100 plans each give the 1,000 plans.
        for (int p = 1; p <= 10; ++p) {
            ctx.db.run(QStringLiteral("INSERT INTO patient (NAME) VALUES (?)"), {QStringLiteral("Person %1").arg(p)}).finish();
            const int med = test::addMedicine(ctx.db, QStringLiteral("Medicine %1").arg(p));
            test::addLink(ctx.db, "mlref", p, med);
            for (int i = 0; i < 100; ++i) {
                test::NewPlan dose;
                dose.patient = p;
                dose.medicine = med;
                dose.start = dt::encode(2027, 1, 1 + i % 28, 6 + i % 14, i % 60);
                // Plans with i % 3 == 0 repeat weekly on "246", 34 of each hundred; the other 66
                // repeat daily with no days.
                dose.repeat = i % 3 == 0 ? "W" : "D";
                dose.days = i % 3 == 0 ? "246" : "";
                test::addPlan(ctx.db, dose);
            }
        }
    });
    sync::CalDav dav({server.url(), QString::fromLatin1(test::Radicale::kUser), QString::fromLatin1(test::Radicale::kPassword)});
    sync::connectProfiles(ctx.db, dav);
    plans::Household household(ctx.db);
    const QString zone = QString::fromUtf8(QTimeZone::systemTimeZoneId());
    const bool first = state.range(0) == 0;
    const int taskDays = static_cast<int>(state.range(1));
    // The quiet variants sync once before the loop, so the timed sync finds nothing changed.
    if (!first) sync::syncProfiles(ctx.db, household, dav, zone, 47000, true, taskDays); // all sent beforehand
    int sent = 0, tasks = 0;
    for (auto _ : state) {
        // The totals are reset on each pass, so the counters describe only the last sync.
        sent = tasks = 0;
        // sent and tasksSent are added up over every profile the sync reports.
        for (const sync::ProfileOutcome& o : sync::syncProfiles(ctx.db, household, dav, zone, 47000, true, taskDays)) {
            sent += o.report.sent;
            tasks += o.report.tasksSent;
        }
    }
    state.counters["sent"] = sent;
    state.counters["tasks"] = tasks;
}
// Name gives each argument pair a readable label; the first syncs are reported in seconds and the
// quiet ones in milliseconds.
BENCHMARK(BM_SyncToRadicale)->Args({0, 0})->Name("BM_SyncToRadicale/first")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_SyncToRadicale)->Args({1, 0})->Name("BM_SyncToRadicale/quiet")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SyncToRadicale)->Args({0, 2})->Name("BM_SyncToRadicale/first_with_tasks")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_SyncToRadicale)->Args({1, 2})->Name("BM_SyncToRadicale/quiet_with_tasks")->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
