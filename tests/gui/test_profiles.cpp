/*
 * Drives the main window through a test fixture to check profile handling. The cbPatient combo box
 * lists the profiles. Modal dialogs create the first profile or add more, switching refilters the
 * views, and removal deletes a profile's rows and reminders. A modal dialog is scripted by a
 * handler that is armed before the action that opens it, because the opening call returns only
 * once the dialog closes. Each slot builds its own fixture, and Messages records the texts shown
 * so that tests can compare them exactly.
 */
#include "app/profiledialogs.h"
#include "core/datetime.h"
#include "notify/activenotif.h"
#include "notify/scheduler.h"
#include "records/doctorspage.h"
#include "support/guifixture.h"
#include "support/plans.h"
#include "widgets/datagrid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace vantrel;
using test::MainWindowFixture;

namespace {

QStringList profileList(MainWindowFixture& f) {
    QStringList out;
    auto* cb = f.find<QComboBox>("cbPatient");
    for (int i = 0; i < cb->count(); ++i)
        out << cb->itemText(i);
    return out;
}

// The handler is registered before the click because the dialog is modal: the click returns only
// after the handler has closed it. With expectedWarnings of 1 a refused name is expected, and the
// handler then rejects the dialog itself, since a refusal leaves it open.
void addProfile(MainWindowFixture& f, const QString& name, int expectedWarnings = 0) {
    test::whenModal<TfrmAddProfile>([name, expectedWarnings](TfrmAddProfile* d) {
        d->findChild<QLineEdit*>("teProfileName")->setText(name);
        // Comparing the message count before and after OK tells an accepted name from a refused
        // one, which raises a message; an unexpected refusal fails the test here.
        const int before = Messages::shown().size();
        QTest::mouseClick(d->findChild<QPushButton*>("BitBtn1"), Qt::LeftButton);
        if (Messages::shown().size() > before) {
            QCOMPARE(expectedWarnings, 1);
            d->reject();
        }
    });
    f.find<QPushButton>("btnAddProfile")->click();
}

} // namespace

