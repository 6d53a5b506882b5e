// The pop-up window of a due reminder, and the main window raising it.
#include "core/datetime.h"
#include "data/schema.h"
#include "notify/activenotif.h"
#include "notify/dosegroup.h"
#include "support/guifixture.h"
#include "support/plans.h"

#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

using namespace vantrel;
using test::MainWindowFixture;

namespace {

// Records each file it is asked to play and produces no sound. Its counters are static so that a
// test can read them after the window that owned an instance has destroyed it. init resets created
// and played before each slot.
class FakePlayer : public platform::AudioPlayer {
public:
    static inline int created = 0;
    static inline QStringList played;
    // last points at the most recently created player and is cleared by that player's destructor,
    // which lets a test see whether a window freed its sound.
    static inline FakePlayer* last = nullptr;
    static inline bool failNext = false;
    bool isPlaying = false;

    FakePlayer() {
        ++created;
        last = this;
    }
    ~FakePlayer() override {
        if (last == this) last = nullptr;
    }
    void play(const std::string& file) override {
        played << QString::fromStdString(file);
        // failNext makes exactly the next play call report an error through onError and leave
        // isPlaying false; it is then reset, so later plays succeed.
        if (failNext) {
            failNext = false;
            onError("Cannot open the file.");
            return;
        }
        isPlaying = true;
    }
    void stop() override {
        // onFinished fires only when a playing sound is stopped, so stopping twice, or after a
        // failed play, notifies nothing.
        if (!isPlaying) return;
        isPlaying = false;
        if (onFinished) onFinished();
    }
    bool playing() const override { return isPlaying; }
    void finish() { stop(); }
};

// Builds a time on the fixed test day, with milliseconds added as a fraction of a day: at(9, 45,
// 0, 400) is 400 / 86400000 of a day past 9:45.
double at(int h, int m, int s = 0, int ms = 0) {
    return dt::encode(2026, 1, 5, h, m, s) + ms / 86400000.0;
}

// An appointment reminder with doctor reference 1 and a lead of before minutes; passing an empty
// text gives a reminder without a message.
test::Popup appointment(double event, int before, const QString& text = QStringLiteral("Bring the X-rays")) {
    test::Popup r;
    r.APPTTYPE = plans::Kind::Appointment;
    r.DRREF = 1;
    r.NOTIFMIN = before;
    r.NOTIFTEXT = text;
    r.eventTime = event;
    return r;
}

QString label(QWidget* w, const char* name) {
    return w->findChild<QLabel*>(name)->text();
}

// A window whose reminders play through the fake player.
struct ReminderFixture : MainWindowFixture {
    ReminderFixture() {
        // Every reminder window opened through this fixture gets a FakePlayer from this factory.
        ctx.hooks.playerFactory = [] { return std::make_unique<FakePlayer>(); };
    }
};

// The reminder table comes back; a dose at 9:05 is raised when it falls due.
void repairAndRaiseADose(ReminderFixture& f) {
    // Recreates the notif table from its schema definition, repairing it for the slots that
    // dropped it.
    f.ctx.db.run(data::tableDef("notif").createSql("notif"));
    test::NewPlan p;
    p.start = at(9, 5);
    test::addPlan(f.ctx.db, p);
    // The first tick builds the reminder list, and the second, one second after the 9:05 dose,
    // raises its window.
    f.window->notiftimerTimer();
    f.clock->setValue(at(9, 5, 1));
    f.window->notiftimerTimer();
    QCOMPARE(f.window->openReminders().size(), 1);
}

} // namespace

class TestReminders : public QObject {
    Q_OBJECT
private slots:
    // Runs before each slot, so play counts start from zero; failNext and last are not reset here.
    void init() {
        FakePlayer::created = 0;
        FakePlayer::played.clear();
    }

