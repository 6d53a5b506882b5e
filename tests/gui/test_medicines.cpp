/*
 * GUI tests drive the medicines page of the main window through a fixture, usually seeded with a
 * two-person household. They also open the medicine dialog or the dosing wizard. A modal window is
 * handled by a callback given to test::whenModal before the click that opens it; the callback
 * fills fields and presses OK. Messages::setNextAnswer must come before a click that asks a
 * question, and Messages::shown reads back what was said. Each test then checks the database by
 * counting rows that match an SQL fragment, and checks the page's grids and detail labels.
 */
#include "core/datetime.h"
#include "plans/household.h"
#include "records/medicinedialog.h"
#include "records/medicinespage.h"
#include "schedule/dosingwizard.h"
#include "support/guifixture.h"
#include "support/plans.h"
#include "ui/messages.h"
#include "widgets/datagrid.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QtTest>

using namespace vantrel;
using test::child;
using test::clickOk;
using test::MainWindowFixture;

namespace {

// Ann (1) takes two medicines called "Aspirin" and Insulin; Ben (2) takes the first Aspirin
// and Metformin. Each profile has a dosing of the first Aspirin.
void household(MainWindowFixture& f) {
    // Ben is inserted as patient 2. The four medicines are added in this order, and later tests
    // use MEDREF 3 for Insulin and 4 for Metformin in their SQL.
    f.seed([](data::Database& db) {
        db.run("INSERT INTO patient (NAME) VALUES ('Ben')");
        const int aspirin = test::addMedicine(db, "Aspirin");
        const int aspirin2 = test::addMedicine(db, "Aspirin");
        const int insulin = test::addMedicine(db, "Insulin");
        const int metformin = test::addMedicine(db, "Metformin");
        // Only the two links to the first Aspirin get a prescription number; the other links keep
        // rxnum NULL, which later tests check.
        test::addLink(db, "mlref", 1, aspirin, "RX-ANN");
        test::addLink(db, "mlref", 1, aspirin2);
        test::addLink(db, "mlref", 1, insulin);
        test::addLink(db, "mlref", 2, aspirin, "RX-BEN");
        test::addLink(db, "mlref", 2, metformin);
        // One Aspirin dosing per patient gives two planlist rows, the base that later counts build
        // on.
        for (int patient : {1, 2}) {
            test::NewPlan dose;
            dose.patient = patient;
            dose.medicine = aspirin;
            test::addPlan(db, dose);
        }
    });
}

// The page's medicine list.
DataGrid* medicineGrid(MainWindowFixture& f) {
    return f.find<DataGrid>("DBAdvStringGrid3");
}

// Reads a detail label by its object name; the tests pass column names such as NAME and ACTIVEIN.
QString details(MainWindowFixture& f, const char* name) {
    return f.find<QLabel>(QString::fromLatin1(name))->text();
}

} // namespace

class TestMedicines : public QObject {
    Q_OBJECT
private slots:
    // With nothing seeded, every button that acts on a chosen medicine or dosing is disabled; only
    // BitBtn10, which opens the medicine dialog in the other tests, stays enabled.
    void anEmptyListDisablesEverythingButAdd() {
        MainWindowFixture f;
        for (const char* b :
             {"btnEditMedicine", "BitBtn12", "btnAddMedicine", "btnMedicineEdit", "btnMedicineRemove"})
            QVERIFY2(!f.find<QPushButton>(QString::fromLatin1(b))->isEnabled(), b);
        QVERIFY(f.find<QPushButton>("BitBtn10")->isEnabled());
        QCOMPARE(details(f, "NAME"), QString());
    }

