// The dose log behind the scheduler: one row per occurrence, answers written once, snoozes that
// come back, reminders again until an answer, what was never answered, and pills on hand.
#include "core/datetime.h"
#include "data/removal.h"
#include "plans/household.h"
#include "plans/pills.h"
#include "ui/texts.h"
#include "plans/planstore.h"
#include "support/logrun.h"
#include "support/plans.h"

#include <QSqlQuery>
#include <QtTest>

using namespace vantrel;
using plans::DoseLog;
using plans::DoseLogRow;
using test::NewPlan;

using test::Household;
using test::Run;

namespace {

double at(int day, int h, int m = 0, int s = 0) {
    return test::march(day, h, m, s);
}

} // namespace

class TestAnswers : public QObject {
    Q_OBJECT
private slots:
    // Raised, started again, the clock set back, the medicine renamed: still one row, with the
    // name it had when it came due.
    void eachOccurrenceHasOneRowWhateverRaisesItAgain() {
        Household h;
        {
            Run r(h.box.dataDir(), at(2, 7, 59));
            r.tickAt(at(2, 7, 59, 30));
            r.tickAt(at(2, 8, 0, 1));
            QCOMPARE(r.popups.shownAt.size(), 1);
            const DoseLogRow row = r.only();
            QCOMPARE(row.STATE, plans::Answer::Raised);
            QCOMPARE(row.APPTTYPE, plans::Kind::Dose);
            QCOMPARE(row.ITEMNAME, QStringLiteral("Amoxicillin"));
            QCOMPARE(row.EVENTTIME, at(2, 8));
            QCOMPARE(r.popups.logIds, QList<int>({row.LOGID}));
            QVERIFY(r.log->answer(row.LOGID, plans::Answer::Taken, at(2, 8, 1)));
            r.ctx.db.run(QStringLiteral("UPDATE medicine SET NAME = 'Amoxicillin 500'"));
        }
        Run again(h.box.dataDir(), at(2, 7, 50)); // started again with the clock set back
        again.tickAt(at(2, 7, 55));
        again.minuteTicksUntil(at(2, 8, 10));
        QVERIFY(again.popups.shownAt.isEmpty());
        const DoseLogRow row = again.only();
        QCOMPARE(row.STATE, plans::Answer::Taken);
        QCOMPARE(row.ITEMNAME, QStringLiteral("Amoxicillin"));
    }

    // Taken or skipped once: a second answer (another window of the same occurrence) writes
    // nothing, and the pills go off the count once, never below nothing.
    void anAnswerIsWrittenOnceAndTakesItsPillsOff() {
        Household h;
        h.count(3, 2);
        Run r(h.box.dataDir(), at(2, 7, 59));
        r.tickAt(at(2, 8, 0, 1));
        const int first = r.only().LOGID;
        QVERIFY(r.log->answer(first, plans::Answer::Taken, at(2, 8, 2)));
        QVERIFY(!r.log->answer(first, plans::Answer::Taken, at(2, 8, 3)));
        QVERIFY(!r.log->answer(first, plans::Answer::Skipped, at(2, 8, 4)));
        QCOMPARE(r.log->row(first)->STATE, plans::Answer::Taken);
        QCOMPARE(r.log->row(first)->ACTEDAT, at(2, 8, 2));
        QCOMPARE(r.pillsOnHand(h.medicine), 1);
        r.tickAt(at(3, 8, 0, 1));
        const int second = r.log->inState(plans::Answer::Raised).first().LOGID;
        QVERIFY(r.log->answer(second, plans::Answer::Taken, at(3, 8, 1)));
        QCOMPARE(r.pillsOnHand(h.medicine), 0);
        r.tickAt(at(4, 8, 0, 1));
        QVERIFY(r.log->answer(r.log->inState(plans::Answer::Raised).first().LOGID, plans::Answer::Skipped, at(4, 8, 1)));
        QCOMPARE(r.pillsOnHand(h.medicine), 0);
    }