    // What the start has to say (a mistyped setting, a step that failed) holds nothing up: no box
    // before the window and the reminder timer run, and after the first tick a box that does not
    // wait, below the reminder windows.
    void startWarningsWaitForTheFirstTickAndHoldNothingUp() {
        MainWindowFixture f({}, [](MainWindowFixture& fx) {
            // The warning is queued during setup, before the window runs, and nothing is shown
            // until the first tick.
            fx.ctx.tellAtStart(QStringLiteral("Invalid data type for 'Width'"));
        });
        QVERIFY(Messages::shown().isEmpty());
        QVERIFY(f.window->notiftimer()->isActive());
        // With answerMessages off, messages open as real boxes instead of being answered by the
        // fixture.
        f.ctx.hooks.answerMessages = false;
        f.window->notiftimerTimer();
        QCOMPARE(Messages::shown(), QStringList({"Invalid data type for 'Width'"}));
        QVERIFY(!QApplication::activeModalWidget());
        QMessageBox* box = nullptr;
        // The box is found among the visible top-level windows, because it is not modal and
        // activeModalWidget does not return it.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible()) box = b;
        QVERIFY(box);
        QCOMPARE(box->windowModality(), Qt::NonModal);
        box->close();
        f.ctx.hooks.answerMessages = true;
        f.window->notiftimerTimer();
        QCOMPARE(Messages::shown().size(), 1); // said once
    }

    // Fifteen plans whose times no rule can use: one message that names them all, not fifteen.
    void plansThatGiveNoReminderAreSaidInOneMessage() {
        MainWindowFixture f;
        f.seed([](data::Database& db) {
            const int med = test::addMedicine(db, QStringLiteral("Aspirin"));
            for (int i = 0; i < 15; ++i) {
                test::NewPlan p;
                p.medicine = med;
                p.start = at(9, 5);
                test::addPlan(db, p);
            }
            // A lead of 100000 minutes on every reminder makes each plan unusable for a reminder.
            db.run(QStringLiteral("UPDATE notif SET NOTIFMIN = 100000"));
        });
        f.window->notiftimerTimer();
        QCOMPARE(Messages::shown().size(), 1);
        QVERIFY2(Messages::shown()[0].startsWith(QStringLiteral("15 plans give no reminder.")),
                 qPrintable(Messages::shown()[0]));
        // Each of the fifteen plans is named once inside the single message.
        QCOMPARE(Messages::shown()[0].count(QStringLiteral("The dosing of Aspirin for Ann")), 15);
        f.clock->setValue(at(9, 5, 1));
        f.window->notiftimerTimer();
        QCOMPARE(Messages::shown().size(), 1); // said once a run
    }

    void anAppointmentCountsDownInWholeMinutes() {
        ReminderFixture f;
        test::addDoctor(f.ctx.db, "Greg", "House");
        // Opened 400 ms after 9:45, the window still reads 15 minutes for the 10:00 appointment.
        f.clock->setValue(at(9, 45, 0, 400));
        auto* w = TfrmActiveNotif::open(f.ctx, test::occurrenceOf(f.ctx.db, appointment(at(10, 0), 15)));
        QCOMPARE(w->windowTitle(), QStringLiteral("Vantrel Notification"));
        QCOMPARE(label(w, "notifname"), QStringLiteral("Notification: Appointment - Dr. Greg House"));
        QCOMPARE(label(w, "notifdelay"), QStringLiteral("Appointment occurs in 15 minutes."));
        QCOMPARE(w->findChild<QPlainTextEdit*>("notifmsg")->toPlainText(),
                 QStringLiteral("Bring the X-rays"));
        // At 9:45:02.400, 14 min 57.6 s remain and the tick shows 14, so partial minutes are
        // dropped.
        f.clock->setValue(at(9, 45, 2, 400));
        w->Timer1Timer();
        QCOMPARE(label(w, "notifdelay"), QStringLiteral("Appointment occurs in 14 minutes."));
        f.clock->setValue(at(9, 45, 0));
        w->Timer1Timer();
        QCOMPARE(label(w, "notifdelay"),
                 QStringLiteral("Appointment occurs in 15 minutes.")); // exactly 15 left
        // At the event time and after it, the countdown label is empty.
        f.clock->setValue(at(10, 0));
        w->Timer1Timer();
        QCOMPARE(label(w, "notifdelay"), QString());
        f.clock->setValue(at(10, 5));
        w->Timer1Timer();
        QCOMPARE(label(w, "notifdelay"), QString());
        w->close();
    }