    // Tab goes down the window as it reads: from the name to "Prescription #:", "Active
    // Ingredient:" and "Side Effects:", so what a person types lands in the field they count to.
    void tabGoesDownTheWindowAsItReads() {
        // The dialog is built directly in Add mode with -1 as its id. It must be active before key
        // clicks, because each Tab is sent to whatever widget holds focus.
        MainWindowFixture f({}, household);
        TfrmMedicine d(f.ctx, *f.window->household(), TfrmMedicine::Mode::Add, -1, f.window.get());
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        auto* name = d.findChild<QLineEdit*>("dbMedName");
        name->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(name, "Ondansetron");
        // Text always goes to the focused widget, so a wrong tab order puts it in the wrong field,
        // and the three compares below catch that.
        for (const char* typed : {"RX-77", "Ondansetron HCl", "nausea"}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTest::keyClicks(QApplication::focusWidget(), typed);
        }
        QCOMPARE(d.findChild<QLineEdit*>("DBEdit2")->text(), QStringLiteral("RX-77"));
        QCOMPARE(d.findChild<QLineEdit*>("DBEdit3")->text(), QStringLiteral("Ondansetron HCl"));
        QCOMPARE(d.findChild<QLineEdit*>("DBEdit1")->text(), QStringLiteral("nausea"));
        // Back from the name: the choice above it.
        name->setFocus(Qt::TabFocusReason);
        QTest::keyClick(name, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("rbAddMedicine"));
        // The two radio buttons are exclusive: checking one unchecks the other.
        QTest::mouseClick(d.findChild<QRadioButton*>("rbSelectMedicine"), Qt::LeftButton);
        QVERIFY(!d.findChild<QRadioButton*>("rbAddMedicine")->isChecked());
        // The name now waits for its own radio button; from the first one Tab goes on in order.
        d.findChild<QRadioButton*>("rbSelectMedicine")->setFocus(Qt::TabFocusReason);
        // In select mode the name field is skipped: from rbSelectMedicine, three Tabs reach the
        // list, then rbAddMedicine, then DBEdit2.
        QStringList order;
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(order, QStringList({"cbMedicine", "rbAddMedicine", "DBEdit2"}));
        QTest::mouseClick(d.findChild<QRadioButton*>("rbAddMedicine"), Qt::LeftButton);
        QVERIFY(!d.findChild<QRadioButton*>("rbSelectMedicine")->isChecked());
    }

    void addingANewMedicineStoresThePrescriptionOnTheLink() {
        MainWindowFixture f({}, household);
        // Ann's list has three rows: both Aspirins and Insulin.
        QCOMPARE(medicineGrid(f)->shownRows(), 3);
        QVERIFY(f.find<QPushButton>("btnAddMedicine")->isEnabled());
        QVERIFY(f.find<QPushButton>("btnMedicineEdit")->isEnabled()); // Ann's Aspirin dosing
        // The first OK with an empty name only warns and leaves the dialog open; the second OK
        // saves. The name holds an accented letter, a semicolon and quotes, so the stored text
        // must come back unchanged.
        test::whenModal<TfrmMedicine>([](TfrmMedicine* d) {
            Messages::clearShown();
            clickOk(d);
            QCOMPARE(Messages::shown(), QStringList({"Warning: Medicine name is required"}));
            child<QLineEdit>(d, "dbMedName")->setText(QStringLiteral("Ibuprof\u00e8ne 400; \"forte\""));
            child<QLineEdit>(d, "DBEdit2")->setText(QStringLiteral("RX-77"));
            child<QLineEdit>(d, "DBEdit3")->setText(QStringLiteral("Ibuprofen"));
            child<QPlainTextEdit>(d, "DBMemo2")->setPlainText(QStringLiteral("Not on an empty stomach."));
            clickOk(d);
        });
        f.find<QPushButton>("BitBtn10")->click();
        // Five medicines: the four seeded plus the new one. The prescription number is stored on
        // Ann's link, not on the medicine.
        QCOMPARE(test::count(f.ctx.db, "medicine"), 5);
        QCOMPARE(test::count(f.ctx.db, "mlref WHERE PATIENTREF = 1 AND rxnum = 'RX-77'"), 1);
        QCOMPARE(medicineGrid(f)->cell(3, 0), QStringLiteral("Ibuprof\u00e8ne 400; \"forte\""));
        medicineGrid(f)->setCurrentCell(2, 0);
        // ACTIVEIN and WARNINGS come from the medicine row just written.
        QCOMPARE(details(f, "ACTIVEIN"), QStringLiteral("Ibuprofen"));
        QCOMPARE(f.find<QPlainTextEdit>("WARNINGS")->toPlainText(),
                 QStringLiteral("Not on an empty stomach."));
    }