    void aMedicineNotCountedStaysNotCounted() {
        Household h;
        Run r(h.box.dataDir(), at(2, 7, 59));
        r.tickAt(at(2, 8, 0, 1));
        QVERIFY(r.log->answer(r.only().LOGID, plans::Answer::Taken, at(2, 8, 1)));
        QCOMPARE(r.pillsOnHand(h.medicine), std::nullopt);
        QCOMPARE(plans::pillCount(r.ctx.db, 1, h.medicine), std::nullopt);
    }

    // A plan without a reminder still has its row, made at the dose's own time, and no window.
    void aPlanWithoutAReminderIsLoggedAtItsTime() {
        Household h(QStringLiteral("N"));
        Run r(h.box.dataDir(), at(2, 7, 59));
        r.tickAt(at(2, 7, 59, 59));
        QVERIFY(r.rows().isEmpty());
        r.minuteTicksUntil(at(2, 8, 1));
        QVERIFY(r.popups.shownAt.isEmpty());
        QCOMPARE(r.only().STATE, plans::Answer::Raised);
    }

    // Not answered in twelve hours, or by the plan's next occurrence: "M". Answered: never "M".
    void notAnsweredInTimeIsNotConfirmed() {
        Household h;
        Run r(h.box.dataDir(), at(2, 7, 59));
        r.tickAt(at(2, 8, 0, 1));
        r.tickAt(at(2, 19, 59, 59));
        QCOMPARE(r.only().STATE, plans::Answer::Raised);
        r.tickAt(at(2, 20, 0, 1));
        QCOMPARE(r.only().STATE, plans::Answer::Missed);

        // The plan moved to an hour later: its next occurrence comes before the twelve hours.
        r.tickAt(at(3, 8, 0, 1));
        r.ctx.db.run(QStringLiteral("UPDATE planlist SET STARTTIME = ?"), {at(2, 9)});
        r.ctx.NotifsLoaded = false;
        r.tickAt(at(3, 8, 30));
        QCOMPARE(r.log->find(h.plan, at(3, 8))->STATE, plans::Answer::Raised);
        r.tickAt(at(3, 9, 0, 1));
        QCOMPARE(r.log->find(h.plan, at(3, 8))->STATE, plans::Answer::Missed);
        QVERIFY(r.log->answer(r.log->find(h.plan, at(3, 9))->LOGID, plans::Answer::Skipped, at(3, 9, 1)));
        r.tickAt(at(4, 0));
        QCOMPARE(r.log->find(h.plan, at(3, 9))->STATE, plans::Answer::Skipped);
    }

    // A snooze brings the window back when it ends; one that ended while the program was off
    // comes at the start.
    void aSnoozeComesBackWhenItEndsAlsoAfterARestart() {
        Household h;
        {
            Run r(h.box.dataDir(), at(2, 7, 59));
            r.tickAt(at(2, 8, 0, 1));
            const int id = r.only().LOGID;
            r.log->snooze(id, at(2, 8, 10), at(2, 8, 0, 5));
            r.scheduler->snoozed(at(2, 8, 10));
            QCOMPARE(r.only().STATE, plans::Answer::Snoozed);
            r.tickAt(at(2, 8, 9, 59));
            QCOMPARE(r.popups.shownAt.size(), 1);
            r.tickAt(at(2, 8, 10));
            QCOMPARE(r.popups.shownAt, QList<double>({at(2, 8, 0, 1), at(2, 8, 10)}));
            QCOMPARE(r.popups.logIds.last(), id);
            QCOMPARE(r.only().STATE, plans::Answer::Raised);
            r.log->snooze(id, at(2, 8, 30), at(2, 8, 11));
        }
        Run later(h.box.dataDir(), at(2, 9, 15));
        later.tickAt(at(2, 9, 15));
        QCOMPARE(later.popups.shownAt, QList<double>({at(2, 9, 15)}));
        QCOMPARE(later.only().STATE, plans::Answer::Raised);
        later.minuteTicksUntil(at(2, 10));
        QCOMPARE(later.popups.shownAt.size(), 1);
    }