class TestProfiles : public QObject {
    Q_OBJECT
private slots:
    void anEmptyStoreAsksForTheFirstProfileOnceTheWindowIsShown() {
        // The third argument lists the profiles to create, so passing none leaves the store empty,
        // unlike the default fixture used by the later slots.
        MainWindowFixture f({}, {}, {});
        QVERIFY(profileList(f).isEmpty());
        // The timer fires while the window has not been shown: it waits and asks nothing.
        auto* timer = f.find<QTimer>("TimerConfig");
        QVERIFY(timer->isActive());
        // Each of several early ticks must keep waiting, not only the first one.
        for (int i = 0; i < 3; ++i)
            f.window->TimerConfigTimer();
        QVERIFY(!QApplication::activeModalWidget()); // not before the window has been shown
        QVERIFY(timer->isActive());
        bool asked = false;
        // startShown blocks inside the modal dialog, so this 20 ms poll, run by the dialog's own
        // event loop, scripts it; asked keeps the script to a single run.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* d = qobject_cast<TfrmFirstProfile*>(QApplication::activeModalWidget());
            if (!d || asked) return;
            asked = true;
            QCOMPARE(d->windowTitle(), QStringLiteral("Vantrel Planner Configuration"));
            d->close();  // the close box does nothing
            d->reject(); // nor does Escape
            QVERIFY(d->isVisible());
            Messages::clearShown();
            QTest::mouseClick(d->findChild<QPushButton*>("BitBtn1"), Qt::LeftButton);
            QCOMPARE(Messages::shown(), QStringList({"Please enter your name to create the first profile"}));
            QVERIFY(d->isVisible());
            // A name with quotes, an apostrophe, a semicolon and a non-ASCII letter must be stored
            // and listed unchanged.
            d->findChild<QLineEdit*>("teName")->setText(QStringLiteral("Zo\u00eb \"Z\" O'Neil; sr."));
            QTest::mouseClick(d->findChild<QPushButton*>("BitBtn1"), Qt::LeftButton);
        });
        poll.start(20);
        f.window->startShown(true);
        QTRY_VERIFY(asked);
        QTRY_COMPARE(profileList(f), QStringList({"Zo\u00eb \"Z\" O'Neil; sr."}));
        QVERIFY(f.ctx.CurrentPatientRef > 0);
        QCOMPARE(test::count(f.ctx.db, "patient"), 1);
    }

    void addingAProfileMakesItCurrentAndRefusesExactDuplicates() {
        // The default fixture starts with one profile, so the added one is listed after it and
        // gets patient reference 2.
        MainWindowFixture f;
        f.window->show();
        addProfile(f, "Ben");
        QCOMPARE(profileList(f), QStringList({"Ann", "Ben"}));
        QCOMPARE(f.find<QComboBox>("cbPatient")->currentText(), QStringLiteral("Ben"));
        QCOMPARE(f.ctx.CurrentPatientRef, 2);
        Messages::clearShown();
        addProfile(f, "Ben", 1);
        QCOMPARE(Messages::shown(), QStringList({"Profile name already exists"}));
        addProfile(f, "ben"); // letter case counts
        QCOMPARE(profileList(f), QStringList({"Ann", "Ben", "ben"}));
        Messages::clearShown();
        addProfile(f, "", 1);
        QCOMPARE(Messages::shown(), QStringList({"Please enter a name for the profile"}));
        addProfile(f, "   "); // blanks only are a name
        QCOMPARE(profileList(f).size(), 4);
    }

    void switchingFollowsTheProfileEverywhere() {
        // The setup callback seeds a second patient and gives each of the two profiles its own
        // doctor link before the grid is first read.
        MainWindowFixture f({}, [](MainWindowFixture& fx) {
            fx.seed([](data::Database& db) {
                db.run("INSERT INTO patient (NAME) VALUES ('Ben')");
                const int a = test::addDoctor(db, "Anna", "Berger");
                const int b = test::addDoctor(db, "Chidi", "Okafor");
                test::addLink(db, "dlref", 1, a);
                test::addLink(db, "dlref", 2, b);
            });
        });
        auto* grid = f.find<DataGrid>("DBAdvStringGrid1");
        QCOMPARE(grid->cell(1, 0), QStringLiteral("Berger"));
        auto* cb = f.find<QComboBox>("cbPatient");
        cb->setCurrentIndex(1);
        // The change handler is called directly after the index is set; it must update the current
        // reference, the doctor grid and the patientref filters of both cursors.
        f.window->cbPatientChange();
        QCOMPARE(f.ctx.CurrentPatientRef, 2);
        QCOMPARE(grid->cell(1, 0), QStringLiteral("Okafor"));
        QCOMPARE(f.window->cursors().tbdlref.rowCount(), 1);
        QCOMPARE(f.window->cursors().tbdlref.filter(), QStringLiteral("patientref = 2"));
        QCOMPARE(f.window->cursors().tbplanlist2.filter(), QStringLiteral("patientref = 2"));
    }

    void removingAProfileTakesEverythingOfItAndNoReminderOfItIsRaised() {
        // Seeding: one doctor is linked to both profiles and one medicine only to the first. The
        // first profile gets a 9:50 dose of that medicine, and the second gets a 9:40 appointment
        // with the shared doctor.
        MainWindowFixture f({}, [](MainWindowFixture& fx) {
            fx.seed([](data::Database& db) {
                db.run("INSERT INTO patient (NAME) VALUES ('Ben')");
                const int shared = test::addDoctor(db, "Sam", "Shared");
                const int med = test::addMedicine(db, "Only Ann's");
                test::addLink(db, "dlref", 1, shared);
                test::addLink(db, "dlref", 2, shared);
                test::addLink(db, "mlref", 1, med);
                test::NewPlan dose;
                dose.medicine = med;
                dose.start = dt::encode(2026, 1, 5, 9, 50);
                test::addPlan(db, dose);
                test::NewPlan appt;
                appt.patient = 2;
                appt.type = "D";
                appt.doctor = shared;
                appt.start = dt::encode(2026, 1, 5, 9, 40);
                test::addPlan(db, appt);
            });
        });
        f.window->notiftimerTimer(); // the list holds Ann's dose and Ben's appointment
        QCOMPARE(f.window->scheduler()->list().NotifCount(), 2);

        Messages::setNextAnswer(QMessageBox::No);
        f.window->btnRemoveProfileClick();
        QCOMPARE(test::count(f.ctx.db, "patient"), 2);

        Messages::clearShown();
        Messages::setNextAnswer(QMessageBox::Yes);
        f.window->btnRemoveProfileClick(); // Ann, the current profile
        QCOMPARE(Messages::shown(), QStringList({"Are you sure you want to remove this profile?"}));
        QCOMPARE(profileList(f), QStringList({"Ben"}));
        QCOMPARE(f.ctx.CurrentPatientRef, 2);
        // The shared doctor survives because the other profile still links to it, while the
        // medicine linked only to the removed profile is deleted.
        QCOMPARE(test::count(f.ctx.db, "doctor"), 1);
        QCOMPARE(test::count(f.ctx.db, "medicine"), 0);
        QVERIFY2(test::orphanRows(f.ctx.db).isEmpty(), qPrintable(test::orphanRows(f.ctx.db).join('\n')));
        // NotifsLoaded is cleared so that the next tick rebuilds the reminder list from the
        // remaining plans.
        QVERIFY(!f.ctx.NotifsLoaded);
        f.clock->setValue(dt::encode(2026, 1, 5, 9, 35));
        f.window->notiftimerTimer(); // rebuilt without Ann's dose
        QCOMPARE(f.window->scheduler()->list().NotifCount(), 1);
        // Ticks at 9:41, 9:51 and 9:55 pass both the 9:40 appointment and the removed 9:50 dose,
        // yet only the appointment's window opens.
        for (int minute : {41, 51, 55}) {
            f.clock->setValue(dt::encode(2026, 1, 5, 9, minute));
            f.window->notiftimerTimer();
        }
        QCOMPARE(f.window->openReminders().size(), 1); // Ben's appointment only
        f.window->openReminders()[0]->close();

        Messages::clearShown();
        // With one profile left, removal is refused with this message alone, without the
        // confirmation question.
        f.window->btnRemoveProfileClick();
        QCOMPARE(Messages::shown(), QStringList({"At least one profile must be entered"}));
        QCOMPARE(profileList(f), QStringList({"Ben"}));
    }

    // A profile with a dose history: the question says the history goes too, and only its own.
    void removingAProfileSaysItsHistoryGoesWithIt() {
        MainWindowFixture f({}, {}, {"Ann", "Ben"});
        f.seed([](data::Database& db) {
            // Two log rows belong to profile 1 and one to profile 2, with event times one day
            // apart.
            const int patients[] = {1, 1, 2};
            for (int day = 0; day < 3; ++day)
                db.run(QStringLiteral("INSERT INTO doselog (PATIENTREF, APPTID, APPTTYPE, ITEMNAME, EVENTTIME, "
                                      "RAISEDAT, STATE) VALUES (?, 7, 'M', 'Aspirin', ?, 0, 'T')"),
                       {patients[day], 46000.0 + day});
        });
        Messages::clearShown();
        Messages::setNextAnswer(QMessageBox::Yes);
        // The current profile is the first, so the question counts its two entries, and only
        // profile 2's row remains afterwards.
        f.window->btnRemoveProfileClick();
        QCOMPARE(Messages::shown(),
                 QStringList({"Are you sure you want to remove this profile? Its dose history (2 entries) is "
                              "removed with it."}));
        QCOMPARE(test::count(f.ctx.db, "doselog"), 1);
    }
};

QTEST_MAIN(TestProfiles)
#include "test_profiles.moc"
