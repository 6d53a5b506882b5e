/*
 * Tests the Table cursor: appending and posting, reading values, navigation in key order, filters
 * limited to one to three ANDed equalities, exact locate, null reads, and two cursors on one
 * table. It also tests ListQuery against the doctor and medicine list SQL. init and cleanup give
 * each test its own Sandbox and open Database. cleanup destroys the Database before the folder it
 * lives in.
 */
#include "base/errors.h"
#include "data/database.h"
#include "data/listquery.h"
#include "data/table.h"
#include "support/testsupport.h"

#include <QtTest>

using namespace vantrel;
using namespace vantrel::data;

class TestTable : public QObject {
    Q_OBJECT

    std::unique_ptr<test::Sandbox> box;
    std::unique_ptr<Database> db;

    // Appends and posts one plan, returning its APPTID read after the post. A dr of -1 links no
    // doctor, and APPTTYPE is "D" only when dr is positive.
    int addPlan(int patient, int dr, int med) {
        Table t(*db, "planlist");
        t.open();
        t.append();
        t.setValue("PATIENTREF", patient);
        t.setValue("DRREF", dr);
        t.setValue("MEDREF", med);
        t.setValue("APPTTYPE", dr > 0 ? "D" : "M");
        t.post();
        return t.integer("APPTID");
    }

private slots:
    void init() {
        box = std::make_unique<test::Sandbox>();
        db = std::make_unique<Database>();
        db->open(box->dataDir());
    }
    void cleanup() {
        db.reset();
        box.reset();
    }

    // The generated key can be read right after post, and the next post gives first + 1. The
    // cursor is then back in Browse.
    void theKeyIsReadableRightAfterAPost() {
        Table notif(*db, "notif", "tbnotif");
        notif.open();
        QVERIFY(notif.isEmpty() && notif.eof());
        notif.append();
        notif.setValue("NOTIFTYPE", "P");
        notif.post();
        const int first = notif.integer("NOTIFREF");
        QVERIFY(first > 0);
        notif.append();
        notif.post();
        QCOMPARE(notif.integer("NOTIFREF"), first + 1);
        QCOMPARE(notif.state(), Table::State::Browse);
    }

    // The three plans are a (patient 1, doctor 5), b (patient 1, medicine 7) and c (patient 2,
    // doctor 5). Field names and "and" match regardless of case, spaces around = are optional, and
    // a new filter applies at once while filtering is on.
    void filtersOfOneToThreeComparisons() {
        const int a = addPlan(1, 5, -1);
        addPlan(1, -1, 7);
        const int c = addPlan(2, 5, -1);
        Table t(*db, "planlist", "tbplanlist");
        t.open();
        QCOMPARE(t.rowCount(), 3);
        t.setFilter("PATIENTREF = 1 and DRREF = 5");
        t.setFiltered(true);
        QCOMPARE(t.rowCount(), 1);
        QCOMPARE(t.integer("APPTID"), a);
        t.setFilter("patientref=2 AND drref = 5");
        QCOMPARE(t.integer("APPTID"), c);
        t.setFilter("DRREF = 5");
        // a and c both have doctor 5.
        QCOMPARE(t.rowCount(), 2);
        // -1 links nothing: a dose never matches a doctor filter and the other way round.
        t.setFilter("MEDREF = -1");
        QCOMPARE(t.rowCount(), 2);
        // Three, as the dosing list's (the first plan of a dosing of several times a day).
        t.setFilter("PATIENTREF = 2 and DRREF = 5 and GROUPID = 0");
        QCOMPARE(t.rowCount(), 1);
        t.setFilter("DRREF = 7");
        // When no row matches, the cursor is both at eof and empty.
        QCOMPARE(t.rowCount(), 0);
        QVERIFY(t.eof() && t.isEmpty());
        t.setFiltered(false);
        QCOMPARE(t.rowCount(), 3);
    }

