// The History page over a long log: 200,000 rows of one profile over eleven years. Each period is
// chosen in turn and timed until the page shows it (list, summary and squares); the resident
// memory is read before the rows exist and after every period has been shown, and the list is
// scrolled to its oldest row.
//   QT_QPA_PLATFORM=offscreen build/bench/bench_history
#include "core/datetime.h"
#include "rss.h"
#include "records/historygrid.h"
#include "records/historypage.h"
#include "support/guifixture.h"

#include <QApplication>
#include <QComboBox>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>

using namespace vantrel;

namespace {

double rssMb() {
    return bench::rssMbOf("self");
}

void BM_HistoryPeriods(benchmark::State& state) {
    test::MainWindowFixture f;
    const double today = f.ctx.clock->today();
    f.seed([&](data::Database& db) {
        db.transaction([&] {
            for (int i = 0; i < 200000; ++i)
                db.run(QStringLiteral("INSERT INTO doselog (PATIENTREF, APPTID, APPTTYPE, ITEMNAME, EVENTTIME, "
                                      "RAISEDAT, STATE, ACTEDAT) VALUES (1, ?, 'M', ?, ?, ?, ?, ?)"),
                       {i % 50, QStringLiteral("Medicine %1").arg(i % 50), today - i / 50.0, today - i / 50.0,
                        i % 9 ? QStringLiteral("T") : QStringLiteral("M"), i % 9 ? today - i / 50.0 + 0.01 : 0.0})
                    .finish();
        });
    });
    f.window->dxSideBar1ItemClick(3);
    HistoryPage* page = f.window->historyPage();
    auto* period = page->findChild<QComboBox*>(QStringLiteral("cbHistoryPeriod"));
    const double before = rssMb();
    double slowest = 0;
    for (auto _ : state) {
        for (int i : {0, 1, 2, 3}) {
            const auto t0 = std::chrono::steady_clock::now();
            period->setCurrentIndex(i);
            QApplication::processEvents();
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            slowest = std::max(slowest, ms);
            std::printf("%-13s %6d rows: %6.1f ms\n", qPrintable(period->currentText()), page->grid()->shownRows(), ms);
        }
        page->grid()->selectShownRow(page->grid()->shownRows());
        QApplication::processEvents();
    }
    const double after = rssMb();
    state.counters["slowest_period_ms"] = slowest;
    state.counters["rss_growth_mb"] = after - before;
    std::printf("slowest period: %.1f ms; memory after every period and the oldest row: %+.1f MB\n", slowest,
                after - before);
}

} // namespace

BENCHMARK(BM_HistoryPeriods)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