    // Reminded again every ten minutes, three times at most; an answer stops it; repeats that
    // fell due while the program was off count as done.
    void remindedAgainUntilAnsweredAtMostSoOften() {
        Household h;
        const auto remindAgain = [](Run& r) {
            r.ctx.settings.RemindAgain = true;
            r.ctx.settings.RemindAgainMinutes = 10;
            r.ctx.settings.RemindAgainTimes = 3;
        };
        {
            Run r(h.box.dataDir(), at(2, 7, 59));
            remindAgain(r);
            r.tickAt(at(2, 8, 0, 1));
            r.minuteTicksUntil(at(2, 9, 30));
            QCOMPARE(r.popups.shownAt, QList<double>({at(2, 8, 0, 1), at(2, 8, 10, 1), at(2, 8, 20, 1),
                                                       at(2, 8, 30, 1)}));
            QCOMPARE(r.only().STATE, plans::Answer::Raised);

            r.popups.shownAt.clear();
            r.tickAt(at(3, 8, 0, 1));
            r.minuteTicksUntil(at(3, 8, 15));
            QVERIFY(r.log->answer(r.log->find(h.plan, at(3, 8))->LOGID, plans::Answer::Taken, at(3, 8, 15)));
            r.minuteTicksUntil(at(3, 9));
            QCOMPARE(r.popups.shownAt, QList<double>({at(3, 8, 0, 1), at(3, 8, 10, 1)}));

            r.ctx.settings.RemindAgain = false;
            r.popups.shownAt.clear();
            r.tickAt(at(4, 8, 0, 1));
            r.minuteTicksUntil(at(4, 9));
            QCOMPARE(r.popups.shownAt.size(), 1);
        }
        {
            Run r(h.box.dataDir(), at(5, 7, 59));
            remindAgain(r);
            r.tickAt(at(5, 8, 0, 1));
        }
        Run started(h.box.dataDir(), at(5, 8, 25, 1));
        remindAgain(started);
        started.tickAt(at(5, 8, 25, 1));
        started.minuteTicksUntil(at(5, 9, 30));
        QCOMPARE(started.popups.shownAt, QList<double>({at(5, 8, 30, 1)}));
    }

    // Every minute, at most three times, with the ticks exactly on the minute: 9:01, 9:02 and
    // 9:03 once each, never a repeat a moment after the one before.
    void aRepeatOnItsVeryMinuteCountsOnce() {
        Household h;
        Run r(h.box.dataDir(), at(2, 7, 59), [](Settings& s) {
            s.RemindAgain = true;
            s.RemindAgainMinutes = 1;
            s.RemindAgainTimes = 3;
        });
        r.tickAt(at(2, 8));
        r.tickAt(at(2, 8, 0, 1));
        for (int second = 2; second <= 300; ++second)
            r.tickAt(at(2, 8) + second * dt::kSecond);
        QCOMPARE(r.popups.shownAt,
                 QList<double>({at(2, 8, 0, 1), at(2, 8, 1, 1), at(2, 8, 2, 1), at(2, 8, 3, 1)}));
    }

    // A correction gives back what the answer took, and only that: one pill left of a dose of
    // two goes at "taken", and comes back at "skipped", however often the answer changes.
    void aCorrectedAnswerLeavesTheCountAsIfOnlyItWasGiven() {
        Household h;
        h.count(1, 2);
        Run r(h.box.dataDir(), at(2, 7, 59));
        r.tickAt(at(2, 8, 0, 1));
        const int row = r.only().LOGID;
        QVERIFY(r.log->setAnswer(row, plans::Answer::Taken, at(2, 8, 5)));
        QCOMPARE(r.pillsOnHand(h.medicine), std::optional<int>(0));
        QVERIFY(r.log->setAnswer(row, plans::Answer::Skipped, at(2, 8, 5)));
        QCOMPARE(r.pillsOnHand(h.medicine), std::optional<int>(1));
        QVERIFY(r.log->setAnswer(row, plans::Answer::Taken, at(2, 8, 6)));
        QVERIFY(r.log->setAnswer(row, plans::Answer::Taken, at(2, 8, 7)));
        QCOMPARE(r.pillsOnHand(h.medicine), std::optional<int>(0));
        QVERIFY(r.log->setAnswer(row, plans::Answer::Skipped, at(2, 8, 8)));
        QCOMPARE(r.pillsOnHand(h.medicine), std::optional<int>(1));
    }