    void aDoseAtItsOwnTimeShowsNoCountdown() {
        ReminderFixture f;
        const int med = test::addMedicine(f.ctx.db, QStringLiteral("Vitamin D \u00e9"));
        // A dose with no lead time, opened one second after its 8:00 event, shows no countdown,
        // even after a tick.
        f.clock->setValue(at(8, 0, 1));
        test::Popup r;
        r.APPTTYPE = plans::Kind::Dose;
        r.MEDREF = med;
        r.NOTIFMIN = 0;
        r.NOTIFTEXT = "With water";
        r.eventTime = at(8, 0);
        auto* w = TfrmActiveNotif::open(f.ctx, test::occurrenceOf(f.ctx.db, r));
        QCOMPARE(label(w, "notifname"), QStringLiteral("Notification: Medicine - Vitamin D \u00e9"));
        QCOMPARE(label(w, "notifdelay"), QString());
        w->Timer1Timer();
        QCOMPARE(label(w, "notifdelay"), QString());
        r.MEDREF = 999; // no such medicine: the name stays empty
        r.NOTIFMIN = 5;
        // With 4 min 29 s left, opening shows 5 minutes, and the first tick, with the clock
        // unchanged, shows 4.
        r.eventTime = at(8, 4, 30);
        auto* v = TfrmActiveNotif::open(f.ctx, test::occurrenceOf(f.ctx.db, r));
        QCOMPARE(label(v, "notifname"), QStringLiteral("Notification: Medicine - "));
        QCOMPARE(label(v, "notifdelay"), QStringLiteral("Dose occurs in 5 minutes."));
        v->Timer1Timer();
        QCOMPARE(label(v, "notifdelay"), QStringLiteral("Dose occurs in 4 minutes."));
        w->close();
        v->close();
    }

    void anEmptyMessageMakesAShorterWindowAtTheSameTop() {
        ReminderFixture f;
        f.clock->setValue(at(9, 0));
        auto* full = TfrmActiveNotif::open(f.ctx, test::occurrenceOf(f.ctx.db, appointment(at(10, 0), 5)));
        auto* empty =
            TfrmActiveNotif::open(f.ctx, test::occurrenceOf(f.ctx.db, appointment(at(10, 0), 5, QString())));
        // The full window has the standard client height; without a message the text box is hidden
        // and the window is 118 px high while keeping its top.
        QCOMPARE(full->height(), TfrmActiveNotif::kClientHeight);
        QCOMPARE(empty->height(), 118);
        QCOMPARE(empty->frameGeometry().top(), full->frameGeometry().top());
        QVERIFY(empty->frameGeometry().bottom() < full->frameGeometry().bottom());
        // The full window sits 10 px from the left, and its frame ends 50 px above the screen's
        // bottom; bottom() + 1 is the first row below the frame.
        QCOMPARE(full->frameGeometry().left(), 10);
        const int screenHeight = QGuiApplication::primaryScreen()->geometry().height();
        QCOMPARE(full->frameGeometry().bottom() + 1, screenHeight - 50);
        QVERIFY(empty->findChild<QPushButton*>("BitBtn1")->isVisible());
        QVERIFY(!empty->findChild<QPlainTextEdit*>("notifmsg")->isVisible());
        full->close();
        empty->close();
    }

