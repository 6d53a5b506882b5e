/*
 * Tests the doctors page of the main window and the add/edit doctor dialog against a seeded
 * household. Most tests build a fixture whose database holds Ben, four doctors, links for patients
 * 1 and 2, and one appointment per patient with Berger. The tests then drive widgets by object
 * name and compare the doctor grid, the detail labels and database row counts. A dialog opened
 * modally is handled by a test::whenModal callback registered before the click that opens it,
 * because that click blocks until the dialog closes. Warnings are read back through
 * Messages::shown, and confirmations are preset with Messages::setNextAnswer.
 */
#include "core/datetime.h"
#include "records/adddoctor.h"
#include "records/doctorspage.h"
#include "support/guifixture.h"
#include "support/plans.h"
#include "widgets/datagrid.h"
#include "widgets/phoneedit.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QtTest>

using namespace vantrel;
using test::child;
using test::clickOk;
using test::MainWindowFixture;

namespace {

// Ann (1) links Berger and Okafor; Ben (2) links Berger and Lindqvist; Nobody links Zed.
void household(MainWindowFixture& f) {
    // Only Ben is inserted here, so the links and appointments below use patient 1 for Ann and 2
    // for Ben, with doctor ids taken from addDoctor.
    f.seed([](data::Database& db) {
        db.run("INSERT INTO patient (NAME) VALUES ('Ben')");
        const int berger = test::addDoctor(db, "Anna", "Berger");
        const int okafor = test::addDoctor(db, "Chidi", "Okafor");
        const int lind = test::addDoctor(db, "Maja", "Lindqvist");
        // Zed gets no link, so it is the doctor orphanRows later reports as 4 and one of the two
        // entries the takeover list offers Ann.
        test::addDoctor(db, "Zed", "Zed");
        test::addLink(db, "dlref", 1, berger);
        test::addLink(db, "dlref", 1, okafor);
        test::addLink(db, "dlref", 2, berger);
        test::addLink(db, "dlref", 2, lind);
        // Both appointments are with Berger, so removing Ann's link to Berger must delete hers and
        // keep Ben's.
        for (int patient : {1, 2}) {
            test::NewPlan appt;
            appt.patient = patient;
            appt.type = "D";
            appt.doctor = berger;
            // The grid later shows this value as "1/5/2026 09:00:00 AM".
            appt.start = dt::encode(2026, 1, 5, 9);
            test::addPlan(db, appt);
        }
    });
}

MainWindowFixture* makeHousehold(bool usPhones = false) {
    // PhoneFormat 0 selects the U.S. format, which is why the phone tests pass true and then see
    // usFormat() as true.
    return new MainWindowFixture([usPhones](Settings& s) { s.PhoneFormat = usPhones ? 0 : 1; }, household);
}

DataGrid* doctorGrid(MainWindowFixture& f) {
    return f.find<DataGrid>("DBAdvStringGrid1");
}

QStringList lastNames(MainWindowFixture& f) {
    QStringList out;
    // Grid row 0 is the header, so data rows are read from 1 through shownRows. shownRows is also
    // 1 for an empty list, so the empty-list tests check buttons and labels instead.
    for (int r = 1; r <= doctorGrid(f)->shownRows(); ++r)
        out << doctorGrid(f)->cell(r, 0);
    return out;
}

} // namespace

class TestDoctors : public QObject {
    Q_OBJECT
private slots:
    // The fixture here has no household seed, so the list is empty. Only BitBtn5, the add button,
    // may stay enabled.
    void anEmptyListDisablesEditingAndShowsNoDetails() {
        MainWindowFixture f;
        auto* grid = doctorGrid(f);
        QCOMPARE(grid->shownRows(), 1);
        QVERIFY(!f.find<QPushButton>("btnEditDoctor")->isEnabled());
        QVERIFY(!f.find<QPushButton>("BitBtn7")->isEnabled());
        QVERIFY(!f.find<QPushButton>("BitBtn1")->isEnabled()); // Add Appointment
        QVERIFY(f.find<QPushButton>("BitBtn5")->isEnabled());
        QCOMPARE(f.find<QLabel>("lblDrName")->text(), QString());
        // The check is bound to the window, so it can never run after this test has ended.
        bool opened = false;
        // The zero-delay timer fires on the next event-loop pass. Had the double-click opened a
        // dialog with its own modal loop, the timer would run inside that loop and find the dialog
        // as the active modal widget.
        QTimer::singleShot(0, f.window.get(), [&] { opened = QApplication::activeModalWidget() != nullptr; });
        emit grid->dblClickCell(1, 1);
        QCoreApplication::processEvents();
        QVERIFY(!opened);
    }