    // Another device names a dose by its plan's UID and its time: answered through the writer,
    // once, with its row made if the program had not raised it yet; the row carries the UID.
    void aDoseIsAnsweredByItsPlansUidAndTime() {
        Household h;
        h.count(10, 1);
        Run r(h.box.dataDir(), at(2, 7));
        const QString uid = plans::PlanStore(r.ctx.db).load(h.plan)->UID;
        QVERIFY(!uid.isEmpty());
        plans::Household writer(r.ctx.db);
        QVERIFY(writer.answer(1, uid, at(2, 8), plans::Answer::Taken, at(2, 7, 50)));
        QCOMPARE(r.only().STATE, plans::Answer::Taken);
        QCOMPARE(r.only().planUID, uid);
        QCOMPARE(r.pillsOnHand(h.medicine), std::optional<int>(9));
        QVERIFY(!writer.answer(1, uid, at(2, 8), plans::Answer::Taken, at(2, 7, 51))); // given already
        QVERIFY(!writer.answer(1, QStringLiteral("nobody@else"), at(2, 8), plans::Answer::Taken, at(2, 7, 51)));
        QVERIFY(!writer.answer(2, uid, at(2, 8), plans::Answer::Skipped, at(2, 7, 51))); // another profile's plan
        r.tickAt(at(2, 8, 0, 1));
        QVERIFY(r.popups.shownAt.isEmpty()); // answered before its time: nothing to remind of
        QCOMPARE(r.pillsOnHand(h.medicine), std::optional<int>(9));
    }

    // A row tells when it was last written, whatever changed: a note moves that moment and leaves
    // the time of the answer as it was.
    void aRowKnowsWhenItWasLastChanged() {
        Household h;
        Run r(h.box.dataDir(), at(2, 7, 59));
        r.tickAt(at(2, 8, 0, 1));
        const int row = r.only().LOGID;
        const auto changedAt = [&] {
            QSqlQuery& q = r.ctx.db.run(QStringLiteral("SELECT CHANGEDAT, ACTEDAT FROM doselog WHERE LOGID = ?"), {row});
            q.next();
            const std::pair<double, double> v{q.value(0).toDouble(), q.value(1).toDouble()};
            q.finish();
            return v;
        };
        QVERIFY(changedAt().first > 0);
        r.ctx.db.run(QStringLiteral("UPDATE doselog SET CHANGEDAT = 1 WHERE LOGID = ?"), {row});
        QVERIFY(r.log->answer(row, plans::Answer::Taken, at(2, 8, 5)));
        QVERIFY(changedAt().first > 1);
        r.ctx.db.run(QStringLiteral("UPDATE doselog SET CHANGEDAT = 1 WHERE LOGID = ?"), {row});
        r.log->setNote(row, QStringLiteral("with food"));
        QVERIFY(changedAt().first > 1);
        QCOMPARE(changedAt().second, at(2, 8, 5));
    }

    // A row another program wrote for a live plan, snoozed until the end of time and with a note
    // of ten megabytes: it reads as a snooze that is over and a note cut to what the page lets
    // one type, and the reminder comes back once.
    void aHostileRowIsCutAndItsSnoozeEnds() {
        Household h;
        {
            Run r(h.box.dataDir(), at(2, 7, 59));
            r.tickAt(at(2, 8, 0, 1));
            r.ctx.db.run(QStringLiteral("UPDATE doselog SET STATE = 'Z', ACTEDAT = ?, SNOOZEUNTIL = 1e300, "
                                        "NOTE = ?, ITEMNAME = ?"),
                         {at(2, 8, 1), QString(10 << 20, QLatin1Char('n')), QString(1 << 20, QLatin1Char('i'))});
        }
        Run r(h.box.dataDir(), at(2, 8, 2));
        QCOMPARE(r.popups.shownAt, QList<double>({at(2, 8, 2)})); // the start found the snooze over
        const DoseLogRow row = r.only();
        QCOMPARE(row.NOTE.size(), plans::kMostNote);
        QCOMPARE(row.ITEMNAME.size(), plans::kMostItemName);
        r.minuteTicksUntil(at(2, 8, 10));
        QCOMPARE(r.popups.shownAt.size(), 1);
        QCOMPARE(r.only().STATE, plans::Answer::Raised);
    }