    void theSoundStartsOnceAtTheFirstTickAndStopsWithTheWindow() {
        ReminderFixture f;
        f.clock->setValue(at(9, 0));
        test::Popup r = appointment(at(9, 10), 10);
        r.PLAYAUDIO = true;
        r.AUDIOFILE = "/sounds/chime with blanks.wav";
        auto* w = TfrmActiveNotif::open(f.ctx, test::occurrenceOf(f.ctx.db, r));
        // The player widget is visible as soon as the window opens, before any player exists.
        auto* player = w->findChild<QWidget*>("MediaPlayer2");
        QVERIFY(player->isVisible());
        QCOMPARE(FakePlayer::created, 0); // not before the first tick
        // Two ticks play the file only once.
        w->Timer1Timer();
        w->Timer1Timer();
        QCOMPARE(FakePlayer::played, QStringList({"/sounds/chime with blanks.wav"}));
        QVERIFY(w->findChild<QPushButton*>("btnStop")->isEnabled());
        QTest::mouseClick(w->findChild<QPushButton*>("btnStop"), Qt::LeftButton);
        QVERIFY(!FakePlayer::last->isPlaying);
        QVERIFY(!player->isVisible()); // hidden when stopped

        auto* v = TfrmActiveNotif::open(f.ctx, test::occurrenceOf(f.ctx.db, r));
        v->Timer1Timer();
        // last now points at the second window's player, which is destroyed together with that
        // window.
        FakePlayer* sound = FakePlayer::last;
        QVERIFY(sound->isPlaying);
        // The QPointer becomes null when the window is deleted, and QTRY spins the event loop
        // until that happens.
        QPointer<TfrmActiveNotif> guard(v);
        QTest::mouseClick(v->findChild<QPushButton*>("BitBtn1"), Qt::LeftButton);
        QTRY_VERIFY(guard.isNull()); // the window frees itself, and its sound with it
        QVERIFY(FakePlayer::last == nullptr);
        w->close();
    }

    // Doses due together sound once, for all of them; a sound that cannot play is said.
    void aGroupOfDosesSoundsOnceAndSaysASoundThatCannotPlay() {
        ReminderFixture f;
        f.clock->setValue(at(9, 0));
        QList<ReminderOccurrence> doses;
        for (const char* name : {"Aspirin", "Iron"}) {
            ReminderOccurrence o;
            // APPTID numbers the doses 1 and 2 in list order.
            o.APPTID = static_cast<int>(doses.size()) + 1;
            o.APPTTYPE = plans::Kind::Dose;
            o.itemName = QString::fromLatin1(name);
            // Both doses fall due at 9:00 and carry the same unplayable sound file.
            o.eventTime = o.due = at(9, 0);
            o.reminder.PLAYAUDIO = true;
            o.reminder.AUDIOFILE = "/no/such.wav";
            doses << o;
        }
        FakePlayer::played.clear();
        FakePlayer::failNext = true;
        Messages::clearShown();
        // Opening the group plays the file once for both doses, without waiting for a tick, and
        // the failure is reported as one message.
        auto* g = TfrmDoseGroup::open(f.ctx, doses);
        QCOMPARE(FakePlayer::played, QStringList({"/no/such.wav"}));
        QCOMPARE(Messages::shown(), QStringList({"Cannot open the file."}));
        g->close();
    }