    // A medicine just added is the one chosen: the dosing added next is for it, and the wizard
    // says whose dosing of which medicine it writes.
    void aDosingAddedAfterANewMedicineIsForThatMedicine() {
        MainWindowFixture f({}, household);
        test::whenModal<TfrmMedicine>([](TfrmMedicine* d) {
            child<QLineEdit>(d, "dbMedName")->setText(QStringLiteral("Vitamin D"));
            clickOk(d);
        });
        f.find<QPushButton>("BitBtn10")->click();
        // After the dialog closes, the new medicine is the chosen one.
        QCOMPARE(details(f, "NAME"), QStringLiteral("Vitamin D"));
        QString named;
        // whenModal returns a handle whose ran flag shows the wizard opened. Next is clicked until
        // the last page, at most ten times, so a wizard that never advances cannot hang the test;
        // the final click finishes it.
        auto added = test::whenModal<TfrmDosing>([&named](TfrmDosing* w) {
            named = w->findChild<QLabel*>("lblDosingFor")->text();
            for (int i = 0; i < 10 && w->pages()->currentIndex() != w->pages()->count() - 1; ++i)
                QTest::mouseClick(w->findChild<QPushButton*>("btnnext"), Qt::LeftButton);
            QTest::mouseClick(w->findChild<QPushButton*>("btnnext"), Qt::LeftButton);
        });
        QTest::mouseClick(f.find<QPushButton>("btnAddMedicine"), Qt::LeftButton);
        QVERIFY(added->ran);
        QVERIFY2(named.contains(QStringLiteral("Vitamin D")) && named.contains(QStringLiteral("Ann")),
                 qPrintable(named));
        QCOMPARE(test::count(f.ctx.db, "planlist p JOIN medicine m ON m.MEDREF = p.MEDREF "
                                       "WHERE m.NAME = 'Vitamin D' AND p.PATIENTREF = 1"),
                 1);
        // Three plans: the two seeded Aspirin dosings and the one just added.
        QCOMPARE(test::count(f.ctx.db, "planlist"), 3); // the two Aspirin dosings stay as they were
        // The page still shows the new medicine, with its dosing.
        QCOMPARE(details(f, "NAME"), QStringLiteral("Vitamin D"));
        // DBAdvStringGrid4 lists the chosen medicine's dosings.
        QCOMPARE(f.find<DataGrid>("DBAdvStringGrid4")->shownRows(), 1);
    }

    // Ten thousand dosings of one medicine, as a large import leaves them: the list shows every
    // one, and the buttons act on the row chosen, wherever the sorted list put it.
    void aLongListOfDosingsShowsAndActsOnTheChosenRow() {
        // This test seeds its own data instead of the household.
        MainWindowFixture f({}, [](MainWindowFixture& f) {
            f.seed([](data::Database& db) {
                const int vitamin = test::addMedicine(db, "Vitamin D");
                test::addLink(db, "mlref", 1, vitamin);
                db.transaction([&] {
                    // Written from the latest time of day to the earliest, so the sorted list is
                    // the reverse of the table's order.
                    for (int i = 0; i < 10000; ++i) {
                        test::NewPlan dose;
                        dose.medicine = vitamin;
                        // Starts step down one second at a time: i = 0 starts at 8:00 plus 9999 s,
                        // which is 10:46:39, and i = 9999 starts at 8:00:00.
                        dose.start = dt::encode(2026, 12, 10, 8, 0) + (9999 - i) * dt::kSecond;
                        dose.repeat = QStringLiteral("D");
                        test::addPlan(db, dose);
                    }
                });
            });
        });
        // The row is selected, then the row-change handler is called so the page loads that
        // medicine's details and dosings.
        medicineGrid(f)->selectShownRow(1);
        medicineGrid(f)->onRowChanging(1);
        QCOMPARE(details(f, "NAME"), QStringLiteral("Vitamin D"));
        auto* plans = f.find<DataGrid>("DBAdvStringGrid4");
        QCOMPARE(plans->shownRows(), 10000);
        // The 101st time of day is 8:01:40 AM, the 9,900th plan written.
        plans->selectShownRow(101);
        QVERIFY(plans->cell(101, 0).startsWith(QStringLiteral("08:01:40")));
        // Yes is preset for the confirmation, so the removal goes ahead without a dialog blocking
        // the test.
        Messages::setNextAnswer(QMessageBox::Yes);
        QTest::mouseClick(f.find<QPushButton>("btnMedicineRemove"), Qt::LeftButton);
        QCOMPARE(
            test::count(f.ctx.db,
                        "planlist WHERE MEDREF = (SELECT MEDREF FROM medicine WHERE NAME = 'Vitamin D')"),
            9999);
        // STARTTIME is a floating value, so the match uses a small tolerance, and the time is
        // formatted with ten decimals.
        QCOMPARE(test::count(f.ctx.db, QStringLiteral("planlist WHERE abs(STARTTIME - %1) < 0.000001")
                                           .arg(dt::encode(2026, 12, 10, 8, 1, 40), 0, 'f', 10)),
                 0);
        // Only the chosen row is removed; the other 9,999 stay in the list.
        QCOMPARE(plans->shownRows(), 9999);
    }

