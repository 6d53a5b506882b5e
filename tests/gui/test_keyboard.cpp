// A person who uses no mouse: a profile, a medicine and its dosing made, and the dose's reminder
// answered, with the keyboard alone (the letters the windows underline, Tab, Return, Ctrl+2).
#include "app/profiledialogs.h"
#include "core/datetime.h"
#include "notify/activenotif.h"
#include "records/medicinedialog.h"
#include "schedule/dosingwizard.h"
#include "support/guifixture.h"
#include "support/plans.h"
#include "widgets/datagrid.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QPushButton>
#include <QSqlQuery>
#include <QtTest>

using namespace vantrel;
using test::MainWindowFixture;

namespace {

// The key of the letter a caption underlines: "Add &Profile" gives P.
Qt::Key letterKey(const QString& caption) {
    for (int i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&')) continue;
        if (caption[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return static_cast<Qt::Key>(caption[i + 1].toUpper().unicode());
    }
    return Qt::Key_unknown;
}

// Where the keyboard is: the focused control of the active window.
QWidget* keyboard() {
    QWidget* active = QApplication::activeWindow();
    QWidget* focus = active ? active->focusWidget() : nullptr;
    return focus ? focus : active;
}

// A window that opens, or that a closed dialog leaves on top, is where the keyboard goes. A
// desktop's window manager makes it the active window; the test's display has none, so the
// test does what the window manager would.
bool arrive(QWidget* window) {
    if (!QTest::qWaitForWindowExposed(window)) return false;
    QApplication::setActiveWindow(window); // gives the first control the keyboard, as activation does
    return QApplication::activeWindow() == window && window->focusWidget();
}

// Alt and the underlined letter of `button`, pressed where the keyboard is.
void pressLetterOf(QAbstractButton* button) {
    const Qt::Key key = letterKey(button->text());
    QVERIFY2(key != Qt::Key_unknown, qPrintable(button->text() + QStringLiteral(" has no letter")));
    if (QApplication::activeWindow() != button->window()) QVERIFY(arrive(button->window()));
    QTest::keyClick(keyboard(), key, Qt::AltModifier);
}

void type(const QString& text) {
    QTest::keyClicks(keyboard(), text);
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(keyboard(), key, modifiers);
}

QString stateOfTheDose(data::Database& db) {
    QSqlQuery& q = db.run(QStringLiteral("SELECT STATE FROM doselog ORDER BY LOGID DESC LIMIT 1"));
    const QString state = q.next() ? q.value(0).toString() : QString();
    q.finish();
    return state;
}

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT
private slots:
    void aProfileAMedicineADosingAndItsReminderWithoutAMouse() {
        MainWindowFixture f;
        f.window->startShown(true);
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));

        // The medicines page, and a profile of its own for Bea.
        press(Qt::Key_2, Qt::ControlModifier);
        QTRY_VERIFY(f.find<QPushButton>("btnAddProfile")->isVisible());
        auto profile = test::whenModal<TfrmAddProfile>([](TfrmAddProfile* d) {
            QVERIFY(arrive(d));
            type(QStringLiteral("Bea"));
            press(Qt::Key_Return);
        });
        pressLetterOf(f.find<QPushButton>("btnAddProfile"));
        QTRY_VERIFY(profile->ran);
        QTRY_COMPARE(f.find<QComboBox>("cbPatient")->currentText(), QStringLiteral("Bea"));

        // A medicine: its name, then Tab to the prescription number, then Return.
        auto medicine = test::whenModal<TfrmMedicine>([](TfrmMedicine* d) {
            QVERIFY(arrive(d));
            type(QStringLiteral("Aspirin"));
            press(Qt::Key_Tab);
            type(QStringLiteral("RX-5"));
            press(Qt::Key_Return);
        });
        pressLetterOf(f.find<QPushButton>("BitBtn10"));
        QTRY_VERIFY(medicine->ran);
        QTRY_COMPARE(f.find<DataGrid>("DBAdvStringGrid3")->shownRows(), 1);

        // Its dosing, daily at 8:00 AM from today with a window 15 minutes ahead: the wizard's
        // own choices, taken page after page with Return, to Finish.
        auto dosing = test::whenModal<TfrmDosing>([](TfrmDosing* w) {
            QVERIFY(arrive(w));
            for (int page = 0; page < 12 && w->isVisible(); ++page) {
                press(Qt::Key_Return);
                QApplication::processEvents();
            }
        });
        f.find<DataGrid>("DBAdvStringGrid3")->setFocus(Qt::TabFocusReason);
        pressLetterOf(f.find<QPushButton>("btnAddMedicine"));
        QTRY_VERIFY(dosing->ran);
        QTRY_COMPARE(f.find<DataGrid>("DBAdvStringGrid4")->shownRows(), 1);

        // The next morning the reminder comes; Alt and its underlined letter answer it.
        for (const double at : {dt::encode(2026, 1, 6, 7, 44, 50), dt::encode(2026, 1, 6, 7, 45, 1)}) {
            f.clock->setValue(at);
            f.window->notiftimerTimer();
        }
        QTRY_COMPARE(f.window->openReminders().size(), 1);
        TfrmActiveNotif* reminder = f.window->openReminders().first();
        QVERIFY(QTest::qWaitForWindowActive(reminder));
        QCOMPARE(keyboard()->window(), static_cast<QWidget*>(reminder));
        pressLetterOf(reminder->findChild<QPushButton*>("btnTaken"));
        QTRY_COMPARE(stateOfTheDose(f.ctx.db), QStringLiteral("T"));
        QTRY_VERIFY(f.window->openReminders().isEmpty());
    }
};

QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
