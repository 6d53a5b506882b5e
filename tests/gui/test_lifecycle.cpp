// The window's life: closing to the notification area, exit, hidden start, end of session.
#include "support/guifixture.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMessageBox>
#include <QSystemTrayIcon>
#include <QtTest>

using namespace vantrel;
using test::MainWindowFixture;

namespace {
// Fills a default Settings from the store that reloadStore returns, so each check reads what the
// window wrote out, not the copy it holds in memory.
Settings storedSettings(MainWindowFixture& f) {
    Settings s;
    LoadSettings(s, f.reloadStore());
    return s;
}
} // namespace

// Each slot builds its own MainWindowFixture, so every test starts from its own window, store and
// settings file.
class TestLifecycle : public QObject {
    Q_OBJECT
private slots:
    // Sets a layout and two calendar choices, then closes through File, Close: the window only
    // hides, with the store open and the reminder timer running, and the layout is saved. It then
    // checks the ways back from the notification area.
    void closingHidesTheWindowAndSavesTheLayout() {
        MainWindowFixture f;
        f.window->startShown(true);
        f.window->setGeometry(33, 44, 640, 520);
        // Shows the calendar page, item 2, so that the precision and day buttons are on screen for
        // the clicks.
        f.window->dxSideBar1ItemClick(2);
        QTest::mouseClick(f.find<QWidget>("rbprec60"), Qt::LeftButton);
        QTest::mouseClick(f.find<QWidget>("rb3days"), Qt::LeftButton);
        // Waits until the window system reports the set geometry, because closing saves whatever
        // geometry() holds at that moment.
        QTRY_COMPARE(f.window->geometry(), QRect(33, 44, 640, 520));
        f.find<QAction>("Exit1")->trigger(); // File, Close
        QVERIFY(!f.window->isVisible());
        // startShown(true) leaves ShowCount at 0, and hiding to the notification area does not
        // change it.
        QCOMPARE(f.ctx.ShowCount, 0);
        QVERIFY(f.ctx.db.isOpen());
        QVERIFY(f.window->notiftimer()->isActive());
        const Settings s = storedSettings(f);
        QCOMPARE(s.Width, 640);
        QCOMPARE(s.Height, 520);
        QCOMPARE(s.Left, 33);
        QCOMPARE(s.Top, 44);
        // Status 0 is stored for a window that is not maximised; the maximised test expects 1.
        QCOMPARE(s.Status, 0);
        QCOMPARE(s.precision, 60);
        QCOMPARE(s.dayview, 3);
        // The stored side bar width is Panel1's width at the time of closing, not a fixed value.
        QCOMPARE(s.sbwidth, f.find<QWidget>("Panel1")->width());
        // The medicines page was never shown: its stored heights stay as they were.
        QCOMPARE(s.medpan1h, 120);

        // Back from the notification area, and closed again.
        f.window->IconTray(QSystemTrayIcon::Trigger); // a single click does nothing
        // After a single click the window is still hidden; only the DoubleClick below brings it
        // back.
        QVERIFY(!f.window->isVisible());
        f.window->IconTray(QSystemTrayIcon::DoubleClick);
        QVERIFY(f.window->isVisible());
        // The first return from the notification area raises ShowCount from 0 to 1.
        QCOMPARE(f.ctx.ShowCount, 1);
        // A second close hides the window again instead of ending the program.
        f.window->close();
        QVERIFY(!f.window->isVisible());
        f.find<QAction>("ViewAlarmWindow1")->trigger();
        QVERIFY(f.window->isVisible());
        // The view action also restores the window, but ShowCount stays at 1 after this second
        // return.
        QCOMPARE(f.ctx.ShowCount, 1);
    }

    // The tray icon's tip and menu must be exactly these. Separators are skipped, so moving one
    // does not change the compared list.
    void theIconCarriesItsTipAndMenu() {
        MainWindowFixture f;
        QCOMPARE(f.window->trayIcon()->toolTip(), QStringLiteral("Vantrel Planner"));
        QStringList items;
        for (QAction* a : f.window->trayIcon()->contextMenu()->actions())
            if (!a->isSeparator()) items << a->text();
        // "Dismiss All Reminders" came with the answered reminders, "Sync Now" with the calendar sync,
        // "Log a Dose..." with doses taken as needed.
        QCOMPARE(items, QStringList({"&View Vantrel Planner Window", "Dismiss All Reminders", "&Sync Now",
                                     "&Log a Dose...", "E&xit Vantrel Planner"}));
    }

