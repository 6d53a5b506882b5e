// What a screen reader and a person at the keyboard meet where the windows paint their own
// contents, in the lists, in the boxes of several lines and in the wizards.
#include "core/datetime.h"
#include "notify/activenotif.h"
#include "records/adddoctor.h"
#include "schedule/calendarpage.h"
#include "schedule/dosingwizard.h"
#include "support/guifixture.h"
#include "support/plans.h"
#include "widgets/datagrid.h"
#include "widgets/daysquares.h"
#include "widgets/navbar.h"
#include "widgets/plannergrid.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTimeEdit>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>

using namespace vantrel;
using test::MainWindowFixture;

namespace {

double at(int day, int h, int m = 0) {
    return dt::encode(2026, 1, day, h, m);
}

void household(MainWindowFixture& f) {
    f.seed([](data::Database& db) {
        test::addLink(db, "dlref", 1, test::addDoctor(db, "Anna", "Berger"));
        test::addLink(db, "mlref", 1, test::addMedicine(db, "Aspirin"));
        test::NewPlan dose;
        dose.start = at(1, 8);
        dose.repeat = "D";
        test::addPlan(db, dose);
        test::NewPlan appt;
        appt.type = "D";
        appt.doctor = 1;
        appt.start = at(6, 14, 30);
        test::addPlan(db, appt);
    });
}

QAccessibleInterface* accessible(QObject* o) {
    return QAccessible::queryAccessibleInterface(o);
}

QStringList childNames(QAccessibleInterface* iface) {
    QStringList out;
    for (int i = 0; i < iface->childCount(); ++i)
        out << iface->child(i)->text(QAccessible::Name);
    return out;
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    // The navigation bar is a list of page tabs: each says its page, the page shown is the one
    // selected, and pressing a tab shows its page.
    void theNavigationItemsArePageTabs() {
        MainWindowFixture f({}, household);
        f.window->dxSideBar1ItemClick(1);
        auto* bar = f.find<NavBar>("dxSideBar1");
        QAccessibleInterface* list = accessible(bar);
        QCOMPARE(list->role(), QAccessible::PageTabList);
        QStringList names;
        for (int i = 0; i < bar->count(); ++i) {
            QAccessibleInterface* tab = accessible(bar->item(i));
            QCOMPARE(tab->role(), QAccessible::PageTab);
            QCOMPARE(tab->state().selected, i == 1);
            names << tab->text(QAccessible::Name);
        }
        QCOMPARE(names, QStringList({"Doctors", "Medicines", "Calendar", "History"}));
        accessible(bar->item(2))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(f.find<QStackedWidget>("PageControlEx1")->currentWidget(), f.window->calendarPage());
        QVERIFY(accessible(bar->item(2))->state().selected);
    }

    // Each item of the day planner is a cell named by its time and text; the arrows move among
    // them, Return shows the whole of one, and the planner says the days it shows.
    void thePlannersItemsAreCellsReachedByKeys() {
        MainWindowFixture f({}, household);
        f.window->startShown(true);
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        f.window->dxSideBar1ItemClick(2);
        auto* grid = f.find<PlannerGrid>("DBPlanner1");
        QWidget* canvas = grid->canvas();
        QAccessibleInterface* table = accessible(canvas);
        QCOMPARE(table->role(), QAccessible::Table);
        QVERIFY(!table->text(QAccessible::Name).isEmpty());
        QVERIFY2(table->text(QAccessible::Description).startsWith(grid->captions().value(1)),
                 qPrintable(table->text(QAccessible::Description)));
        const QStringList names = childNames(table);
        QCOMPARE(names.size(), 3 + 1); // a dose each day shown, and the appointment
        QCOMPARE(names.count("8:00 AM: Aspirin"), 3);
        QVERIFY2(names.contains("2:30 PM: Dr. Anna Berger"), qPrintable(names.join(" | ")));
        QCOMPARE(table->child(0)->role(), QAccessible::Cell);

        canvas->setFocus(Qt::TabFocusReason);
        QVERIFY(canvas->hasFocus());
        QCOMPARE(table->indexOfChild(table->focusChild()), 0);
        QTest::keyClick(canvas, Qt::Key_Down);
        QCOMPARE(table->indexOfChild(table->focusChild()), 1);
        QVERIFY(table->child(1)->state().focused);
        QTest::keyClick(canvas, Qt::Key_End);
        QCOMPARE(table->indexOfChild(table->focusChild()), names.size() - 1);
        QTest::keyClick(canvas, Qt::Key_Return);
        QTRY_VERIFY(QToolTip::isVisible());
        QVERIFY2(QToolTip::text().contains("For: Ann"), qPrintable(QToolTip::text()));
        // Right turns the day, as the arrow over the planner does.
        const double first = grid->firstDay();
        QTest::keyClick(canvas, Qt::Key_Right);
        QCOMPARE(grid->firstDay(), first + 1);
    }

    // A day square says its day and how its doses went, and each kind has its own shape: with one
    // colour for every kind, the four still look apart.
    void theDaySquaresSayTheirDaysNotByColourAlone() {
        DaySquares squares;
        const QList<DaySquares::Kind> kinds{DaySquares::Kind::AllTaken, DaySquares::Kind::SomeTaken,
                                            DaySquares::Kind::NoneTaken, DaySquares::Kind::NoDoses};
        QList<DaySquares::Day> days;
        for (int i = 0; i < kinds.size(); ++i)
            days.append({QDate(2026, 1, 5 + i), kinds[i], QString()});
        squares.setDays(days);
        squares.setAccessibleName(QStringLiteral("Doses by day"));
        squares.resize(squares.sizeHint());
        QAccessibleInterface* list = accessible(&squares);
        QCOMPARE(list->role(), QAccessible::List);
        const QStringList names = childNames(list);
        QCOMPARE(names.size(), 4);
        QVERIFY2(names[0].contains("January 5") && names[0].endsWith("all doses taken"),
                 qPrintable(names[0]));
        QVERIFY2(names[1].endsWith("some doses taken"), qPrintable(names[1]));
        QVERIFY2(names[2].contains("January 7") && names[2].endsWith("no dose taken"), qPrintable(names[2]));
        QVERIFY2(names[3].endsWith("no doses"), qPrintable(names[3]));

        const QColor one(120, 120, 120);
        squares.setColours(one, one, one, one);
        const QImage picture = squares.grab().toImage();
        QSet<QByteArray> shapes;
        for (int i = 0; i < kinds.size(); ++i) {
            const QImage square = picture.copy(squares.squareOf(i));
            shapes.insert(QByteArray(reinterpret_cast<const char*>(square.constBits()),
                                     static_cast<int>(square.sizeInBytes())));
        }
        QCOMPARE(shapes.size(), kinds.size());
    }

    // Tab leaves a list for the buttons beside it, and leaves the row where it was.
    void tabLeavesTheLists() {
        MainWindowFixture f({}, household);
        f.window->startShown(true);
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        f.window->dxSideBar1ItemClick(1);
        auto* grid = f.find<DataGrid>("DBAdvStringGrid3");
        grid->setFocus(Qt::TabFocusReason);
        const int row = grid->currentRow();
        QTest::keyClick(grid, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != grid);
        QCOMPARE(grid->currentRow(), row);
        QVERIFY2(qobject_cast<QPushButton*>(QApplication::focusWidget()),
                 qPrintable(QApplication::focusWidget()->objectName()));
    }

    // The doctor's comments box lets Tab go on and Return press OK; Shift+Return starts a line.
    void theCommentsBoxLeavesTabAndReturnToTheDialog() {
        MainWindowFixture f({}, household);
        TfrmAddDoctor d(f.ctx, *f.window->household(), TfrmAddDoctor::Mode::Add, -1, f.window.get());
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        QTest::keyClicks(d.findChild<QLineEdit*>("dbLastName"), "Okafor");
        QTest::keyClicks(d.findChild<QLineEdit*>("dbFirstName"), "Chidi");
        auto* memo = d.findChild<QPlainTextEdit*>("DBMemo1");
        memo->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(memo, "Parking behind");
        QTest::keyClick(memo, Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClicks(memo, "the clinic");
        QCOMPARE(memo->toPlainText(), QStringLiteral("Parking behind\nthe clinic"));
        QTest::keyClick(memo, Qt::Key_Tab);
        QVERIFY(!memo->hasFocus());
        QVERIFY(!memo->toPlainText().contains('\t'));
        memo->setFocus(Qt::TabFocusReason);
        QTest::keyClick(memo, Qt::Key_Return);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QSqlQuery& q = f.ctx.db.run("SELECT COMMENTS FROM doctor WHERE LASTNAME = 'Okafor'");
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("Parking behind\nthe clinic"));
        q.finish();
    }

    // A reminder is a dialog to a screen reader, which says its first line first; the countdown
    // is said as it first stands, not again at each tick.
    void aReminderIsADialogThatSaysItsCountdownOnce() {
        MainWindowFixture f({}, household);
        test::Popup dose;
        dose.APPTTYPE = plans::Kind::Dose;
        dose.MEDREF = 1;
        dose.NOTIFMIN = 10;
        dose.eventTime = f.ctx.clock->nowValue() + 10 * dt::kMinute;
        QPointer<TfrmActiveNotif> w = TfrmActiveNotif::open(f.ctx, test::occurrenceOf(f.ctx.db, dose));
        QAccessibleInterface* window = accessible(w.data());
        QCOMPARE(window->role(), QAccessible::Dialog);
        QCOMPARE(window->text(QAccessible::Description), QStringLiteral("Notification: Medicine - Aspirin"));
        auto* countdown = w->findChild<QLabel*>("notifdelay");
        const QString first = accessible(countdown)->text(QAccessible::Name);
        QCOMPARE(first, QStringLiteral("Dose occurs in 10 minutes."));
        f.clock->advanceSecs(3 * 60);
        QTRY_COMPARE_WITH_TIMEOUT(countdown->text(), QStringLiteral("Dose occurs in 7 minutes."), 5000);
        QCOMPARE(accessible(countdown)->text(QAccessible::Name), first);
        w->close();
    }

    // From the dosing wizard's time box, Tab reaches Next before Cancel: Tab and Return go on.
    void theWizardsTabReachesNextBeforeCancel() {
        MainWindowFixture f({}, household);
        TfrmDosing w(f.ctx, *f.window->household(), PlanWizard::Mode::Add, 1, -1, f.window.get());
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.findChild<QTimeEdit*>("DateTimePicker3")->setFocus(Qt::TabFocusReason);
        QPushButton* reached = nullptr;
        for (int i = 0; i < 30 && !reached; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reached = qobject_cast<QPushButton*>(QApplication::focusWidget());
            if (reached &&
                !QStringList({"btnnext", "btnprevious", "Button3"}).contains(reached->objectName()))
                reached = nullptr; // a button of the page itself
        }
        QVERIFY(reached);
        QCOMPARE(reached->objectName(), QStringLiteral("btnnext"));
    }
};

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