    void takingAMedicineOverKeepsEachProfilesOwnPrescription() {
        MainWindowFixture f({}, household);
        // Ben is chosen, and the change handler is called directly to load his page.
        f.find<QComboBox>("cbPatient")->setCurrentIndex(1);
        f.window->cbPatientChange(); // Ben
        test::whenModal<TfrmMedicine>([](TfrmMedicine* d) {
            auto* list = child<QComboBox>(d, "cbMedicine");
            QVERIFY(!list->isEditable()); // pick-only
            QStringList entries;
            for (int i = 0; i < list->count(); ++i)
                entries << list->itemText(i);
            // The list offers only medicines Ben has no link to: he already has the first Aspirin
            // and Metformin.
            QCOMPARE(entries,
                     QStringList({"Aspirin", "Insulin"})); // the second Aspirin and Insulin, in table order
            // Choosing select mode discards the typed name; no medicine is created from it.
            child<QLineEdit>(d, "dbMedName")->setText("Typed but dropped");
            child<QRadioButton>(d, "rbSelectMedicine")->click();
            list->setCurrentIndex(1);
            // setCurrentIndex alone does not emit activated in Qt, so the signal is emitted by
            // hand; its handler copies the picked name into dbMedName.
            emit list->activated(1);
            QCOMPARE(child<QLineEdit>(d, "dbMedName")->text(), QStringLiteral("Insulin"));
            child<QLineEdit>(d, "DBEdit2")->setText("RX-BEN-INS");
            clickOk(d);
        });
        f.find<QPushButton>("BitBtn10")->click();
        // Still four medicines: Ben is linked to the existing Insulin.
        QCOMPARE(test::count(f.ctx.db, "medicine"), 4);
        QCOMPARE(test::count(f.ctx.db, "medicine WHERE NAME = 'Typed but dropped'"), 0);
        QCOMPARE(test::count(f.ctx.db, "mlref WHERE MEDREF = 3 AND PATIENTREF = 2 AND rxnum = 'RX-BEN-INS'"),
                 1);
        // Ann's own Insulin link keeps its NULL prescription.
        QCOMPARE(test::count(f.ctx.db, "mlref WHERE MEDREF = 3 AND PATIENTREF = 1 AND rxnum IS NULL"), 1);
    }

    void editingOneOfTwoMedicinesOfTheSameNameChangesOnlyThatOne() {
        MainWindowFixture f({}, household);
        // Rows sort by name; the second "Aspirin" row is the second medicine.
        medicineGrid(f)->setCurrentCell(1, 0);
        // Shown row 2 maps to data row 2, the medicine with MEDREF 2.
        QCOMPARE(medicineGrid(f)->dataRowOf(2), 2);
        test::whenModal<TfrmMedicine>([](TfrmMedicine* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Edit Medicine"));
            QVERIFY(child<QLineEdit>(d, "dbMedName")->isReadOnly());
            QVERIFY(!child<QComboBox>(d, "cbMedicine")->isVisibleTo(d));
            // The second Aspirin's link has no prescription number, so the field opens empty.
            QCOMPARE(child<QLineEdit>(d, "DBEdit2")->text(), QString());
            child<QLineEdit>(d, "DBEdit3")->setText("Acetylsalicylic acid");
            child<QLineEdit>(d, "DBEdit2")->setText("RX-SECOND");
            clickOk(d);
        });
        f.find<QPushButton>("btnEditMedicine")->click();
        // Only MEDREF 2 changes; the other Aspirin and Ann's RX-ANN stay as they were.
        QCOMPARE(test::count(f.ctx.db, "medicine WHERE MEDREF = 2 AND ACTIVEIN = 'Acetylsalicylic acid'"), 1);
        QCOMPARE(test::count(f.ctx.db, "medicine WHERE MEDREF = 1 AND ACTIVEIN IS NULL"), 1);
        QCOMPARE(test::count(f.ctx.db, "mlref WHERE MEDREF = 2 AND rxnum = 'RX-SECOND'"), 1);
        QCOMPARE(test::count(f.ctx.db, "mlref WHERE MEDREF = 1 AND PATIENTREF = 1 AND rxnum = 'RX-ANN'"), 1);
        // After the save, the edited row is still selected.
        QCOMPARE(medicineGrid(f)->selectedRow(), 2);
        QCOMPARE(details(f, "ACTIVEIN"), QStringLiteral("Acetylsalicylic acid"));
    }

