/*
 * Tests the main window as MainWindowFixture builds it: the pages and navigation, menus and keys,
 * colour schemes, stored layout and options, links, about box and help. Each slot makes its own
 * fixture. The optional first callback edits the Settings the window starts with; the second runs
 * on the fixture itself, for example to seed the database or remove the settings file. Some tests
 * also pass profile names, a page-fill mode and whether the tables open at once. Widgets are found
 * by object name, state is read from the fixture's ctx, and saved values are read back with
 * LoadSettings. Messages::shown() lists the messages shown, so tests count them.
 */
#include "app/additionaloptions.h"
#include "app/helpwindow.h"
#include "app/profilebar.h"
#include "base/version.h"
#include "core/colorschemes.h"
#include "platform/linux/inisettings.h"
#include "records/doctorspage.h"
#include "records/historypage.h"
#include "records/medicinespage.h"
#include "schedule/calendarpage.h"
#include "support/guifixture.h"
#include "support/plans.h"
#include "ui/dialogs.h"
#include "widgets/datagrid.h"
#include "widgets/navbar.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSet>
#include <QSplitter>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>

using namespace vantrel;
using test::MainWindowFixture;

namespace {

// The items a person sees in the menu.
QStringList menuTexts(QMenu* menu) {
    // Hidden actions are dropped. Separators become "-", so an expected list also pins where the
    // separators fall.
    QStringList out;
    for (QAction* a : menu->actions())
        if (a->isVisible()) out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

// Reads the Window role of the widget's palette, the colour that the scheme tests compare.
QColor windowColour(QWidget* w) {
    return w->palette().color(QPalette::Window);
}

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    // After show(), the welcome page, TabSheet4, is current and the profile combo and its button
    // are hidden. The reminder timer runs and ShowCount is 1. The loop checks that each named
    // widget exists, and QVERIFY2 reports any name that is missing.
    void theWindowOpensOnTheWelcomePageWithTheProfileBarHidden() {
        MainWindowFixture f;
        f.window->show();
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Vantrel Planner"));
        auto* pages = f.find<QStackedWidget>("PageControlEx1");
        QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("TabSheet4"));
        QVERIFY(!f.find<QComboBox>("cbPatient")->isVisible());
        QVERIFY(!f.find<QPushButton>("btnAddProfile")->isVisible());
        QVERIFY(f.find<QTextBrowser>("html1")->toPlainText().contains("Welcome to Vantrel Planner"));
        QVERIFY(f.window->notiftimer()->isActive());
        QCOMPARE(f.ctx.ShowCount, 1);
        for (const char* name :
             {"Panel1",           "dxSideBar1",    "Splitter1",        "Panel40",          "Label24",
              "TabSheet1",        "TabSheet2",     "TabSheet3",        "Panel32",          "Panel13",
              "Panel24",          "Panel17",       "ScrollBox1",       "ScrollBox2",       "StatusBar1",
              "MonthCalendar1",   "DBPlanner1",    "DBAdvStringGrid1", "DBAdvStringGrid2", "DBAdvStringGrid3",
              "DBAdvStringGrid4", "btnEditDoctor", "btnEditMedicine"})
            QVERIFY2(f.find<QWidget>(name), name);
    }