    // Refused forms include a quoted value, a second statement, "or", four comparisons, an unknown
    // field, an empty text, and any operator other than =.
    void aFilterOfAnyOtherFormIsRefused_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("quote") << "NAME = 'x'";
        QTest::newRow("injection") << "PATIENTREF = 1; DROP TABLE planlist";
        QTest::newRow("or") << "PATIENTREF = 1 or 1 = 1";
        QTest::newRow("four") << "PATIENTREF = 1 and DRREF = 2 and MEDREF = 3 and APPTID = 4";
        QTest::newRow("unknown field") << "NOSUCH = 1";
        QTest::newRow("empty") << "";
        QTest::newRow("less") << "PATIENTREF < 3";
    }
    void aFilterOfAnyOtherFormIsRefused() {
        QFETCH(QString, text);
        addPlan(1, 5, -1);
        Table t(*db, "planlist");
        t.open();
        t.setFilter("PATIENTREF = 1");
        t.setFiltered(true);
        // A refused filter throws and leaves the previous filter and its rows in place.
        QVERIFY_THROWS_EXCEPTION(DataError, t.setFilter(text));
        QCOMPARE(t.filter(), QStringLiteral("PATIENTREF = 1"));
        QCOMPARE(t.rowCount(), 1);
    }

    // The field name matches regardless of case, but values must match exactly in case and length,
    // so "An" finds nothing. A numeric field accepts "4" as text or 3 as a number, while "4x"
    // gives false rather than an exception.
    void locateIsExactAndNumbersMayComeAsText() {
        Table p(*db, "patient", "tbpatient");
        p.open();
        for (const char* n : {"Ann", "ann", "Ann Lee", "Bob"}) {
            p.append();
            p.setValue("NAME", QString::fromUtf8(n));
            p.post();
        }
        QVERIFY(p.locate("name", "ann"));
        QCOMPARE(p.text("NAME"), QStringLiteral("ann"));
        QVERIFY(p.locate("NAME", "Ann"));
        QCOMPARE(p.integer("PATIENTREF"), 1);
        QVERIFY(!p.locate("NAME", "An"));
        QCOMPARE(p.text("NAME"), QStringLiteral("Ann")); // stays where it was
        QVERIFY(p.locate("PATIENTREF", "4"));
        QCOMPARE(p.text("NAME"), QStringLiteral("Bob"));
        QVERIFY(p.locate("PATIENTREF", 3));
        QVERIFY(!p.locate("PATIENTREF", "4x"));
    }

    // Names are posted in the order P4 to P0, so keys 1 to 5 run opposite to name order, and
    // iteration follows the keys.
    void naturalOrderIsStableKeyOrder() {
        Table p(*db, "patient");
        p.open();
        for (int i = 0; i < 5; ++i) {
            p.append();
            p.setValue("NAME", QString("P%1").arg(4 - i));
            p.post();
        }
        p.locate("NAME", "P2");
        p.remove(); // the next row becomes current
        QCOMPARE(p.text("NAME"), QStringLiteral("P1"));
        QStringList seen;
        for (p.first(); !p.eof(); p.next())
            seen << p.text("NAME");
        QCOMPARE(seen, QStringList({"P4", "P3", "P1", "P0"}));
        p.first();
        p.moveBy(2);
        QCOMPARE(p.text("NAME"), QStringLiteral("P1"));
        // Moving past the end stops at eof, and the current row stays the last one, P0.
        p.moveBy(10);
        QVERIFY(p.eof());
        QCOMPARE(p.text("NAME"), QStringLiteral("P0"));
        p.remove(); // removing the last row leaves the one before it
        QCOMPARE(p.text("NAME"), QStringLiteral("P1"));
    }

    // A new row posted through mine is found by main's locate without a refresh. An edit becomes
    // visible to main only after refresh. After mine removes the row, main shows nothing once
    // repositioned with first.
    void aRowPostedThroughOneCursorIsSeenByAnother() {
        Table mine(*db, "dlref", "dialog");
        Table main(*db, "dlref", "tbdlref");
        mine.open();
        main.open();
        main.setFilter("patientref = 3");
        main.setFiltered(true);
        QVERIFY(main.isEmpty());
        mine.append();
        mine.setValue("PATIENTREF", 3);
        mine.setValue("DRREF", 9);
        mine.post();
        QVERIFY(main.locate("DLREF", QString::number(mine.integer("DLREF"))));
        QCOMPARE(main.integer("DRREF"), 9);
        mine.edit();
        mine.setValue("DRREF", 10);
        mine.post();
        main.refresh();
        QCOMPARE(main.integer("DRREF"), 10);
        mine.remove();
        main.first();
        QVERIFY(main.isEmpty());
    }

    // A NULL reads as true from isNull, 0 from number and integer, a null QString from text and
    // false from boolean.
    void nullsReadAsEmptyZeroOrFalse() {
        Table t(*db, "planlist");
        t.open();
        t.append();
        t.post();
        QVERIFY(t.isNull("REPEND"));
        QCOMPARE(t.number("REPEND"), 0.0);
        QCOMPARE(t.integer("REPDAYS"), 0);
        QCOMPARE(t.text("REPTYPE"), QString());
        Table n(*db, "notif");
        n.open();
        n.append();
        n.post();
        QCOMPARE(n.boolean("PLAYAUDIO"), false);
    }

    void textRoundTripsUnchanged() {
        // Quotes, a semicolon, a newline, a tab and non-ASCII characters must come back unchanged,
        // and locate must match the whole value.
        const QString tricky =
            QStringLiteral("O'Brien; \"Dr.\" \u00c4rztin\nsecond line\t\u20ac \u65e5\u672c");
        Table d(*db, "doctor");
        d.open();
        d.append();
        for (const char* f : {"LASTNAME", "FIRSTNAME", "SPECIALTY", "COMMENTS"})
            d.setValue(f, tricky);
        d.post();
        Table again(*db, "doctor");
        again.open();
        QVERIFY(again.locate("LASTNAME", tricky));
        QCOMPARE(again.text("COMMENTS"), tricky);
        QCOMPARE(again.text("FIRSTNAME"), tricky);
    }

    // After cancel, no row is being appended or edited, so setValue throws. value on an unknown
    // field throws as well.
    void cancelDropsAnAppendedRow() {
        Table t(*db, "patient");
        t.open();
        t.append();
        t.setValue("NAME", "x");
        t.cancel();
        QCOMPARE(t.rowCount(), 0);
        QVERIFY_THROWS_EXCEPTION(DataError, t.setValue("NAME", "y"));
        QVERIFY_THROWS_EXCEPTION(DataError, t.value("NOSUCH"));
    }

    // Doctor 1 is linked to patient 1 and doctor 2 to patient 2. Medicine 1 is linked to patient 1
    // with RX1.
    void theListQueriesJoinLinksToTheirRows() {
        db->run(
            "INSERT INTO doctor (LASTNAME, FIRSTNAME, SPECIALTY) VALUES ('House', 'Greg', 'Diagnostics')");
        db->run("INSERT INTO doctor (LASTNAME, FIRSTNAME) VALUES ('Other', 'Doc')");
        db->run("INSERT INTO dlref (PATIENTREF, DRREF) VALUES (1, 1)");
        db->run("INSERT INTO dlref (PATIENTREF, DRREF) VALUES (2, 2)");
        db->run("INSERT INTO medicine (NAME) VALUES ('Aspirin')");
        db->run("INSERT INTO mlref (PATIENTREF, MEDREF, rxnum) VALUES (1, 1, 'RX1')");
        ListQuery q(*db, "qrydoctor");
        QCOMPARE(doctorListSql(1),
                 QStringLiteral("select LASTNAME,FIRSTNAME,SPECIALTY,DOCTOR.DRREF,dlref.dlref from "
                                "dlref, doctor where dlref.patientref=1 and dlref.drref=doctor.drref"));
        q.setSql(doctorListSql(1));
        q.open();
        QCOMPARE(q.rowCount(), 1);
        // value takes a row and a column name. "DLREF" finds dlref.dlref, and "medref" in lower
        // case is found further down.
        QCOMPARE(q.value(0, "LASTNAME").toString(), QStringLiteral("House"));
        QCOMPARE(q.value(0, "DRREF").toInt(), 1);
        QCOMPARE(q.value(0, "DLREF").toInt(), 1);
        // The SQL cannot be changed while the query is open. After close, text that is not a
        // single select still throws.
        QVERIFY_THROWS_EXCEPTION(DataError, q.setSql(doctorListSql(2)));
        q.close();
        QVERIFY_THROWS_EXCEPTION(DataError, q.setSql("delete from doctor"));
        QVERIFY_THROWS_EXCEPTION(DataError, q.setSql("select 1; delete from doctor"));
        ListQuery m(*db, "qrymedicine");
        m.setSql(medicineListSql(1));
        m.open();
        QCOMPARE(m.rowCount(), 1);
        QCOMPARE(m.value(0, "NAME").toString(), QStringLiteral("Aspirin"));
        QCOMPARE(m.value(0, "MLREF").toInt(), 1);
        QCOMPARE(m.value(0, "medref").toInt(), 1);
    }
};

QTEST_GUILESS_MAIN(TestTable)
#include "test_table.moc"
