/*
 * Tests the removal functions on a Household of two profiles: unlinking a doctor or a medicine
 * from one profile, removing a whole profile, refusing another profile's link, and rolling back on
 * failure. Each test builds a fresh Household, calls one function, then counts rows with count and
 * checks that orphanRows finds nothing left pointing at a removed row.
 */
#include "base/errors.h"
#include "data/database.h"
#include "data/removal.h"
#include "support/plans.h"
#include "support/testsupport.h"

#include <QtTest>

using namespace vantrel;
using namespace vantrel::test;

namespace {

// Two profiles sharing Dr. Shared and Aspirin; each has a doctor and a medicine of its own, an
// appointment with the shared doctor and a dosing of the shared medicine.
struct Household {
    Sandbox box;
    data::Database db;
    // Keys returned by addDoctor and addMedicine. links maps a readable name to the key of each
    // dlref or mlref row.
    int shared, ownDoctor, aspirin, ownMedicine;
    QMap<QString, int> links;

    // The fixture holds 2 patients, 2 doctors, 2 medicines, 3 dlref and 3 mlref rows, and 5 plans.
    // The failure test expects these counts and 5 notif rows.
    Household() {
        db.open(box.dataDir());
        db.run("INSERT INTO patient (NAME) VALUES ('Ann')");
        db.run("INSERT INTO patient (NAME) VALUES ('Ben')");
        shared = addDoctor(db, "Sam", "Shared");
        ownDoctor = addDoctor(db, "Olga", "Own");
        aspirin = addMedicine(db, "Aspirin");
        ownMedicine = addMedicine(db, "Own pill");
        links["ann-shared"] = addLink(db, "dlref", 1, shared);
        links["ben-shared"] = addLink(db, "dlref", 2, shared);
        links["ann-own"] = addLink(db, "dlref", 1, ownDoctor);
        links["ann-aspirin"] = addLink(db, "mlref", 1, aspirin, "RX-A");
        links["ben-aspirin"] = addLink(db, "mlref", 2, aspirin, "RX-B");
        links["ann-ownpill"] = addLink(db, "mlref", 1, ownMedicine);
        for (int patient : {1, 2}) {
            NewPlan appt;
            appt.patient = patient;
            appt.type = "D";
            appt.doctor = shared;
            addPlan(db, appt);
            NewPlan dose;
            dose.patient = patient;
            dose.medicine = aspirin;
            addPlan(db, dose);
        }
        // The tests below count this plan among profile 1's, so plansOf(1) starts at 3.
        NewPlan own;
        own.type = "D";
        own.doctor = ownDoctor;
        addPlan(db, own);
    }
    int plansOf(int patient) {
        return count(db, QStringLiteral("planlist WHERE PATIENTREF = %1").arg(patient));
    }
};

} // namespace

class TestRemoval : public QObject {
    Q_OBJECT
private slots:
    // removeDoctorLink returns the doctor's key. The shared doctor stays because Ben still links
    // to it. Only Ann's appointment with it goes, so plansOf(1) drops from 3 to 2.
    void removingASharedDoctorTakesOnlyThisProfilesLinkAndAppointments() {
        Household h;
        QVERIFY(orphanRows(h.db).isEmpty());
        QCOMPARE(data::removeDoctorLink(h.db, 1, h.links["ann-shared"]), h.shared);
        QCOMPARE(count(h.db, QStringLiteral("doctor WHERE DRREF = %1").arg(h.shared)), 1);
        QCOMPARE(count(h.db, QStringLiteral("dlref WHERE DRREF = %1").arg(h.shared)), 1);
        QCOMPARE(h.plansOf(1), 2); // the dosing and the appointment with the own doctor
        QCOMPARE(h.plansOf(2), 2);
        QVERIFY2(orphanRows(h.db).isEmpty(), qPrintable(orphanRows(h.db).join('\n')));
    }

    // ownDoctor had only Ann's link, so its doctor row goes too, along with the appointment with
    // it: plansOf(1) drops from 3 to 2.
    void removingTheLastLinkRemovesTheDoctor() {
        Household h;
        data::removeDoctorLink(h.db, 1, h.links["ann-own"]);
        QCOMPARE(count(h.db, QStringLiteral("doctor WHERE DRREF = %1").arg(h.ownDoctor)), 0);
        QCOMPARE(count(h.db, "doctor"), 1);
        QCOMPARE(h.plansOf(1), 2);
        QVERIFY(orphanRows(h.db).isEmpty());
    }

    // Ben's link keeps Aspirin and its RX-B prescription. Ann's dosing goes, leaving her two
    // appointments. Removing her Own pill link, its last one, then removes that medicine.
    void removingAMedicineKeepsTheOtherProfilesPrescription() {
        Household h;
        QCOMPARE(data::removeMedicineLink(h.db, 1, h.links["ann-aspirin"]), h.aspirin);
        QCOMPARE(count(h.db, "medicine"), 2);
        QCOMPARE(count(h.db, "mlref WHERE rxnum = 'RX-B'"), 1);
        QCOMPARE(h.plansOf(1), 2); // both appointments stay
        QCOMPARE(h.plansOf(2), 2);
        data::removeMedicineLink(h.db, 1, h.links["ann-ownpill"]);
        QCOMPARE(count(h.db, "medicine"), 1);
        QVERIFY(orphanRows(h.db).isEmpty());
    }

    // Ann's own doctor and medicine go, along with all her plans and their notif rows (5 to 2).
    // The shared doctor and Aspirin stay for Ben.
    void removingAProfileLeavesNothingOfItBehind() {
        Household h;
        data::removeProfile(h.db, 1);
        QCOMPARE(count(h.db, "patient"), 1);
        QCOMPARE(count(h.db, "doctor"), 1);   // the shared one
        QCOMPARE(count(h.db, "medicine"), 1); // aspirin
        QCOMPARE(h.plansOf(1), 0);
        QCOMPARE(h.plansOf(2), 2);
        QCOMPARE(count(h.db, "notif"), 2);
        QVERIFY2(orphanRows(h.db).isEmpty(), qPrintable(orphanRows(h.db).join('\n')));
    }

    // The temporary trigger aborts every delete on doctor. Both calls must throw, and the deletes
    // made before the failing one must be rolled back, so every count matches the fixture.
    void aFailureHalfWayLeavesEverythingAsItWas() {
        Household h;
        h.db.run(
            "CREATE TEMP TRIGGER refuse BEFORE DELETE ON doctor BEGIN SELECT RAISE(ABORT, 'disk full'); END");
        QVERIFY_THROWS_EXCEPTION(DataError, data::removeDoctorLink(h.db, 1, h.links["ann-own"]));
        QVERIFY_THROWS_EXCEPTION(DataError, data::removeProfile(h.db, 1));
        QCOMPARE(count(h.db, "patient"), 2);
        QCOMPARE(count(h.db, "dlref"), 3);
        QCOMPARE(count(h.db, "mlref"), 3);
        QCOMPARE(count(h.db, "planlist"), 5);
        QCOMPARE(count(h.db, "notif"), 5);
    }

    void aLinkOfAnotherProfileIsRefused() {
        Household h;
        // ben-shared belongs to profile 2, so removing it as profile 1 throws and leaves all three
        // dlref rows.
        QVERIFY_THROWS_EXCEPTION(DataError, data::removeDoctorLink(h.db, 1, h.links["ben-shared"]));
        QCOMPARE(count(h.db, "dlref"), 3);
    }
};

QTEST_GUILESS_MAIN(TestRemoval)
#include "test_removal.moc"