    // Navigation items map to pages out of name order: 0 goes to TabSheet3, 1 to TabSheet2, 2 to
    // TabSheet1 and 3 to TabSheet5.
    void navigationSwitchesPagesAndShowsTheProfileBar() {
        MainWindowFixture f;
        f.window->show();
        auto* pages = f.find<QStackedWidget>("PageControlEx1");
        auto* bar = f.find<NavBar>("dxSideBar1");
        QCOMPARE(bar->count(), 4);
        QCOMPARE(bar->item(0)->text(), QStringLiteral("Doctors"));
        QCOMPARE(bar->item(2)->text(), QStringLiteral("Calendar"));
        QCOMPARE(bar->item(3)->text(), QStringLiteral("History"));
        const QStringList expected{"TabSheet3", "TabSheet2", "TabSheet1", "TabSheet5"};
        for (int i = 0; i < 4; ++i) {
            f.window->dxSideBar1ItemClick(i);
            QCOMPARE(pages->currentWidget()->objectName(), expected[i]);
        }
        f.window->dxSideBar1ItemClick(1);
        // An index past the last item is ignored, so TabSheet2 from the click before stays
        // current.
        f.window->dxSideBar1ItemClick(7); // no such item: the page stays
        QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("TabSheet2"));
        // Away from the welcome page the profile combo is visible.
        QVERIFY(f.find<QComboBox>("cbPatient")->isVisible());
        // A mouse click on an item switches the page in the same way as dxSideBar1ItemClick.
        QTest::mouseClick(bar->item(0), Qt::LeftButton);
        QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("TabSheet3"));

        // Going back to the welcome page hides the profile bar again.
        f.find<QAction>("ViewStartupPage1")->trigger();
        QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("TabSheet4"));
        QVERIFY(!f.find<QComboBox>("cbPatient")->isVisible());
    }

    // The program chooses the profile once the window is painted, and makes the pages behind
    // the welcome page when one is first shown: until then no list is read and no calendar is
    // built. They are made once, and a second visit leaves the person's choices alone.
    void thePagesAreMadeWhenFirstShown() {
        // Adds two medicines, each linked by addLink to reference 1. Zinc is added first, so the
        // sorted list shows Aspirin first.
        const auto medicine = [](MainWindowFixture& f) {
            f.seed([](data::Database& db) {
                for (const char* name : {"Zinc", "Aspirin"})
                    test::addLink(db, "mlref", 1, test::addMedicine(db, QString::fromLatin1(name)));
            });
        };
        MainWindowFixture f({}, medicine, {QStringLiteral("Ann")}, TfrmMain::PageFill::AfterFirstPaint);
        QVERIFY(!f.window->pagesFilled());
        // -1 means that no profile has been chosen yet.
        QCOMPARE(f.ctx.CurrentPatientRef, -1);
        // The reminder timer already runs, even though the pages are not filled yet.
        QVERIFY(f.window->notiftimer()->isActive()); // reminders do not wait for the pages
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        // The fill is started by the first paint, so the check retries until it has happened.
        QTRY_VERIFY(f.window->pagesFilled());
        QCOMPARE(f.ctx.CurrentPatientRef, 1);
        // Neither the medicines page nor its grid exists while the welcome page is showing.
        QVERIFY(!f.window->medicinesPage() && !f.find<DataGrid>("DBAdvStringGrid3"));
        QCOMPARE(f.find<QStackedWidget>("PageControlEx1")->currentWidget()->objectName(), QStringLiteral("TabSheet4"));
        QVERIFY(!f.window->calendarPage()); // no calendar built for nobody to see

        f.window->dxSideBar1ItemClick(1);
        auto* medicines = f.find<DataGrid>("DBAdvStringGrid3");
        QVERIFY(medicines && medicines->isVisible());
        // Rows come sorted by name: Aspirin is in row 1 even though it was added second.
        QCOMPARE(medicines->cell(1, 0), QStringLiteral("Aspirin"));
        QCOMPARE(medicines->cell(2, 0), QStringLiteral("Zinc"));
        // After leaving the page and coming back, and after another makePages, row 2 is still
        // selected, so neither rebuilds the list.
        medicines->selectShownRow(2);
        f.window->dxSideBar1ItemClick(0);
        f.window->dxSideBar1ItemClick(1);
        f.window->makePages();
        QCOMPARE(medicines->selectedRow(), 2);
    }

    // A click on a page before the first paint (or in a hidden start) chooses the profile first.
    void aPageIsNeverShownUnfilled() {
        MainWindowFixture f({}, {}, {QStringLiteral("Ann")}, TfrmMain::PageFill::AfterFirstPaint);
        // A page click before the first paint fills the pages first, so the page opens with the
        // first profile already chosen.
        f.window->dxSideBar1ItemClick(1);
        QVERIFY(f.window->pagesFilled());
        QCOMPARE(f.ctx.CurrentPatientRef, 1);
        QCOMPARE(f.find<QComboBox>("cbPatient")->currentText(), QStringLiteral("Ann"));

        // A first run without a profile asks for one after the first paint, pages or none.
        MainWindowFixture first({}, {}, {}, TfrmMain::PageFill::AfterFirstPaint);
        first.window->fillPages();
        QCOMPARE(first.ctx.CurrentPatientRef, -1);
        QVERIFY(first.window->profileBar()->timerConfig()->isActive());
        QVERIFY(!first.window->calendarPage());
    }

    // The program shows its window before it opens the tables. Until then a click or a key
    // reaches nothing that would need them; once they are open the window works as ever.
    void theWindowTakesNoInputBeforeItsTables() {
        // The final false keeps the tables closed after construction; openStore opens them later.
        MainWindowFixture f({}, {}, {QStringLiteral("Ann")}, TfrmMain::PageFill::AfterFirstPaint, false);
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        QVERIFY(!f.ctx.db.isOpen());
        // The navigation bar's second tool button, index 1, is the medicines item.
        auto* medicines = f.find<NavBar>("dxSideBar1")->findChildren<QToolButton*>().value(1);
        QVERIFY(medicines);
        QTest::mouseClick(medicines, Qt::LeftButton);
        QTest::keyClick(f.window.get(), Qt::Key_F, Qt::AltModifier);
        // Gives queued events time to run, so that any effect of the click or key would show.
        QTest::qWait(50);
        QVERIFY(!f.window->medicinesPage());
        QVERIFY(!f.window->pagesFilled()); // the first paint chose no profile without tables
        QCOMPARE(f.ctx.CurrentPatientRef, -1);

        // The window has already been painted, so opening the store now also fills the pages and
        // chooses the profile.
        f.window->openStore();
        QTRY_VERIFY(f.window->pagesFilled()); // painted before: the profile is chosen now
        QCOMPARE(f.ctx.CurrentPatientRef, 1);
        QTest::mouseClick(medicines, Qt::LeftButton);
        QVERIFY(f.window->medicinesPage());
        QCOMPARE(f.find<QStackedWidget>("PageControlEx1")->currentWidget(), f.window->medicinesPage());
    }

    // Each title and item carries its letter, none twice in one menu, so that Alt and the letters
    // reach every item without a mouse.
    void theMenusHoldTheirItemsInOrder() {
        MainWindowFixture f;
        QStringList titles;
        for (QAction* a : f.window->menuBar()->actions())
            titles << a->text();
        QCOMPARE(titles, QStringList({"&File", "&Options", "&Links", "&Help"}));
        QCOMPARE(menuTexts(f.find<QMenu>("File1")),
                 QStringList({"&Export Calendar...", "&Import Calendar...", "-", "&Print Medicine List...",
                              "Save as P&DF...", "-", "&Close"}));
        // "Household Sync..." and "Sync Window..." came with the calendar sync.
        QCOMPARE(menuTexts(f.find<QMenu>("Options1")),
                 QStringList({"Color &Scheme", "&email Settings", "&Household Sync...", "S&ync Window...",
                              "&Caregiver E-mail...", "&Additional Options...", "-", "View &Welcome Page"}));
        QCOMPARE(menuTexts(f.find<QMenu>("ColorScheme1")),
                 QStringList({"Cool &Blue", "&Green/Yellow", "&Pastel", "G&rey"}));
        QCOMPARE(menuTexts(f.find<QMenu>("Links1")),
                 QStringList({"Online &Support...", "Online &Forums...", "-", "&Pembra Software Home Page",
                              "&Vantrel Home Page"}));
        QCOMPARE(menuTexts(f.find<QMenu>("Help1")), QStringList({"&Contents", "-", "&About"}));
        // Collects each title's menu together with its submenus, such as the colour scheme menu,
        // so every menu is checked for letters.
        QList<QMenu*> menus;
        for (QAction* title : f.window->menuBar()->actions())
            menus << title->menu() << title->menu()->findChildren<QMenu*>();
        for (QMenu* menu : std::as_const(menus)) {
            QSet<QChar> letters;
            for (QAction* a : menu->actions()) {
                if (a->isSeparator() || !a->isVisible()) continue;
                // The character after the first '&' is the item's letter. It is lowercased, so 'E'
                // and 'e' count as the same letter.
                const int at = a->text().indexOf('&');
                QVERIFY2(at >= 0, qPrintable(a->text()));
                const QChar letter = a->text().at(at + 1).toLower();
                QVERIFY2(!letters.contains(letter), qPrintable(a->text()));
                letters.insert(letter);
            }
        }
    }

    // F10 and Alt with a title's letter open the menus; Ctrl+1 to Ctrl+4 show the pages.
    void theMenusAndPagesAnswerTheKeyboard() {
        MainWindowFixture f;
        f.window->startShown(true);
        // Waits until the window is active so that the key presses reach it.
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        QTest::keyClick(f.window.get(), Qt::Key_F10);
        QTRY_VERIFY(f.find<QMenu>("File1")->isVisible());
        // Escape is pressed twice, then the check waits until the menu is no longer visible.
        QTest::keyClick(f.find<QMenu>("File1"), Qt::Key_Escape);
        QTest::keyClick(f.find<QMenu>("File1"), Qt::Key_Escape);
        QTRY_VERIFY(!f.find<QMenu>("File1")->isVisible());
        QTest::keyClick(f.window.get(), Qt::Key_H, Qt::AltModifier);
        QTRY_VERIFY(f.find<QMenu>("Help1")->isVisible());
        QTest::keyClick(f.find<QMenu>("Help1"), Qt::Key_Escape);
        QTest::keyClick(f.find<QMenu>("Help1"), Qt::Key_Escape);
        QTRY_VERIFY(!f.find<QMenu>("Help1")->isVisible());
        const auto* pages = f.find<QStackedWidget>("PageControlEx1");
        // The pages are visited out of order, so every press has to change the page; Ctrl+1 shows
        // index 0.
        for (int i : {2, 0, 3, 1}) {
            QTest::keyClick(f.window.get(), static_cast<Qt::Key>(Qt::Key_1 + i), Qt::ControlModifier);
            // The list is rebuilt on each pass, because a page the key press just made would be
            // missing from a list built earlier.
            const QList<QWidget*> shown{f.window->doctorsPage(), f.window->medicinesPage(),
                                        f.window->calendarPage(), f.window->historyPage()};
            QTRY_COMPARE(pages->currentWidget(), shown[i]);
            // The navigation bar's current item follows the keyboard.
            QCOMPARE(f.find<NavBar>("dxSideBar1")->current(), i);
        }
    }

    void everySchemeColoursTheFourteenContainersAndIsSaved() {
        MainWindowFixture f;
        // The list's order is the scheme index, so PastelDefault1 is scheme 0.
        const QStringList items{"PastelDefault1", "CoolBlue1", "GreenYellow1", "PlainGrey1"};
        // Spot values of the table, per scheme: medicine list, dosing list, details.
        const QList<QList<QColor>> spot{
            {QColor(255, 227, 215), QColor(255, 254, 213), QColor(239, 236, 255)},
            {QColor(238, 238, 255), QColor(224, 224, 245), QColor(208, 208, 238)},
            {QColor(221, 242, 220), QColor(255, 248, 191), QColor(221, 242, 220)},
            {QColor(221, 221, 221), QColor(221, 221, 221), QColor(221, 221, 221)}};
        for (int scheme = 0; scheme < 4; ++scheme) {
            f.find<QAction>(items[scheme])->trigger();
            int containers = 0;
            // The fourteen containers by the part of their page they colour.
            const QList<QPair<SchemeRole, QStringList>> groups{
                {SchemeRole::List, {"Panel33", "Panel34", "Panel35", "Panel25", "Panel26", "Panel27"}},
                {SchemeRole::Plans, {"Panel14", "Panel28", "Panel29", "Panel20", "Panel21", "Panel22"}},
                {SchemeRole::Details, {"ScrollBox1", "ScrollBox2"}}};
            for (const auto& [role, names] : groups) {
                // schemeColour returns one packed value; redOf, greenOf and blueOf split it into
                // the channels the QColor compares.
                const std::uint32_t c = schemeColour(role, scheme);
                for (const QString& name : names) {
                    QCOMPARE(windowColour(f.find<QWidget>(name)), QColor(redOf(c), greenOf(c), blueOf(c)));
                    ++containers;
                }
            }
            // All fourteen named containers were compared, six lists, six plans and two details.
            QCOMPARE(containers, 14);
            // Fixed numbers check the table itself, so a changed table entry fails here even
            // though the loop above compares against that same table.
            QCOMPARE(windowColour(f.find<QWidget>("Panel34")), spot[scheme][0]);
            QCOMPARE(windowColour(f.find<QWidget>("Panel20")), spot[scheme][1]);
            // The colour is read from the scroll area's inner widget, not from the area itself.
            QCOMPARE(windowColour(f.find<QScrollArea>("ScrollBox2")->widget()), spot[scheme][2]);
            Settings stored;
            // The choice is saved as soon as it is made, before the window closes.
            LoadSettings(stored, f.reloadStore());
            QCOMPARE(stored.colorscheme, scheme);
            // The menu marks the scheme in use, and only it.
            for (int other = 0; other < 4; ++other)
                QCOMPARE(f.find<QAction>(items[other])->isChecked(), other == scheme);
        }
    }

    void aStoredSchemeOutOfRangeKeepsPastelAndSavesNothing() {
        const auto removeFile = [](MainWindowFixture& f) { QFile::remove(f.box.settingsFile()); };
        {
            // A stored scheme of 7 is out of range. The containers take the Pastel colours, the
            // in-memory setting stays 7, and the settings file, removed before start, is not
            // written again.
            MainWindowFixture f([](Settings& s) { s.colorscheme = 7; }, removeFile);
            QCOMPARE(windowColour(f.find<QWidget>("Panel33")), QColor(255, 227, 215));
            QCOMPARE(f.ctx.settings.colorscheme, 7);
            QVERIFY(!QFile::exists(f.box.settingsFile()));
        }

        // A valid scheme, 1, takes effect, and the settings file is written back at start.
        MainWindowFixture g([](Settings& s) { s.colorscheme = 1; }, removeFile);
        QCOMPARE(windowColour(g.find<QWidget>("Panel25")), QColor(238, 238, 255));
        QVERIFY(QFile::exists(g.box.settingsFile())); // written back at every start
    }

    void theStoredLayoutIsRestored() {
        MainWindowFixture f([](Settings& s) {
            s.Width = 700;
            s.Height = 600;
            s.Left = 20;
            s.Top = 30;
            s.medpan1h = 150;
            s.medpan2h = 90;
            s.docpan1h = 110;
            s.docpan2h = 130;
            s.precision = 60;
            s.dayview = 5;
            s.sbwidth = 120;
        });
        f.window->show();
        // Geometry, calendar precision, visible days and both radio buttons follow the stored
        // values.
        QCOMPARE(f.window->size(), QSize(700, 600));
        QCOMPARE(f.window->calendarPage()->precision(), 60);
        QCOMPARE(f.window->calendarPage()->visibleDays(), 5);
        QVERIFY(f.find<QRadioButton>("rbprec60")->isChecked());
        QVERIFY(f.find<QRadioButton>("rb5days")->isChecked());
        // The side bar width is applied after the window is shown, so the check waits for it.
        QTRY_COMPARE(f.find<QWidget>("Panel1")->width(), 120);
        // The list heights only take effect once their page is shown, so each page is opened
        // before its panels are compared.
        f.window->dxSideBar1ItemClick(1);
        QTRY_COMPARE(f.find<QWidget>("Panel32")->height(), 150);
        QCOMPARE(f.find<QWidget>("Panel13")->height(), 90);
        f.window->dxSideBar1ItemClick(0);
        QTRY_COMPARE(f.find<QWidget>("Panel24")->height(), 110);
        QCOMPARE(f.find<QWidget>("Panel17")->height(), 130);
    }

    // Lists stored as slivers by an earlier run open usable, and a page not shown in a run keeps
    // the heights it had.
    void listHeightsHealAndAPageNotShownKeepsItsHeights() {
        // 23 is a sliver and 5000 is taller than the page. Both must open at a usable height.
        MainWindowFixture f([](Settings& s) {
            s.medpan1h = 23;
            s.medpan2h = 23;
            s.docpan1h = 140;
            s.docpan2h = 5000;
        });
        f.window->show();
        f.window->dxSideBar1ItemClick(1);
        // Both medicine lists grow to at least kMinListBlock.
        QTRY_VERIFY(f.find<QWidget>("Panel32")->height() >= kMinListBlock);
        QVERIFY(f.find<QWidget>("Panel13")->height() >= kMinListBlock);
        // The healed heights leave room for the page's last button, so it is drawn whole inside
        // Panel33.
        QVERIFY(f.find<QPushButton>("BitBtn12")->geometry().bottom() <
                f.find<QWidget>("Panel33")->height()); // the last button shows whole
        f.window->close();
        Settings stored;
        LoadSettings(stored, f.reloadStore());
        QVERIFY(stored.medpan1h >= kMinListBlock);
        // The doctors page was not opened: the lists keep their stored heights, made usable.
        QCOMPARE(stored.docpan1h, 140);
        QCOMPARE(stored.docpan2h, 5000);
        // Once the doctors page is shown, the 5000 list is fitted within the page with at least
        // 100 to spare, and the other list stays at least kMinListBlock.
        f.window->dxSideBar1ItemClick(0);
        f.window->show();
        QTRY_VERIFY(f.find<QWidget>("Panel17")->height() < f.find<QWidget>("TabSheet3")->height() - 100);
        QVERIFY(f.find<QWidget>("Panel24")->height() >= kMinListBlock);
    }

    void unknownCalendarChoicesKeepTheDesignedOnes() {
        // Precision 20 and a 2-day view are not offered choices; the designed 15 and 1 day stay
        // selected.
        MainWindowFixture f([](Settings& s) {
            s.precision = 20;
            s.dayview = 2;
        });
        QVERIFY(f.find<QRadioButton>("rbprec15")->isChecked());
        QVERIFY(f.find<QRadioButton>("rb1day")->isChecked());
        QCOMPARE(f.window->calendarPage()->precision(), 15);
    }

    void aMaximisedLayoutOpensMaximised() {
        // A stored Status of 1 makes a shown start open maximised.
        MainWindowFixture f([](Settings& s) { s.Status = 1; });
        f.window->startShown(true);
        QTRY_VERIFY(f.window->isMaximized());
    }

    void theOptionsDialogEditsFourSettings() {
        MainWindowFixture f;
        // The autostart entry exists from the start, so AutoStart is on by default.
        const QString entry = f.box.configDir() + "/autostart/vantrel-planner.desktop";
        QVERIFY(QFile::exists(entry));
        // Once the program is removed, the desktop finds TryExec missing and starts nothing.
        {
            QFile file(entry);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(file.readAll());
            // Takes the TryExec path from the entry. It must be absolute, and the Exec line must
            // start with the same path followed by a space.
            const QString tryExec =
                QRegularExpression(QStringLiteral("^TryExec=(.*)$"), QRegularExpression::MultilineOption)
                    .match(text)
                    .captured(1);
            QVERIFY(QFileInfo(tryExec).isAbsolute());
            QVERIFY2(text.contains(QStringLiteral("\nExec=") + tryExec + QStringLiteral(" ")),
                     qPrintable(text));
        }
        // whenModal runs the callback once the dialog is open. OK applies the three changed boxes;
        // the US phone box stays as it was.
        test::whenModal<TfrmAdditionalOptions>([](TfrmAdditionalOptions* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Additional Options"));
            QVERIFY(d->findChild<QCheckBox*>("chkAutoStart")->isChecked());
            QVERIFY(!d->findChild<QCheckBox*>("chkUSPhone")->isChecked()); // PhoneFormat 1
            d->findChild<QCheckBox*>("chkAutoStart")->setChecked(false);
            d->findChild<QCheckBox*>("chkDisableNotifs")->setChecked(true);
            d->findChild<QCheckBox*>("chkWake")->setChecked(true);
            QTest::mouseClick(d->findChild<QPushButton*>("btnOK"), Qt::LeftButton);
        });
        f.find<QAction>("AdditionalOptions1")->trigger();
        // Turning AutoStart off deletes the desktop entry as soon as OK is pressed.
        QVERIFY(!QFile::exists(entry)); // gone at once
        Settings stored;
        LoadSettings(stored, f.reloadStore());
        QCOMPARE(stored.AutoStart, false);
        QCOMPARE(stored.DisableNotifs, true);
        // PhoneFormat stays 1 because the US phone box was not touched.
        QCOMPARE(stored.PhoneFormat, 1);
        QCOMPARE(stored.allowwake, true);

        test::whenModal<TfrmAdditionalOptions>([](TfrmAdditionalOptions* d) {
            d->findChild<QCheckBox*>("chkAutoStart")->setChecked(true);
            d->findChild<QCheckBox*>("chkUSPhone")->setChecked(true);
            QTest::mouseClick(d->findChild<QPushButton*>("btnOK"), Qt::LeftButton);
        });
        f.find<QAction>("AdditionalOptions1")->trigger();
        // The window was started on its own data folder: the entry starts it on the same one.
        QVERIFY(test::readAll(entry).contains(QFile::encodeName(f.ctx.ProgramPath) + " --data-dir " +
                                              QFile::encodeName(f.box.dataDir()) + " startup"));
        // Checking the US phone box sets PhoneFormat to 0.
        QCOMPARE(f.ctx.settings.PhoneFormat, 0);

        test::whenModal<TfrmAdditionalOptions>([](TfrmAdditionalOptions* d) {
            d->findChild<QCheckBox*>("chkDisableNotifs")->setChecked(false);
            QTest::mouseClick(d->findChild<QPushButton*>("btnCancel"), Qt::LeftButton);
        });
        // Cancel discards the unchecked box, so DisableNotifs stays true.
        f.find<QAction>("AdditionalOptions1")->trigger();
        QCOMPARE(f.ctx.settings.DisableNotifs, true);
    }

    void theAboutBoxShowsTheVersion() {
        MainWindowFixture f;
        f.window->show();
        bool seen = false;
        // trigger() blocks while the box is modal, so a zero-delay timer does the checks and
        // presses OK from inside that loop.
        QTimer::singleShot(0, [&] {
            QWidget* d = QApplication::activeModalWidget();
            QVERIFY(d);
            QCOMPARE(d->windowTitle(), QStringLiteral("About Vantrel Planner"));
            QVERIFY(d->findChild<QLabel*>("lblVersion")->text().contains(QStringLiteral(VANTREL_VERSION)));
            seen = true;
            QTest::mouseClick(d->findChild<QPushButton*>("btnOK"), Qt::LeftButton);
        });
        f.find<QAction>("About1")->trigger();
        // seen shows that the timer actually found and checked the box.
        QVERIFY(seen);
    }

    void linksOpenTheirPagesInTheBrowser() {
        MainWindowFixture f;
        QStringList opened;
        bool works = true;
        // The opener hook records each target instead of opening it, and reports success or
        // failure through works.
        f.ctx.hooks.desktopOpener = [&](const QString& target) {
            opened << target;
            return works;
        };
        for (const char* item : {"OnlineSupport1", "OnlineForums1", "PembraHomePage1", "VantrelHomePage1"})
            f.find<QAction>(QString::fromLatin1(item))->trigger();
        // Each link item opens its own address constant, in the order the items were triggered.
        QCOMPARE(opened, QStringList({kSupportUrl, kForumsUrl, kMakerUrl, kProductUrl}));
        for (const QString& url : opened)
            QVERIFY(url.startsWith("https://www.pembra.example/"));
        QVERIFY(Messages::shown().isEmpty());
        works = false;
        f.find<QAction>("VantrelHomePage1")->trigger();
        // When opening fails, exactly one message with this text is shown.
        QCOMPARE(Messages::shown(), QStringList({"Error starting player program."}));
        // The e-mail settings open their dialog.
        auto dialog = test::whenModal<QDialog>([](QDialog* d) {
            QCOMPARE(d->objectName(), QStringLiteral("Tfrmemail"));
            d->reject();
        });
        // The e-mail item opens the Tfrmemail dialog, which the callback rejects at once.
        f.find<QAction>("emailSettings1")->trigger();
        QVERIFY(dialog->ran);
        // The dialog adds no message to the one from the failed link.
        QCOMPARE(Messages::shown().size(), 1);
    }

    // The welcome page counts its steps 1 to 4 in order, each with its icon; the help pages
    // say where the prescription number is shown.
    void theWelcomeStepsCountInOrderWithTheirIcons() {
        MainWindowFixture f;
        const QString page = QString::fromUtf8(test::readAll(f.ctx.ProgramDir + "web/index.html"));
        // Captures each step's number and the src of the icon in the next table cell.
        static const QRegularExpression step(
            QStringLiteral("<b>(\\d)\\.</b></td>\\s*<td[^>]*><img src=\"([^\"]+)\""));
        QStringList numbers;
        for (auto it = step.globalMatch(page); it.hasNext();) {
            const auto m = it.next();
            numbers << m.captured(1);
            QVERIFY2(QFile::exists(f.ctx.ProgramDir + "web/" + m.captured(2)), qPrintable(m.captured(2)));
            // The page shows the program's own pixels of the icon, the same as the file holds.
            auto* browser = f.find<QTextBrowser>("html1");
            // What the browser loads for the icon must match the file pixel for pixel. Both images
            // are converted to ARGB32 first, so a difference in storage format alone does not
            // fail.
            const QImage shown = browser->loadResource(QTextDocument::ImageResource, QUrl(m.captured(2))).value<QImage>();
            const QImage file(f.ctx.ProgramDir + "web/" + m.captured(2));
            QVERIFY2(!shown.isNull(), qPrintable(m.captured(2)));
            QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32), file.convertToFormat(QImage::Format_ARGB32));
        }
        QCOMPARE(numbers, QStringList({"1", "2", "3", "4"}));
        const QString help = QString::fromUtf8(test::readAll(f.ctx.ProgramDir + "help/medicines.html"));
        // The medicines help page must not contain this phrase.
        QVERIFY(!help.contains("details and prescription number"));
        QVERIFY(f.find<QTextBrowser>("html1")->toPlainText().contains("Create a profile for each person."));
    }

    // The help's contents reach a page for every part a person meets, each page is there, and
    // none describes a control the program does not have.
    void theHelpCoversWhatThePersonMeets() {
        MainWindowFixture f;
        const QString dir = f.ctx.ProgramDir + "help/";
        const QString index = QString::fromUtf8(test::readAll(dir + "index.html"));
        // Only lowercase page names ending in .html count as help pages. Each linked page must
        // exist, and all are joined for the topic search.
        const QRegularExpression link(QStringLiteral("href=\"([a-z]+\\.html)\""));
        QString all;
        for (const auto& m : link.globalMatch(index)) {
            QVERIFY2(QFile::exists(dir + m.captured(1)), qPrintable(m.captured(1)));
            all += QString::fromUtf8(test::readAll(dir + m.captured(1)));
        }
        // Every topic must appear somewhere in the pages reachable from the contents, not in any
        // one page.
        for (const char* topic : {"History", "Taken", "Skip", "Snooze", "Remind again", "Missed Reminders",
                                  "Desktop notifications", "Export Calendar", "Import Calendar",
                                  "Print Medicine List", "Save as PDF", "Pills on Hand", "Dismiss All Reminders"})
            QVERIFY2(all.contains(QString::fromLatin1(topic)), topic);
        QVERIFY(!all.contains(QStringLiteral("<i>Stop</i> silences"))); // the stop button is a square
    }

    // Help opens in a window of the program, with no browser at all.
    void helpOpensInItsOwnWindowWithBackForwardAndContents() {
        MainWindowFixture f;
        // The opener reports failure. No message appears, because help does not use the browser.
        f.ctx.hooks.desktopOpener = [](const QString&) { return false; };
        f.find<QAction>("Contents1")->trigger();
        QVERIFY(Messages::shown().isEmpty());
        auto* help = f.find<TfrmHelp>("TfrmHelp");
        QVERIFY(help);
        QVERIFY(help->isVisible());
        QTextBrowser* b = help->browser();
        QVERIFY(b->source().toLocalFile().endsWith("/help/index.html"));
        QVERIFY(QFile::exists(b->source().toLocalFile())); // the build puts the pages next to the program
        QCOMPARE(help->windowTitle(), QStringLiteral("Vantrel Planner Help"));
        auto* back = help->findChild<QPushButton*>("btnHelpBack");
        auto* forward = help->findChild<QPushButton*>("btnHelpForward");
        // Back is disabled on the first page and enabled after one step. A relative source is
        // resolved against the help folder.
        QVERIFY(!back->isEnabled());
        b->setSource(QUrl(QStringLiteral("medicines.html")));
        QVERIFY(b->source().toString().endsWith("medicines.html"));
        QVERIFY(back->isEnabled());
        QTest::mouseClick(back, Qt::LeftButton);
        QVERIFY(b->source().toLocalFile().endsWith("/help/index.html"));
        QVERIFY(forward->isEnabled());
        QTest::mouseClick(forward, Qt::LeftButton);
        QTest::mouseClick(help->findChild<QPushButton*>("btnHelpContents"), Qt::LeftButton);
        QVERIFY(b->source().toLocalFile().endsWith("/help/index.html"));
        // Asked again, the same window comes forward.
        f.find<QAction>("Contents1")->trigger();
        QCOMPARE(f.window->findChildren<TfrmHelp*>().size(), 1);
        help->close();
    }

    void aStoredAutoStartOfZeroDeletesTheEntry() {
        // A stored AutoStart of false removes the desktop entry while the window starts.
        MainWindowFixture f([](Settings& s) { s.AutoStart = false; });
        QVERIFY(!QFile::exists(f.box.configDir() + "/autostart/vantrel-planner.desktop"));
    }
};

// QTEST_MAIN creates the application object and runs each private slot in turn.
QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