    void aFileThatCannotBePlayedIsSaidOnceAndTheCountdownGoesOn() {
        ReminderFixture f;
        f.clock->setValue(at(9, 0));
        test::Popup r = appointment(at(9, 10), 10);
        r.PLAYAUDIO = true;
        r.AUDIOFILE = "/no/such.wav";
        // The next play fails, and the failure is reported at the first tick while the countdown
        // goes on: at 9:02 the 9:10 appointment reads 8 minutes.
        FakePlayer::failNext = true;
        auto* w = TfrmActiveNotif::open(f.ctx, test::occurrenceOf(f.ctx.db, r));
        Messages::clearShown();
        f.clock->setValue(at(9, 1));
        w->Timer1Timer();
        f.clock->setValue(at(9, 2));
        w->Timer1Timer();
        QCOMPARE(Messages::shown(), QStringList({"Cannot open the file."}));
        QCOMPARE(label(w, "notifdelay"), QStringLiteral("Appointment occurs in 8 minutes."));
        // Only one player is created, so later ticks do not retry the file.
        QCOMPARE(FakePlayer::created, 1);
        // The window itself says so too, above its buttons.
        QCOMPARE(label(w, "lblSoundProblem"),
                 QStringLiteral("The sound could not be played: Cannot open the file."));
        // The label's bottom lies above the OK button's top, both in window coordinates.
        QVERIFY(w->findChild<QLabel*>("lblSoundProblem")->geometry().bottom() <
                w->findChild<QPushButton*>("BitBtn1")->mapTo(w, QPoint()).y());
        // A later sound that fails in the same run is said in its window only.
        FakePlayer::failNext = true;
        auto* later = TfrmActiveNotif::open(f.ctx, test::occurrenceOf(f.ctx.db, r));
        later->Timer1Timer();
        QCOMPARE(Messages::shown().size(), 1);
        QVERIFY(later->findChild<QLabel*>("lblSoundProblem"));
        later->close();
        w->close();
    }

    void theMainWindowRaisesDueRemindersAsWindows() {
        ReminderFixture f;
        f.clock->setValue(at(9, 0));
        test::addMedicine(f.ctx.db, "Aspirin");
        test::NewPlan p;
        // A dose at 9:30 with a 10-minute lead; the same plan is then reused as a doctor
        // appointment at the same time.
        p.start = at(9, 30);
        p.minutesBefore = 10;
        test::addPlan(f.ctx.db, p);
        // An appointment due with it keeps a window of its own.
        p.type = "D";
        p.doctor = test::addDoctor(f.ctx.db, "Greg", "House");
        test::addPlan(f.ctx.db, p);
        // At 9:00 nothing is due; at 9:20:01 both reminders are due, and each opens a window.
        f.window->notiftimerTimer();
        QVERIFY(f.window->openReminders().isEmpty());
        f.clock->setValue(at(9, 20, 1));
        f.window->notiftimerTimer();
        const auto open = f.window->openReminders();
        QCOMPARE(open.size(), 2);
        // Together, they stand a title bar apart, up and to the right: none hides another.
        const QPoint apart = open[1]->pos() - open[0]->pos();
        QVERIFY(apart.x() > 0);
        // Equal and opposite offsets mean that the later window is moved right by some amount and
        // up by the same amount.
        QCOMPARE(apart.y(), -apart.x());
        // The doses of a tick come after its appointments (they wait for the tick's end, to come
        // together).
        QCOMPARE(label(open[0], "notifdelay"), QStringLiteral("Appointment occurs in 10 minutes."));
        QCOMPARE(label(open[1], "notifdelay"), QStringLiteral("Dose occurs in 10 minutes."));
        QVERIFY(open[0]->isVisible());
        // The reminder timer keeps running while the windows are open.
        QVERIFY(f.window->notiftimer()->isActive());
        for (auto* w : open)
            w->close();
    }

    void aFailingTickIsShownOnceAndRemindersGoOn() {
        ReminderFixture f;
        f.clock->setValue(at(9, 0));
        test::addMedicine(f.ctx.db, "Aspirin");
        // Dropping the notif table makes every tick fail.
        f.ctx.db.run("DROP TABLE notif.notif");
        Messages::clearShown();
        f.window->notiftimerTimer();
        f.window->notiftimerTimer();
        f.window->notiftimerTimer();
        // Three failing ticks raise one message, and the timer stays active for the repair below.
        QCOMPARE(Messages::shown().size(), 1);
        QVERIFY(f.window->notiftimer()->isActive());
        // Repaired: the next tick rebuilds and reminds as usual.
        repairAndRaiseADose(f);
        f.window->openReminders()[0]->close();
    }