    void theListIsSortedAndTheDetailsFollowTheShownRow() {
        std::unique_ptr<MainWindowFixture> f(makeHousehold());
        // Lindqvist and Zed are not linked to Ann, so only her two doctors appear, ascending by
        // last name. The details show the first row, Berger.
        QCOMPARE(lastNames(*f), QStringList({"Berger", "Okafor"}));
        QCOMPARE(f->find<QLabel>("lblDrName")->text(), QStringLiteral("Dr. Anna Berger"));
        // The appointment grid lists Berger's appointment with Ann, so editing it is enabled.
        QCOMPARE(f->find<DataGrid>("DBAdvStringGrid2")->cell(1, 0), QStringLiteral("1/5/2026 09:00:00 AM"));
        QVERIFY(f->find<QPushButton>("btnEditDrAppt")->isEnabled());
        // After the sort flips, the first shown row is Okafor, so the labels and the appointment
        // button follow him.
        doctorGrid(*f)->clickHeader(0); // descending now
        QCOMPARE(lastNames(*f), QStringList({"Okafor", "Berger"}));
        QCOMPARE(f->find<QLabel>("lblDrName")->text(), QStringLiteral("Dr. Chidi Okafor"));
        QVERIFY(!f->find<QPushButton>("btnEditDrAppt")->isEnabled()); // no appointment with Okafor
        // setCurrentCell counts data rows from 0, so index 1 is the second shown row, Berger after
        // the descending sort. selectedRow and dblClickCell count grid rows from 1.
        doctorGrid(*f)->setCurrentCell(1, 0);
        QCOMPARE(f->find<QLabel>("lblDrName")->text(), QStringLiteral("Dr. Anna Berger"));
    }

    // "Office Fax:" stands on the line of "Office Phone:".
    void theFaxStandsBesideTheOfficePhone() {
        std::unique_ptr<MainWindowFixture> f(makeHousehold());
        f->window->show();
        // The labels only get a real geometry once the window is shown and side-bar item 0 is
        // chosen. QTRY_VERIFY then waits for the layout.
        f->window->dxSideBar1ItemClick(0);
        auto* phone = f->find<QLabel>("POFFICE");
        auto* fax = f->find<QLabel>("PFAX");
        QTRY_VERIFY(phone->isVisible());
        // Both positions are mapped to window coordinates, so equal y means the same line even if
        // the labels sit in different parents.
        QCOMPARE(fax->mapTo(f->window.get(), QPoint()).y(), phone->mapTo(f->window.get(), QPoint()).y());
        QVERIFY(fax->mapTo(f->window.get(), QPoint()).x() > phone->mapTo(f->window.get(), QPoint()).x());
        QVERIFY(f->find<QLabel>("PMOBILE")->y() > phone->y());
    }

    // OK without a change writes every field back as it was stored, even where it is longer
    // than the dialog's fields allow today.
    void anUntouchedFieldIsWrittenBackToTheLetter_data() {
        // The same round trip is run once per phone format.
        QTest::addColumn<bool>("usPhones");
        QTest::newRow("free phone format") << false;
        QTest::newRow("U.S. phone format") << true;
    }
    void anUntouchedFieldIsWrittenBackToTheLetter() {
        QFETCH(bool, usPhones);
        std::unique_ptr<MainWindowFixture> f(makeHousehold(usPhones));
        const QString longPhone = "(555) 123-4567 ext. 89";
        const QString longSpecialty = "Cardiology and internal medicine, senior consultant";
        // The office phone carries an extension and the home phone an international number,
        // neither in the U.S. pattern, and the specialty is a long text.
        f->ctx.db.run("UPDATE doctor SET POFFICE = ?, PHOME = ?, SPECIALTY = ? WHERE LASTNAME = 'Berger'",
                      {longPhone, "+44 20 7946 0958 1234", longSpecialty});
        QSqlQuery& q = f->ctx.db.run("SELECT DRREF FROM doctor WHERE LASTNAME = 'Berger'");
        QVERIFY(q.next());
        const int berger = q.value(0).toInt();
        // finish closes the result set once the id is read, before the dialog works on the same
        // database.
        q.finish();
        // The dialog is built directly in Edit mode on Berger's id and accepted without any
        // change.
        TfrmAddDoctor d(f->ctx, *f->window->household(), TfrmAddDoctor::Mode::Edit, berger, f->window.get());
        clickOk(&d);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        // Each count must be exactly 1, so only Berger's row may match the unchanged value.
        QCOMPARE(test::count(f->ctx.db, QStringLiteral("doctor WHERE POFFICE = '%1'").arg(longPhone)), 1);
        QCOMPARE(test::count(f->ctx.db, "doctor WHERE PHOME = '+44 20 7946 0958 1234'"), 1);
        QCOMPARE(test::count(f->ctx.db, QStringLiteral("doctor WHERE SPECIALTY = '%1'").arg(longSpecialty)),
                 1);
    }

