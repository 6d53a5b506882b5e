// Runs in New York time: the clocks go forward on 2026-03-08 at 02:00 and back on 2026-11-01 at 02:00.
#include "core/datetime.h"
#include "data/maincursors.h"
#include "notify/scheduler.h"
#include "session/context.h"
#include "support/fakeclock.h"
#include "support/plans.h"
#include "support/testsupport.h"

#include <QtTest>

using namespace vantrel;

namespace {

// Counts each popup under the fake clock's local date at the moment it is shown; e-mails are
// ignored, so only raised windows count.
class DayCounter : public ReminderRaiser {
public:
    QMap<QDate, int> perDay;
    // Must be set before the first tick, since showPopup reads the clock through it.
    Context* ctx = nullptr;
    void showPopup(const ReminderOccurrence&) override { ++perDay[ctx->clock->now().date()]; }
    void SendRMail(const ReminderOccurrence&) override {}
};

// Walks the real clock through [from, to) in steps of `step` seconds, ticking at each step.
QMap<QDate, int> remindersPerDay(double doseTimeOfDay, const QDateTime& from, const QDateTime& to, int step) {
    test::Sandbox box;
    Context ctx;
    auto clock = std::make_unique<FakeClock>(from);
    FakeClock* c = clock.get();
    ctx.clock = std::move(clock);
    ctx.db.open(box.dataDir());
    data::MainCursors cursors(ctx.db);
    cursors.openAll();
    test::NewPlan daily;
    // Adding the encoded time of day to 1 January 2026 puts the daily dose at that time from that
    // date on.
    daily.start = dt::encode(2026, 1, 1) + doseTimeOfDay;
    daily.repeat = "D";
    test::addPlan(ctx.db, daily);
    DayCounter counter;
    counter.ctx = &ctx;
    Scheduler s(ctx, counter);
    // A 20-second step over three days gives 3 × 86400 / 20 = 12960 ticks, three in every minute.
    for (QDateTime t = from; t < to; t = t.addSecs(step)) {
        c->set(t); // addSecs walks real time: the wall clock jumps at the changes
        s.tick();
    }
    return counter.perDay;
}

} // namespace

class TestDaylightSaving : public QObject {
    Q_OBJECT
private slots:
    // 2:30 on 8 March does not exist in New York, yet the dose must still come once that day.
    void aDoseInTheMissingHourIsRaisedOnceThatDay() {
        const QDateTime from(QDate(2026, 3, 7), QTime(12, 0));
        const auto days = remindersPerDay(dt::encode(1899, 12, 30, 2, 30), from, from.addDays(3), 20);
        QCOMPARE(days.value(QDate(2026, 3, 8)), 1);
        QCOMPARE(days.value(QDate(2026, 3, 9)), 1);
        QCOMPARE(days.value(QDate(2026, 3, 10)), 1);
        // Only three days count because the walk starts at noon on 7 March, after that day's dose.
        QCOMPARE(days.size(), 3);
    }

    // 1:30 on 1 November happens twice on the wall clock, but the dose must come only once.
    void aDoseInTheRepeatedHourIsRaisedOnceThatDay() {
        const QDateTime from(QDate(2026, 10, 31), QTime(12, 0));
        const auto days = remindersPerDay(dt::encode(1899, 12, 30, 1, 30), from, from.addDays(3), 20);
        QCOMPARE(days.value(QDate(2026, 11, 1)), 1);
        QCOMPARE(days.value(QDate(2026, 11, 2)), 1);
        QCOMPARE(days.value(QDate(2026, 11, 3)), 1);
        QCOMPARE(days.size(), 3);
    }
};

QTEST_GUILESS_MAIN(TestDaylightSaving)
#include "test_daylightsaving.moc"