    // The log is history: a plan or a medicine removed keeps its rows; the profile removed takes
    // them along.
    void rowsOutliveTheirPlanButNotTheirProfile() {
        Household h;
        Run r(h.box.dataDir(), at(2, 7, 59));
        r.tickAt(at(2, 8, 0, 1));
        QVERIFY(r.log->answer(r.only().LOGID, plans::Answer::Taken, at(2, 8, 1)));
        data::removePlan(r.ctx.db, h.plan);
        r.ctx.db.run(QStringLiteral("DELETE FROM medicine"));
        r.ctx.NotifsLoaded = false;
        r.tickAt(at(3, 12));
        QCOMPARE(r.only().ITEMNAME, QStringLiteral("Amoxicillin"));
        QCOMPARE(r.only().STATE, plans::Answer::Taken);
        data::removeProfile(r.ctx.db, 1);
        QVERIFY(r.rows().isEmpty());
        QCOMPARE(test::count(r.ctx.db, QStringLiteral("doselog")), 0);
    }

    // 24 pills, one a dose, two doses a day: twelve days. Five left warn with a week's warning.
    void pillsOnHandLastSoManyDays() {
        Household h;
        h.count(24, 1);
        {
            Run r(h.box.dataDir(), at(1, 12));
            NewPlan evening;
            evening.medicine = h.medicine;
            evening.start = at(2, 20);
            evening.repeat = QStringLiteral("D");
            test::addPlan(r.ctx.db, evening);
            const auto c = plans::pillCount(r.ctx.db, 1, h.medicine);
            QVERIFY(c);
            QCOMPARE(c->perDay, 2.0);
            QCOMPARE(plans::onHandText(*c), QStringLiteral("24 (12 days)"));
            QVERIFY(!c->low());
        }
        h.count(5, 1);
        Run r(h.box.dataDir(), at(1, 12));
        const auto c = plans::pillCount(r.ctx.db, 1, h.medicine);
        QVERIFY(c->low());
        QCOMPARE(refillText(QStringLiteral("Amoxicillin"), QStringLiteral("Alice Tester"), *c),
                 QStringLiteral("Amoxicillin for Alice Tester: 5 left, about 2 days. Time to refill."));
        // Without a repeating dosing the count only warns when a dose no longer fits.
        const plans::PillCount once{1, 2, 7, 0};
        QVERIFY(once.low());
        QCOMPARE(plans::onHandText(once), QStringLiteral("1"));
    }

    void typedPillBoxesAreWholeNumbersInRange() {
        using plans::checkPillBoxes;
        QCOMPARE(checkPillBoxes("", "1", "7"), std::nullopt);
        QCOMPARE(checkPillBoxes(" 24 ", "2", "0"), std::nullopt);
        QCOMPARE(checkPillBoxes("twelve", "1", "7"), QStringLiteral("Pills on hand must be a whole number."));
        QCOMPARE(checkPillBoxes("-1", "1", "7"), QStringLiteral("Pills on hand must be between 0 and 100000."));
        QCOMPARE(checkPillBoxes("99999999999999999999", "1", "7"),
                 QStringLiteral("Pills on hand must be a whole number."));
        QCOMPARE(checkPillBoxes("2.5", "1", "7"), QStringLiteral("Pills on hand must be a whole number."));
        QCOMPARE(checkPillBoxes("", "0", "7"), QStringLiteral("Pills per dose must be between 1 and 100."));
        QCOMPARE(checkPillBoxes("", "x", "7"), QStringLiteral("Pills per dose must be a whole number."));
        QCOMPARE(checkPillBoxes("10", "1", "1000"),
                 QStringLiteral("The days of warning must be between 0 and 365."));
    }
};

QTEST_GUILESS_MAIN(TestAnswers)
#include "test_answers.moc"