    void addingANewDoctorWritesTheDoctorAndItsLink() {
        std::unique_ptr<MainWindowFixture> f(makeHousehold());
        const int doctors = test::count(f->ctx.db, "doctor");
        test::whenModal<TfrmAddDoctor>([](TfrmAddDoctor* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Add Doctor"));
            auto* specialty = child<QComboBox>(d, "DBComboBox1");
            // The specialty list holds 23 presets; only the first and the last are checked by
            // text.
            QCOMPARE(specialty->count(), 23);
            QCOMPARE(specialty->itemText(0), QStringLiteral("General Practitioner"));
            QCOMPARE(specialty->itemText(22), QStringLiteral("Urologist"));
            QVERIFY(specialty->isEditable()); // free text too
            // The dialog stays open after each warning, so the same dialog is filled in step by
            // step. Last name is required before first name.
            Messages::clearShown();
            clickOk(d);
            QCOMPARE(Messages::shown(), QStringList({"Warning: Last name is required"}));
            // The umlaut and the apostrophe check that the name survives quoting on its way to the
            // database and back.
            child<QLineEdit>(d, "dbLastName")->setText(QStringLiteral("M\u00fcller-O'Hara"));
            clickOk(d);
            QCOMPARE(Messages::shown().last(), QStringLiteral("Warning: First name is required"));
            child<QLineEdit>(d, "dbFirstName")->setText(QStringLiteral("Ren\u00e9e"));
            child<QComboBox>(d, "DBComboBox1")->setCurrentText(QStringLiteral("Ear, Nose, and Throat"));
            child<QPlainTextEdit>(d, "DBMemo1")
                ->setPlainText(QStringLiteral("line one\nline \"two\"; three"));
            clickOk(d);
        });
        f->find<QPushButton>("BitBtn5")->click();
        QCOMPARE(test::count(f->ctx.db, "doctor"), doctors + 1);
        // The new doctor sorts between Berger and Okafor, so selectedRow 2 below is the row just
        // added.
        QCOMPARE(lastNames(*f), QStringList({"Berger", "M\u00fcller-O'Hara", "Okafor"}));
        // After adding, the doctor just added is the one chosen, so that an appointment added
        // next is with them.
        QCOMPARE(doctorGrid(*f)->selectedRow(), 2);
        QCOMPARE(f->find<QLabel>("lblDrName")->text(), QStringLiteral("Dr. Ren\u00e9e M\u00fcller-O'Hara"));
        QCOMPARE(f->find<QPlainTextEdit>("COMMENTS")->toPlainText(),
                 QStringLiteral("line one\nline \"two\"; three"));
        // Only Zed is unlinked, which shows the new doctor got its link to Ann.
        QCOMPARE(test::orphanRows(f->ctx.db), QStringList({"doctor nobody links: 4"})); // Zed, as seeded
    }

    void takingADoctorOverAddsOnlyALink() {
        std::unique_ptr<MainWindowFixture> f(makeHousehold());
        const int doctors = test::count(f->ctx.db, "doctor");
        test::whenModal<TfrmAddDoctor>([](TfrmAddDoctor* d) {
            auto* list = child<QComboBox>(d, "cbDoctor");
            QVERIFY(!list->isEnabled());
            QStringList entries;
            for (int i = 0; i < list->count(); ++i)
                entries << list->itemText(i);
            // The list is built as "Last, First" from doctors not linked to the current patient,
            // Ann.
            QCOMPARE(entries, QStringList({"Lindqvist, Maja", "Zed, Zed"})); // not linked to Ann, sorted
            // Typed for a new doctor, then chose one of the list: what was typed is dropped.
            child<QLineEdit>(d, "dbLastName")->setText("Typed");
            child<QLineEdit>(d, "dbFirstName")->setText("Half");
            // Choosing the radio button enables the list and makes the name fields no longer
            // editable.
            child<QRadioButton>(d, "rbSelectDoctor")->click();
            QVERIFY(list->isEnabled());
            QVERIFY(!child<QLineEdit>(d, "dbLastName")->isEnabled());
            list->setCurrentIndex(0);
            // setCurrentIndex does not emit activated, so the signal is sent by hand to act like a
            // user's choice. That choice overwrites the typed names with the chosen doctor's.
            emit list->activated(0);
            QCOMPARE(child<QLineEdit>(d, "dbLastName")->text(), QStringLiteral("Lindqvist"));
            child<QComboBox>(d, "DBComboBox1")->setCurrentText(QStringLiteral("Pediatrician"));
            clickOk(d);
        });
        f->find<QPushButton>("BitBtn5")->click();
        // Taking over adds no doctor row and never stores the typed name. It only raises Ann's
        // links from 2 to 3.
        QCOMPARE(test::count(f->ctx.db, "doctor"), doctors);
        QCOMPARE(test::count(f->ctx.db, "doctor WHERE LASTNAME = 'Typed'"), 0);
        QCOMPARE(test::count(f->ctx.db, "dlref WHERE PATIENTREF = 1"), 3);
        QCOMPARE(lastNames(*f), QStringList({"Berger", "Lindqvist", "Okafor"}));
    }