    // Starts from a stored 610 by 480. After maximising and closing, Status is 1 but the width and
    // height stay 610 by 480, not the maximised size.
    void aMaximisedWindowStoresStatusAndKeepsItsSize() {
        MainWindowFixture f([](Settings& s) {
            s.Width = 610;
            s.Height = 480;
        });
        f.window->startShown(true);
        f.window->showMaximized();
        // Maximising goes through the window system, so the check retries until it has happened.
        QTRY_VERIFY(f.window->isMaximized());
        f.window->close();
        const Settings s = storedSettings(f);
        QCOMPARE(s.Status, 1);
        QCOMPARE(s.Width, 610);
        QCOMPARE(s.Height, 480);
    }

    // With a tray, the second exit item is hidden. Without one, it shows in File with the exit
    // text, and triggering it ends the program: ExitRequested is set, the window hides and the
    // store closes.
    void withoutANotificationAreaTheFileMenuEndsTheProgram() {
        {
            MainWindowFixture withTray;
            QVERIFY(!withTray.find<QAction>("ExitVantrelPlanner2")->isVisible());
        }
        // trayAvailable is cleared in the setup callback, before the checks on the File menu.
        MainWindowFixture f({}, [](MainWindowFixture& g) { g.ctx.hooks.trayAvailable = false; });
        auto* exit = f.find<QAction>("ExitVantrelPlanner2");
        QVERIFY(exit->isVisible());
        QCOMPARE(exit->text(), QStringLiteral("E&xit Vantrel Planner"));
        QVERIFY(f.find<QMenu>("File1")->actions().contains(exit));
        f.window->startShown(true);
        exit->trigger();
        QVERIFY(f.ctx.ExitRequested);
        QVERIFY(!f.window->isVisible());
        QVERIFY(!f.ctx.db.isOpen());
    }

    // A folder named "temp" that the program did not make is left alone; the program uses a
    // folder of its own beside it, private and emptied at start and exit.
    void aTempFolderOfSomeoneElseIsLeftAlone() {
        // The foreign temp folder and its file are made in the setup callback, so the check below
        // sees that starting the program leaves them untouched.
        MainWindowFixture f({}, [](MainWindowFixture& g) {
            QDir().mkpath(g.box.dataDir() + "/temp");
            test::writeAll(g.box.dataDir() + "/temp/their.txt", "keep me");
        });
        QCOMPARE(test::readAll(f.box.dataDir() + "/temp/their.txt"), QByteArray("keep me"));
        // The program's temporary folder is a different path from the foreign "temp" folder.
        QVERIFY(f.ctx.tempDir() != f.box.dataDir() + "/temp");
        QVERIFY(QFileInfo(f.ctx.tempDir()).isDir());
        // 0x0077 covers the group and other bits of QFileDevice::Permissions; none of them may be
        // set, so only the owner has access.
        QCOMPARE(QFileInfo(f.ctx.tempDir()).permissions() & 0x0077, QFileDevice::Permissions());
        // A scratch file is put in the program's folder so that the emptying at exit can be seen.
        test::writeAll(f.ctx.tempDir() + "/scratch.tmp", "x");
        f.window->startShown(true);
        f.find<QAction>("ExitVantrelPlanner1")->trigger();
        // Only files are listed: exit must leave no file in the program's temporary folder.
        QVERIFY(QDir(f.ctx.tempDir()).entryList(QDir::Files).isEmpty());
        QCOMPARE(test::readAll(f.box.dataDir() + "/temp/their.txt"), QByteArray("keep me"));
    }

    // trayAvailable is changed after construction, and close still honours it. Without a
    // notification area, closing minimises the window; it stays visible and does not hide.
    void withoutANotificationAreaClosingMinimises() {
        MainWindowFixture f;
        f.ctx.hooks.trayAvailable = false;
        f.window->startShown(true);
        f.window->close();
        QVERIFY(f.window->isVisible());
        QTRY_VERIFY(f.window->isMinimized());
    }

    // Exit from a hidden start: ExitRequested is set, the store is closed, the reminder timer
    // stops and the tray icon goes away. The temporary folder is emptied and the settings file
    // exists.
    void exitSavesClosesTheStoreAndEmptiesTheTempFolder() {
        MainWindowFixture f;
        f.window->startShown(false); // hidden, as at logon
        test::writeAll(f.ctx.tempDir() + "/scratch.tmp", "x");
        f.find<QAction>("ExitVantrelPlanner1")->trigger();
        QVERIFY(f.ctx.ExitRequested);
        QVERIFY(!f.ctx.db.isOpen());
        QVERIFY(!f.window->notiftimer()->isActive());
        QVERIFY(!f.window->trayIcon()->isVisible());
        QVERIFY(QDir(f.ctx.tempDir()).entryList(QDir::Files).isEmpty());
        QVERIFY(QFile::exists(f.box.settingsFile()));
    }