    // A long name wraps and the window grows downwards from the same top; nothing is cut, and
    // the window carries the program's icon.
    void aLongNameWrapsAndTheWindowGrowsDownwards() {
        ReminderFixture f;
        test::addDoctor(f.ctx.db, "Maximilianus", "Montgomery-Oppenheimer-Vanderbilt");
        f.clock->setValue(at(9, 45));
        auto* shortOne =
            TfrmActiveNotif::open(f.ctx, test::occurrenceOf(f.ctx.db, appointment(at(10, 0), 15, QString())));
        auto* w = TfrmActiveNotif::open(f.ctx, test::occurrenceOf(f.ctx.db, appointment(at(10, 0), 15)));
        auto* name = w->findChild<QLabel*>("notifname");
        const QString whole =
            "Notification: Appointment - Dr. Maximilianus Montgomery-Oppenheimer-Vanderbilt";
        QCOMPARE(name->text(), whole);
        QCOMPARE(name->toolTip(), whole);
        // The name label is at least as tall as its wrapped text needs, so no line is cut.
        QVERIFY(name->height() >= name->heightForWidth(name->width()));
        QVERIFY(w->height() > TfrmActiveNotif::kClientHeight);
        auto* ok = w->findChild<QPushButton*>("BitBtn1");
        // The OK button's bottom edge lies inside the window.
        QVERIFY(ok->mapTo(w, QPoint(0, ok->height())).y() <= w->height());
        // The countdown label starts below the name label.
        QVERIFY(w->findChild<QWidget*>("notifdelay")->y() >= name->geometry().bottom());
        QCOMPARE(w->pos().y(), shortOne->pos().y()); // every reminder window keeps the same top
        QVERIFY(!w->windowIcon().isNull());
        QVERIFY(shortOne->height() < w->height());
        shortOne->close();
        w->close();
    }

    // A reminder window that has grown (a very long name) never reaches under a task bar.
    void aGrownWindowStaysInsideTheAvailableArea() {
        ReminderFixture f;
        // Repeated parts make a name long enough to grow the window more than 40 px beyond its
        // standard client height.
        test::addDoctor(f.ctx.db, QStringLiteral("Maria Theresia ").repeated(6),
                        QStringLiteral("Long Name ").repeated(8));
        f.clock->setValue(at(9, 45));
        auto* w = TfrmActiveNotif::open(f.ctx, test::occurrenceOf(f.ctx.db, appointment(at(10, 0), 15)));
        QVERIFY(w->height() > TfrmActiveNotif::kClientHeight + 40);
        // availableGeometry leaves out task bars; on failure the message prints the frame's
        // position and size.
        const QRect area = w->screen()->availableGeometry();
        QVERIFY2(area.contains(w->frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                   .arg(w->frameGeometry().x())
                                                                   .arg(w->frameGeometry().y())
                                                                   .arg(w->frameGeometry().width())
                                                                   .arg(w->frameGeometry().height())));
        w->close();
    }

    // The error box of a tick does not hold the ticks up: a dose that falls due while it stands
    // open is raised on time, and the box is not shown again.
    void theErrorBoxOfATickDoesNotHoldUpTheReminders() {
        ReminderFixture f;
        f.ctx.hooks.answerMessages = false; // a real box this time
        f.clock->setValue(at(9, 0));
        test::addMedicine(f.ctx.db, "Aspirin");
        f.ctx.db.run("DROP TABLE notif.notif");
        f.window->notiftimerTimer(); // returns although the box stands open
        // The tick's error is shown in a non-modal box named tickError, and the reminder timer
        // keeps running.
        auto* box = f.find<QMessageBox>("tickError");
        QVERIFY(box);
        QVERIFY(box->isVisible());
        QVERIFY(!box->isModal());
        QVERIFY(f.window->notiftimer()->isActive());
        // The repaired table lets the next ticks raise the 9:05 dose while the box is still open,
        // with no second message.
        repairAndRaiseADose(f);
        QVERIFY(box->isVisible());
        QCOMPARE(Messages::shown().size(), 1);
        f.window->openReminders()[0]->close();
        box->close();
    }
};

QTEST_MAIN(TestReminders)
#include "test_reminders.moc"