    void anEditShowsInEveryProfileThatSharesTheDoctor() {
        std::unique_ptr<MainWindowFixture> f(makeHousehold());
        doctorGrid(*f)->setCurrentCell(1, 0); // Okafor
        test::whenModal<TfrmAddDoctor>([](TfrmAddDoctor* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Edit Doctor"));
            QVERIFY(child<QLineEdit>(d, "dbLastName")->isReadOnly());
            // In Edit mode the name is read-only and the takeover choice is hidden.
            QVERIFY(!child<QRadioButton>(d, "rbSelectDoctor")->isVisibleTo(d));
            QCOMPARE(child<QLineEdit>(d, "dbLastName")->text(), QStringLiteral("Okafor"));
            child<QComboBox>(d, "DBComboBox1")->setCurrentText(QStringLiteral("Neurologist"));
            clickOk(d);
        });
        // Grid row 2 is Okafor; double-clicking it opens the edit dialog registered above.
        emit doctorGrid(*f)->dblClickCell(2, 1);
        QCOMPARE(doctorGrid(*f)->selectedRow(), 2); // the same row stays selected
        QCOMPARE(f->find<QLabel>("SPECIALTY")->text(), QStringLiteral("Neurologist"));
        QCOMPARE(test::count(f->ctx.db, "doctor WHERE SPECIALTY = 'Neurologist'"), 1);

        // Berger is shared: Ben sees Ann's change.
        doctorGrid(*f)->setCurrentCell(0, 0);
        test::whenModal<TfrmAddDoctor>([](TfrmAddDoctor* d) {
            child<QComboBox>(d, "DBComboBox1")->setCurrentText(QStringLiteral("Cardiologist"));
            clickOk(d);
        });
        // The edit button opens the dialog for the selected row, Berger.
        f->find<QPushButton>("btnEditDoctor")->click();
        auto* cb = f->find<QComboBox>("cbPatient");
        cb->setCurrentIndex(1);
        // The change handler is called directly after setting the index, so Ben's list is
        // reloaded. Its first row, Berger, carries the specialty Ann's edit set.
        f->window->cbPatientChange();
        QCOMPARE(f->find<QLabel>("lblDrName")->text(), QStringLiteral("Dr. Anna Berger"));
        QCOMPARE(f->find<QLabel>("SPECIALTY")->text(), QStringLiteral("Cardiologist"));
    }

    void cancelWritesNothing() {
        std::unique_ptr<MainWindowFixture> f(makeHousehold());
        const int doctors = test::count(f->ctx.db, "doctor");
        test::whenModal<TfrmAddDoctor>([](TfrmAddDoctor* d) {
            child<QLineEdit>(d, "dbLastName")->setText("Never");
            child<QLineEdit>(d, "dbFirstName")->setText("Saved");
            // BitBtn2 is the cancel button; the row count below must stay the same.
            QTest::mouseClick(child<QPushButton>(d, "BitBtn2"), Qt::LeftButton);
        });
        f->find<QPushButton>("BitBtn5")->click();
        QCOMPARE(test::count(f->ctx.db, "doctor"), doctors);
    }

