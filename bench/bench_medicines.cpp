// The Medicines page over a long list of dosings: 100,000 plans of one medicine, as a large
// import leaves them. The medicine is chosen and timed until its dosings are listed.
//   QT_QPA_PLATFORM=offscreen build/bench/bench_medicines
#include "core/datetime.h"
#include "records/medicinespage.h"
#include "support/guifixture.h"
#include "support/plans.h"
#include "widgets/datagrid.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>

using namespace vantrel;

namespace {

// The plans are seeded through the callback given to the fixture's constructor, in one transaction
// under one medicine linked to profile 1.
void BM_MedicinesPageWithManyDosings(benchmark::State& state) {
    const int plans = static_cast<int>(state.range(0));
    test::MainWindowFixture f({}, [&](test::MainWindowFixture& before) {
        before.seed([&](data::Database& db) {
        const int medicine = test::addMedicine(db, QStringLiteral("Vitamin D"));
        test::addLink(db, "mlref", 1, medicine);
        db.transaction([&] {
            // Each plan starts one second after the one before (i * dt::kSecond), so no two starts
            // are equal. They all share one end time and repeat daily.
            for (int i = 0; i < plans; ++i)
                db.run(QStringLiteral("INSERT INTO planlist (PATIENTREF, APPTTYPE, DRREF, MEDREF, STARTTIME, ENDTIME, "
                                      "REPTYPE, REPEND, NOTIFREF, GROUPID) VALUES (1, 'M', -1, ?, ?, ?, 'D', 0, -1, 0)"),
                       {medicine, dt::encode(2026, 12, 10, 8) + i * dt::kSecond, dt::encode(2026, 12, 10, 8, 15)})
                    .finish();
        });
        });
    });
    // processEvents lets the page finish its pending work, so that work is not counted in the
    // timed call.
    f.window->dxSideBar1ItemClick(1);
    QApplication::processEvents();
    // The grids are found by object name: the first lists the medicines and the second their
    // dosings.
    auto* list = f.window->findChild<DataGrid*>(QStringLiteral("DBAdvStringGrid3"));
    auto* dosings = f.window->findChild<DataGrid*>(QStringLiteral("DBAdvStringGrid4"));
    double ms = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        // Only this call sits between the two clock readings.
        list->onRowChanging(1); // the medicine chosen again: its dosings read and listed
        ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    state.counters["list_ms"] = ms;
    // shownRows shows how many dosing rows the second grid holds after the timed call.
    std::printf("%d dosings listed in %.0f ms\n", dosings->shownRows(), ms);
}

} // namespace

// Running 10,000 and then 100,000 plans shows how the listing time grows with the count.
BENCHMARK(BM_MedicinesPageWithManyDosings)->Arg(10000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // The variable is set before QApplication exists, so no display is needed, and it overrides
    // any value already set.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