    void removingASharedMedicineTakesOnlyThisProfilesLinkAndDosings() {
        MainWindowFixture f({}, household);
        // The first Aspirin is linked to both patients.
        medicineGrid(f)->setCurrentCell(0, 0); // the first Aspirin, shared with Ben
        QCOMPARE(medicineGrid(f)->dataRowOf(1), 1);
        Messages::clearShown();
        Messages::setNextAnswer(QMessageBox::Yes);
        // BitBtn12 asks first; the preset Yes answers it.
        f.find<QPushButton>("BitBtn12")->click();
        QCOMPARE(Messages::shown(), QStringList({"Are you sure you want to remove the selected medicine?"}));
        QCOMPARE(medicineGrid(f)->shownRows(), 2);
        // The medicine row stays because Ben still links to it. Only Ann's dosings go, and
        // NotifsLoaded is cleared.
        QCOMPARE(test::count(f.ctx.db, "medicine WHERE MEDREF = 1"), 1);
        QCOMPARE(test::count(f.ctx.db, "planlist WHERE PATIENTREF = 1"), 0);
        QCOMPARE(test::count(f.ctx.db, "planlist WHERE PATIENTREF = 2"), 1);
        QCOMPARE(test::count(f.ctx.db, "notif"), 1);
        QVERIFY(!f.ctx.NotifsLoaded);
        // The second Aspirin has no other link: it goes.
        Messages::setNextAnswer(QMessageBox::Yes);
        f.find<QPushButton>("BitBtn12")->click();
        QCOMPARE(test::count(f.ctx.db, "medicine WHERE MEDREF = 2"), 0);
        QVERIFY2(test::orphanRows(f.ctx.db).isEmpty(), qPrintable(test::orphanRows(f.ctx.db).join('\n')));
    }

    // A dosing written behind the page (an import, another device) shows at once under the
    // medicine the person has chosen, the calendar and the reminders follow, and its removal
    // leaves a tombstone; another profile's change leaves the page alone.
    void aPlanWrittenBehindThePageShowsUnderTheChosenMedicine() {
        MainWindowFixture f({}, household);
        // Insulin is chosen through both the grid cell and the page's row-change handler.
        medicineGrid(f)->setCurrentCell(2, 0);
        f.window->medicinesPage()->rowChanging(3);
        QCOMPARE(details(f, "NAME"), QStringLiteral("Insulin"));
        auto* editDose = f.find<QPushButton>("btnMedicineEdit");
        QVERIFY(!editDose->isEnabled()); // no dosing yet
        // Set here so that its clearing by the save below shows the save reset it.
        f.ctx.NotifsLoaded = true;

        plans::Plan plan;
        plan.PATIENTREF = 1;
        plan.APPTTYPE = plans::Kind::Dose;
        plan.MEDREF = 3;
        // The plan starts and ends just after the fixture clock's current value.
        plan.STARTTIME = plan.ENDTIME = f.ctx.clock->nowValue() + 1;
        f.window->household()->savePlan(plan);
        QCOMPARE(details(f, "NAME"), QStringLiteral("Insulin"));
        QVERIFY(editDose->isEnabled());
        QVERIFY(!f.ctx.NotifsLoaded);

        // APPTID -1 and an empty UID make this a new plan, for Ben's Metformin. It must not change
        // Ann's page.
        plans::Plan bens = plan;
        bens.APPTID = -1;
        bens.UID.clear();
        bens.PATIENTREF = 2;
        bens.MEDREF = 4;
        f.window->household()->savePlan(bens);
        QCOMPARE(details(f, "NAME"), QStringLiteral("Insulin"));

        // savePlan filled in plan.APPTID and plan.UID. Removing the plan disables dosing edit
        // again and leaves one planremoved row with that UID.
        f.window->household()->removePlan(plan.APPTID);
        QVERIFY(!editDose->isEnabled());
        QCOMPARE(test::count(f.ctx.db, QStringLiteral("planremoved WHERE UID = '%1'").arg(plan.UID)), 1);
    }
};

// QTEST_MAIN supplies main(). The moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestMedicines)
#include "test_medicines.moc"