    void theUsPhoneFormatRefusesAnIncompleteNumber() {
        std::unique_ptr<MainWindowFixture> f(makeHousehold(true));
        f->window->show();
        test::whenModal<TfrmAddDoctor>([](TfrmAddDoctor* d) {
            auto* office = child<PhoneEdit>(d, "dbOfficePhone");
            QVERIFY(office->usFormat());
            child<QLineEdit>(d, "dbLastName")->setText("Pham");
            child<QLineEdit>(d, "dbFirstName")->setText("Linh");
            // "(555) 12" is not a complete U.S. number. OK must warn once and leave the dialog
            // open.
            office->setStoredText("(555) 12");
            Messages::clearShown();
            clickOk(d);
            QCOMPARE(Messages::shown(),
                     QStringList({"Invalid input value.  Use escape key to abandon changes"}));
            QVERIFY(d->isVisible());
            office->setStoredText("(555) 123-4567");
            // An empty area code with a full local number is accepted and stored with its blanks
            // as they stand.
            child<PhoneEdit>(d, "dbMobilePhone")->setStoredText("(   ) 765-4321");
            clickOk(d);
        });
        f->find<QPushButton>("BitBtn5")->click();
        QCOMPARE(
            test::count(f->ctx.db, "doctor WHERE POFFICE = '(555) 123-4567' AND PMOBILE = '(   ) 765-4321'"),
            1);
    }

    void theWarningForAnIncompleteNumberComesOnceAndTheFieldKeepsTheFocus() {
        std::unique_ptr<MainWindowFixture> f(makeHousehold(true));
        // The dialog is shown without exec, so the test keeps control and can move the focus
        // itself.
        TfrmAddDoctor d(f->ctx, *f->window->household(), TfrmAddDoctor::Mode::Add, -1, f->window.get());
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        auto* office = child<PhoneEdit>(&d, "dbOfficePhone");
        office->setFocus();
        office->setStoredText("(555) 12");
        // Real message boxes this time, closed as a person would close them.
        Messages::setTestMode(false);
        int boxes = 0;
        QTimer closer;
        int rounds = 0;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            ++rounds;
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                ++boxes;
                box->accept();
            }
        });
        closer.start(30);
        // Moving the focus away from the incomplete office field triggers the check.
        child<QLineEdit>(&d, "dbLastName")->setFocus(Qt::TabFocusReason);
        // The box came, was closed, and the field has the focus back; a repeated warning would
        // come as soon as the focus returned, so the closer gets a few more rounds to find one.
        QTRY_COMPARE(boxes, 1);
        QTRY_COMPARE(d.focusWidget(), office);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        // After the box is gone, the closer must run at least three more rounds so that a repeated
        // warning would have time to show up.
        const int looked = rounds;
        QTRY_VERIFY(rounds >= looked + 3);
        // Test mode is restored before the last comparisons, since a failing QCOMPARE returns at
        // once and would leave real boxes on.
        Messages::setTestMode(true);
        QCOMPARE(boxes, 1);
        QCOMPARE(d.focusWidget(), office);
    }

    void removingASharedDoctorKeepsItForTheOtherProfile() {
        std::unique_ptr<MainWindowFixture> f(makeHousehold());
        doctorGrid(*f)->setCurrentCell(0, 0); // Berger, shared with Ben
        // Answering No must leave both of Ann's doctors in place.
        Messages::setNextAnswer(QMessageBox::No);
        f->find<QPushButton>("BitBtn7")->click();
        QCOMPARE(lastNames(*f).size(), 2);
        // With Yes, Ann's link to Berger and her appointment with Berger go. Berger's row stays
        // because Ben still links it.
        Messages::setNextAnswer(QMessageBox::Yes);
        f->find<QPushButton>("BitBtn7")->click();
        QCOMPARE(lastNames(*f), QStringList({"Okafor"}));
        QCOMPARE(test::count(f->ctx.db, "doctor WHERE LASTNAME = 'Berger'"), 1);
        QCOMPARE(test::count(f->ctx.db, "planlist WHERE PATIENTREF = 2"), 1); // Ben's appointment stays
        QCOMPARE(test::count(f->ctx.db, "planlist WHERE PATIENTREF = 1"), 0);
        // The test expects NotifsLoaded to be false after Ann's appointment was deleted.
        QVERIFY(!f->ctx.NotifsLoaded);
        // Okafor's only link: the doctor goes too.
        Messages::setNextAnswer(QMessageBox::Yes);
        // Okafor is now the only and selected row. Okafor has no other link, so removing Ann's
        // link removes the doctor row as well.
        f->find<QPushButton>("BitBtn7")->click();
        QCOMPARE(test::count(f->ctx.db, "doctor WHERE LASTNAME = 'Okafor'"), 0);
        // The list is empty again, so removing is disabled as in the empty-list test.
        QCOMPARE(doctorGrid(*f)->shownRows(), 1);
        QVERIFY(!f->find<QPushButton>("BitBtn7")->isEnabled());
        const QStringList orphans = test::orphanRows(f->ctx.db);
        QCOMPARE(orphans, QStringList({"doctor nobody links: 4"})); // Zed was never linked
    }
};

// QTEST_MAIN creates the application and runs each private slot as a test. The moc include is
// needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestDoctors)
#include "test_doctors.moc"