    // Before startShown, MainShown is false. A hidden start leaves the window invisible with
    // ShowCount 0.
    void aHiddenStartShowsNothingAndCountsZero() {
        MainWindowFixture f;
        QVERIFY(!f.ctx.MainShown);
        f.window->startShown(false);
        QCOMPARE(f.ctx.ShowCount, 0);
        QVERIFY(!f.window->isVisible());
        // MainShown turning true while the window stays invisible is what marks the off-screen
        // show.
        QTRY_VERIFY(f.ctx.MainShown); // the hidden-start timer showed it off-screen once
        QVERIFY(!f.window->isVisible());
        // A hidden start places the window at 50, 50.
        QCOMPARE(f.window->geometry().topLeft(), QPoint(50, 50));
        // The view action makes the first real show, so ShowCount becomes 1.
        f.window->ViewAlarmWindow1Click();
        QVERIFY(f.window->isVisible());
        QCOMPARE(f.ctx.ShowCount, 1);
        // Saved where it was restored: the window does not creep from start to start.
        f.window->close();
        const Settings s = storedSettings(f);
        // The stored rectangle is the one the window was restored to, so starting and exiting
        // without a move leaves it unchanged.
        QCOMPARE(QRect(s.Left, s.Top, s.Width, s.Height), QRect(50, 50, 600, 680));
    }

    // The end of the session works like an exit: the window hides, both flags are set, the store
    // closes, the timer stops, and the new width 650 is saved. A cancelled end then reverses all
    // of it.
    void theEndOfTheSessionSavesAndClosesAndACancelReopens() {
        MainWindowFixture f;
        f.window->startShown(true);
        f.window->resize(650, 500);
        f.window->sessionEnding(false);
        QVERIFY(!f.window->isVisible());
        QVERIFY(f.ctx.SessionEnding);
        QVERIFY(f.ctx.ExitRequested);
        QVERIFY(!f.ctx.db.isOpen());
        QVERIFY(!f.window->notiftimer()->isActive());
        QCOMPARE(storedSettings(f).Width, 650);

        // Clears both flags, reopens the store, restarts the timer and makes the patient cursor
        // tbpatient active again.
        f.window->resumeAfterCancelledSessionEnd();
        QVERIFY(!f.ctx.SessionEnding);
        QVERIFY(!f.ctx.ExitRequested);
        QVERIFY(f.ctx.db.isOpen());
        QVERIFY(f.window->notiftimer()->isActive());
        QVERIFY(f.window->cursors().tbpatient.active());
    }

    // When saving the settings fails, close keeps the window visible and shows exactly one
    // message.
    void aSettingsFileThatCannotBeWrittenKeepsTheWindowOpen() {
        MainWindowFixture f;
        f.window->startShown(true);
        // A folder where the file should be makes every save fail.
        QFile::remove(f.box.settingsFile());
        // Putting a directory at the settings file's path makes every save fail.
        QDir().mkpath(f.box.settingsFile());
        f.window->close();
        QVERIFY(f.window->isVisible());
        QCOMPARE(Messages::shown().size(), 1);
        // Removes the directory that stood in for the settings file.
        QDir(f.box.settingsFile()).removeRecursively();
    }

    // Exiting when the settings cannot be written: the error once, then the choice to exit anyway.
    void exitWithSettingsThatCannotBeWrittenAsksBeforeItGoes() {
        MainWindowFixture f;
        f.window->startShown(true);
        QFile::remove(f.box.settingsFile());
        QDir().mkpath(f.box.settingsFile());
        // Answers are queued in order: Ok for the error, then No for the question that follows.
        Messages::setNextAnswer(QMessageBox::Ok);
        Messages::setNextAnswer(QMessageBox::No);
        f.find<QAction>("ExitVantrelPlanner1")->trigger();
        // Two messages: the save error first, then the question, which is at index 1.
        QCOMPARE(Messages::shown().size(), 2);
        QCOMPARE(Messages::shown()[1],
                 QStringLiteral("The settings could not be saved. Exit Vantrel Planner anyway?"));
        // Answering No keeps the program running: the window stays visible, the store stays open
        // and no exit is requested.
        QVERIFY(f.window->isVisible());
        QVERIFY(f.ctx.db.isOpen());
        QVERIFY(!f.ctx.ExitRequested);
        Messages::setNextAnswer(QMessageBox::Ok);
        Messages::setNextAnswer(QMessageBox::Yes);
        f.find<QAction>("ExitVantrelPlanner1")->trigger();
        // The second attempt adds the same two messages, four in all. This time Yes lets the exit
        // go ahead.
        QCOMPARE(Messages::shown().size(), 4);
        QVERIFY(!f.window->isVisible());
        QVERIFY(!f.ctx.db.isOpen());
        QDir(f.box.settingsFile()).removeRecursively();
    }
};

// QTEST_MAIN creates the application object and runs each private slot in turn.
QTEST_MAIN(TestLifecycle)
#include "test_lifecycle.moc"
