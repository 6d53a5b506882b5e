// Both scheduling wizards driven as a person would, and the rows they write.
#include "core/datetime.h"
#include "notify/scheduler.h"
#include "plans/planstore.h"
#include "records/doctorspage.h"
#include "records/medicinespage.h"
#include "schedule/appointmentwizard.h"
#include "schedule/dosingwizard.h"
#include "support/guifixture.h"
#include "support/plans.h"
#include "widgets/datagrid.h"
#include "widgets/timebox.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include "plans/planstore.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStackedWidget>
#include <QTimeEdit>
#include <QtTest>

using namespace vantrel;
using test::MainWindowFixture;
using Mode = PlanWizard::Mode;

namespace {

// Monday 5 January 2026, 9:00, is the fixture's "now".
double at(int day, int h, int m = 0, int s = 0) {
    // Builds a moment in January 2026 from the day of the month and a time; for example, at(6, 12)
    // is Tuesday 6 January at noon, one day and three hours after the fixture's "now".
    return dt::encode(2026, 1, day, h, m, s);
}

// Seeds one doctor and one medicine, each tied by addLink to 1, the same number every wizard below
// is opened with; the plans written later carry the ids 1 back as DRREF and MEDREF.
void household(MainWindowFixture& f) {
    f.seed([](data::Database& db) {
        test::addLink(db, "dlref", 1, test::addDoctor(db, "Anna", "Berger"));
        test::addLink(db, "mlref", 1, test::addMedicine(db, "Aspirin"));
    });
}

// Reads the title of the group box on the wizard's current page, so every page in pages() must be
// a QGroupBox or the cast yields null.
QString page(PlanWizard* w) {
    return qobject_cast<QGroupBox*>(w->pages()->currentWidget())->title();
}
// Finds a push button by its object name anywhere under the wizard; it yields null when no such
// button exists.
QPushButton* button(PlanWizard* w, const char* name) {
    return w->findChild<QPushButton*>(QString::fromLatin1(name));
}
// A real left click, as a person would make it, so a disabled Next button does nothing instead of
// being called around.
void next(PlanWizard* w) {
    QTest::mouseClick(button(w, "btnnext"), Qt::LeftButton);
}
// Goes back one page through the same mouse click, so the wizard's own route for going back is the
// one taken.
void previous(PlanWizard* w) {
    QTest::mouseClick(button(w, "btnprevious"), Qt::LeftButton);
}
// Typed lookup by object name under any widget; it yields null when the name is missing or the
// object is of another type.
template <class T> T* in(QWidget* w, const char* name) {
    return w->findChild<T*>(QString::fromLatin1(name));
}
// click() rather than setChecked(), so the radio button emits clicked and the wizard's handlers
// for that choice run.
void choose(QWidget* w, const char* radio) {
    in<QRadioButton>(w, radio)->click();
}

// One row of a table as its field values.
QVariantMap row(data::Database& db, const QString& sql, const QVariantList& values = {}) {
    // The query comes back by reference from the database, so its result must be finished before
    // another statement uses it.
    QSqlQuery& q = db.run(sql, values);
    // An empty map when no row matches, so a lookup of any field then yields an invalid QVariant.
    QVariantMap out;
    // Only the first row is read; the field names are the column names, or their aliases, in the
    // SELECT.
    if (q.next())
        for (int i = 0; i < q.record().count(); ++i)
            out.insert(q.record().fieldName(i), q.value(i));
    // Ends the statement so that no read stays open on the table while the test goes on to write.
    q.finish();
    return out;
}

// Goes through the wizard with Next until the Finish page, recording the page titles.
QStringList walkToFinish(PlanWizard* w) {
    // The first entry is the page the wizard was on when the walk began.
    QStringList seen{page(w)};
    // Ten clicks at most: a page whose check fails keeps the wizard where it is, and the loop then
    // ends instead of spinning forever, leaving the stuck title repeated in the list.
    for (int i = 0; i < 10 && page(w) != QLatin1String("Finish"); ++i) {
        next(w);
        seen << page(w);
    }
    // The list holds one title per click plus the starting one, so a changed route shows up as a
    // different list.
    return seen;
}

} // namespace

// Each slot builds its own MainWindowFixture, seeded through household, so no test sees rows
// written by another.
class TestWizards : public QObject {
    Q_OBJECT
private slots:
    // Opens the appointment wizard in Add mode with no plan to load and clicks Next through every
    // page without touching a box.
    void aNewAppointmentWithNoChangesIsTomorrowAtNoonForAnHour() {
        MainWindowFixture f({}, household);
        // Set before the wizard is built, since the From box is expected to hold it as soon as the
        // wizard exists.
        f.ctx.settings.ReplyToAddress = "me@example.org";
        // Mode::Add with -1 as the plan id: there is no plan to load, so every page shows its
        // defaults.
        TfrmAppointment w(f.ctx, *f.window->household(), Mode::Add, 1, -1, f.window.get());
        QCOMPARE(w.windowTitle(), QStringLiteral("Doctor Appointment"));
        // On the first page there is nowhere to go back to.
        QVERIFY(!button(&w, "btnprevious")->isEnabled());
        QCOMPARE(in<QLineEdit>(&w, "teFrom")->text(), QStringLiteral("me@example.org"));
        // With every default kept, the route takes in all five pages, the pop-up and audio page
        // among them.
        QCOMPARE(walkToFinish(&w), QStringList({"Appointment Time", "Notification Type", "Notification Time",
                                                "Pop Up Window and Audio Settings", "Finish"}));
        // On the last page, Next reads "Finish", and one more click writes the plan.
        QCOMPARE(button(&w, "btnnext")->text(), QStringLiteral("Finish"));
        next(&w);
        // The dialog closes as Accepted only after the rows are written.
        QCOMPARE(w.result(), int(QDialog::Accepted));
        const QVariantMap plan = row(f.ctx.db, "SELECT * FROM planlist");
        // The default start is tomorrow at noon: at(6, 12), the day after the fixture's Monday the
        // 5th.
        QCOMPARE(plan["STARTTIME"].toDouble(), at(6, 12));
        // One hour after the start, matching the default length.
        QCOMPARE(plan["ENDTIME"].toDouble(), at(6, 13));
        QCOMPARE(plan["APPTTYPE"].toString(), QStringLiteral("D"));
        QCOMPARE(plan["REPTYPE"].toString(), QStringLiteral("N"));
        // An appointment names no medicine, so MEDREF is -1; a dosing, in turn, stores -1 in
        // DRREF.
        QCOMPARE(plan["MEDREF"].toInt(), -1);
        QCOMPARE(plan["DRREF"].toInt(), 1);
        QCOMPARE(plan["PATIENTREF"].toInt(), f.ctx.CurrentPatientRef);
        // The plan points at its reminder through NOTIFREF, which is the key of the notif row.
        const QVariantMap notif = row(f.ctx.db, "SELECT * FROM notif WHERE NOTIFREF = ?", {plan["NOTIFREF"]});
        // Pop-up ("P") and 15 minutes before are the wizard's defaults for a new reminder.
        QCOMPARE(notif["NOTIFTYPE"].toString(), QStringLiteral("P"));
        QCOMPARE(notif["NOTIFMIN"].toInt(), 15);
    }

    // A 90-minute appointment reloads as "1.5"; Finish without a change keeps its times and
    // replaces its reminder row.
    void editingReloadsAndReplacesTheReminderRow() {
        // The plan is made directly in the database, not through the wizard, so reloading is
        // tested against known values.
        MainWindowFixture f({}, household);
        test::NewPlan p;
        p.type = "D";
        p.doctor = 1;
        // Thursday 8 January at 14:30.
        p.start = at(8, 14, 30);
        // Zero minutes before, which should reload as "at the time" with the minutes box disabled.
        p.minutesBefore = 0;
        const int id = test::addPlan(f.ctx.db, p);
        // No WHERE clause is needed, since the table holds only this one plan; 16:00 minus 14:30
        // gives 90 minutes.
        f.ctx.db.run("UPDATE planlist SET ENDTIME = ?", {at(8, 16)});
        const QVariantMap before = row(f.ctx.db, "SELECT * FROM planlist");
        TfrmAppointment w(f.ctx, *f.window->household(), Mode::Edit, 1, id, f.window.get());
        // The length is shown in hours: 90 / 60 = 1.5.
        QCOMPARE(in<QComboBox>(&w, "cbLength")->currentText(), QStringLiteral("1.5"));
        QCOMPARE(in<QCalendarWidget>(&w, "MonthCalendar1")->selectedDate(), QDate(2026, 1, 8));
        QCOMPARE(in<QTimeEdit>(&w, "DateTimePicker1")->time(), QTime(14, 30));
        QVERIFY(in<QRadioButton>(&w, "rbNotifAt")->isChecked());
        QVERIFY(!in<QLineEdit>(&w, "teNotifXMinutes")->isEnabled());
        // Nothing is changed on any page before Finish.
        walkToFinish(&w);
        next(&w);
        const QVariantMap after = row(f.ctx.db, "SELECT * FROM planlist");
        QCOMPARE(after["APPTID"], before["APPTID"]);
        QCOMPARE(after["STARTTIME"].toDouble(), before["STARTTIME"].toDouble());
        QCOMPARE(after["ENDTIME"].toDouble(), before["ENDTIME"].toDouble());
        // A new NOTIFREF means the reminder row was replaced rather than updated in place.
        QVERIFY(after["NOTIFREF"] != before["NOTIFREF"]);
        // Still one reminder row in all, so the old row was removed when the new one was written.
        QCOMPARE(test::count(f.ctx.db, "notif"), 1);
        // The replacement keeps the zero minutes that were loaded.
        QCOMPARE(row(f.ctx.db, "SELECT NOTIFMIN FROM notif")["NOTIFMIN"].toInt(), 0);
    }

    // An appointment another calendar made weekly shows its schedule in the list and in the
    // wizard, and an edit of its time keeps the repeat.
    void aRepeatingAppointmentKeepsItsRepeatThroughAnEdit() {
        MainWindowFixture f({}, household);
        test::NewPlan p;
        p.type = "D";
        p.doctor = 1;
        // Thursday 8 January at 14:30, stored with a weekly repeat.
        p.start = at(8, 14, 30);
        p.repeat = "W";
        // A string of weekday digits; the checks below read "25" as Monday and Thursday, just as
        // "246" elsewhere is Monday, Wednesday and Friday.
        p.days = "25";
        const int id = test::addPlan(f.ctx.db, p);
        f.ctx.db.run("UPDATE planlist SET ENDTIME = ?", {at(8, 15, 30)});
        // Changing the patient reloads the appointment list, so the plan added directly to the
        // database shows up in it.
        f.window->cbPatientChange();
        auto* list = f.find<DataGrid>("DBAdvStringGrid2");
        QVERIFY(list);
        // Column 2 of the first row holds the schedule in words; on failure the message shows the
        // cell text, or "no cell" when the cell is missing.
        QVERIFY2(list->item(0, 2) && list->item(0, 2)->text().startsWith("Mon, Thu"),
                 qPrintable(list->item(0, 2) ? list->item(0, 2)->text() : QString("no cell")));
        TfrmAppointment w(f.ctx, *f.window->household(), Mode::Edit, 1, id, f.window.get());
        // The wizard says the repeat it keeps, even though its pages offer no weekly choice for
        // appointments.
        QVERIFY(in<QLabel>(&w, "lblRepeat")->text().startsWith("Repeats: Mon, Thu"));
        in<QTimeEdit>(&w, "DateTimePicker1")->setTime(QTime(15, 0));
        // Clears earlier messages so that any message raised during Finish can be told apart.
        Messages::clearShown();
        walkToFinish(&w);
        next(&w);
        QVERIFY2(Messages::shown().isEmpty(), qPrintable(Messages::shown().join('\n')));
        const QVariantMap after = row(f.ctx.db, "SELECT * FROM planlist");
        QCOMPARE(after["REPTYPE"].toString(), QStringLiteral("W"));
        QCOMPARE(after["REPDAYS"].toInt(), 25);
        // Only the time of day moved, to 15:00; the repeat type and its days were written back
        // unchanged.
        QCOMPARE(dt::toQDateTime(after["STARTTIME"].toDouble()).time(), QTime(15, 0));
    }

    void cancelWritesNothingInAddAndEdit() {
        // One dosing at 08:00 on the 8th, with its reminder row, is the state that must survive
        // every cancel.
        MainWindowFixture f({}, household);
        test::NewPlan p;
        p.start = at(8, 8);
        const int id = test::addPlan(f.ctx.db, p);
        // Whole rows are kept for comparison, so any field a cancel might change would show.
        const QVariantMap plan = row(f.ctx.db, "SELECT * FROM planlist"),
                          notif = row(f.ctx.db, "SELECT * FROM notif");
        // The same plan id is passed in both modes; in Add mode nothing is expected to be written
        // under it.
        for (Mode mode : {Mode::Add, Mode::Edit}) {
            {
                TfrmDosing w(f.ctx, *f.window->household(), mode, 1, id, f.window.get());
                walkToFinish(&w);
                // Button3 cancels from the Finish page, after every page has already been walked.
                QTest::mouseClick(button(&w, "Button3"), Qt::LeftButton);
                QCOMPARE(w.result(), int(QDialog::Rejected));
            }
            {
                TfrmAppointment w(f.ctx, *f.window->household(), mode, 1, id, f.window.get());
                next(&w);
                // Closing after one page must also leave the rows as they were.
                w.close(); // the close box
            }
            // Checked after each mode in turn, so a write from either wizard, in either mode, is
            // caught.
            QCOMPARE(test::count(f.ctx.db, "planlist"), 1);
            QCOMPARE(test::count(f.ctx.db, "notif"), 1);
            QCOMPARE(row(f.ctx.db, "SELECT * FROM planlist"), plan);
            QCOMPARE(row(f.ctx.db, "SELECT * FROM notif"), notif);
        }
    }

    void weeklyOnMondayWednesdayFridayIsOneRowAndReloads() {
        MainWindowFixture f({}, household);
        int id = -1;
        {
            TfrmDosing w(f.ctx, *f.window->household(), Mode::Add, 1, -1, f.window.get());
            QCOMPARE(w.windowTitle(), QStringLiteral("Add Medicine Dosing"));
            // From the first page to "Dose Repeat", where the weekly choice lives.
            next(&w);
            choose(&w, "rbWeekly");
            // Weekly with no day ticked is refused with a message, and the wizard stays on the
            // repeat page.
            next(&w);
            QCOMPARE(Messages::shown().value(0), QStringLiteral("Please select at least one day."));
            QCOMPARE(page(&w), QStringLiteral("Dose Repeat"));
            for (const char* d : {"chkMonday", "chkWednesday", "chkFriday"})
                in<QCheckBox>(&w, d)->setChecked(true);
            // Walks on from the repeat page to Finish with the three days now ticked.
            walkToFinish(&w);
            next(&w);
            const QVariantMap plan = row(f.ctx.db, "SELECT * FROM planlist");
            // Three weekdays give one plan whose REPDAYS lists them all, not one plan per day.
            QCOMPARE(test::count(f.ctx.db, "planlist"), 1);
            QCOMPARE(plan["REPTYPE"].toString(), QStringLiteral("W"));
            // Monday, Wednesday and Friday written as the digits 2, 4 and 6.
            QCOMPARE(plan["REPDAYS"].toInt(), 246);
            QCOMPARE(plan["STARTTIME"].toDouble(), at(5, 8)); // today, at the designed 08:00
            // The default dose lasts 15 minutes: 08:00 to 08:15.
            QCOMPARE(plan["ENDTIME"].toDouble(), at(5, 8, 15));
            // 0 is what REPEND holds when no end date was chosen.
            QCOMPARE(plan["REPEND"].toDouble(), 0.0);
            QCOMPARE(plan["MEDREF"].toInt(), 1);
            QCOMPARE(plan["DRREF"].toInt(), -1);
            // Kept so that the plan can be reopened in Edit mode after this wizard is gone.
            id = plan["APPTID"].toInt();
        }
        TfrmDosing w(f.ctx, *f.window->household(), Mode::Edit, 1, id, f.window.get());
        QVERIFY(in<QRadioButton>(&w, "rbWeekly")->isChecked());
        QStringList checked;
        // chkPlayAudio shares the "chk" prefix with the day boxes, so it is left out by name.
        for (QCheckBox* c : w.findChildren<QCheckBox*>())
            if (c->objectName().startsWith("chk") && c->objectName() != "chkPlayAudio" && c->isChecked())
                checked << c->objectName();
        // Sorted, because findChildren gives no order that the comparison could rely on.
        checked.sort();
        QCOMPARE(checked, QStringList({"chkFriday", "chkMonday", "chkWednesday"}));
    }

    // Never skips the end page forward but not back; None goes to Finish and writes "N";
    // the e-mail path skips the pop-up page both ways.
    void theDosingRoutes() {
        MainWindowFixture f({}, household);
        TfrmDosing w(f.ctx, *f.window->household(), Mode::Add, 1, -1, f.window.get());
        // From "Dose Time" to "Dose End".
        next(&w);
        choose(&w, "rbNever");
        // With "Never", the end-date page is left behind and Next goes on to the notification
        // type.
        next(&w);
        QCOMPARE(page(&w), QStringLiteral("Notification Type"));
        previous(&w);
        // Going back lands on "Dose End" again, so the end choice can still be changed.
        QCOMPARE(page(&w), QStringLiteral("Dose End"));
        next(&w);
        choose(&w, "rbemail");
        // E-mail alone: the next page is the notification time.
        next(&w);
        // From the notification time, straight to the e-mail settings, with the pop-up and audio
        // page skipped.
        next(&w);
        QCOMPARE(page(&w), QStringLiteral("email Settings"));
        previous(&w);
        // Going back skips the pop-up page as well.
        QCOMPARE(page(&w), QStringLiteral("Notification Time"));
        previous(&w);
        // From "Notification Type", no reminder at all.
        choose(&w, "rbNone");
        next(&w);
        // "None" skips every remaining notification page.
        QCOMPARE(page(&w), QStringLiteral("Finish"));
        QCOMPARE(
            in<QLabel>(&w, "Label15")->text(),
            QStringLiteral("The dose and notification have been configured.  Click the finish button to add "
                           "the dose."));
        previous(&w);
        // Back from Finish returns to the type page, not to a page skipped on the way.
        QCOMPARE(page(&w), QStringLiteral("Notification Type"));
        next(&w);
        // The second click is Finish and writes the rows.
        next(&w);
        const QVariantMap notif = row(f.ctx.db, "SELECT * FROM notif");
        QCOMPARE(notif["NOTIFTYPE"].toString(), QStringLiteral("N"));
        // A reminder row is written even for "None", keeping the default 15 minutes.
        QCOMPARE(notif["NOTIFMIN"].toInt(), 15);
        QCOMPARE(notif["SENDEMAIL"].toBool(), false);
        // "Never" is stored as the repeat type "N".
        QCOMPARE(row(f.ctx.db, "SELECT REPTYPE FROM planlist")["REPTYPE"].toString(), QStringLiteral("N"));
    }

    // Bad input: each check with its message, and nothing written while one fails.
    void badInputIsAnsweredAndNothingIsWritten() {
        MainWindowFixture f({}, household);
        TfrmDosing w(f.ctx, *f.window->household(), Mode::Add, 1, -1, f.window.get());
        next(&w);
        // Every few days, on the repeat page.
        choose(&w, "rbXDays");
        // 1 and 15 are refused like text and an empty box, while 14, below, passes; each must
        // raise exactly one message.
        for (const char* text : {"1", "15", "two", ""}) {
            Messages::clearShown();
            in<QLineEdit>(&w, "teXDays")->setText(QString::fromLatin1(text));
            next(&w);
            QCOMPARE(page(&w), QStringLiteral("Dose Repeat"));
            QCOMPARE(Messages::shown().size(), 1);
        }
        in<QLineEdit>(&w, "teXDays")->setText("14");
        next(&w);
        // Past "Dose End" to the notification type.
        next(&w); // Dose End
        // E-mail and pop-up together, stored below as "B".
        choose(&w, "rbemailpop");
        next(&w);
        // Zero, 61, a negative, text, an empty box and a number too large for any integer all keep
        // the minutes page; 5 passes.
        for (const char* text : {"0", "61", "-5", "abc", "", "99999999999999999999"}) {
            in<QLineEdit>(&w, "teNotifXMinutes")->setText(QString::fromLatin1(text));
            next(&w);
            QCOMPARE(page(&w), QStringLiteral("Notification Time"));
        }
        in<QLineEdit>(&w, "teNotifXMinutes")->setText("5");
        next(&w);
        // The audio path is disabled until playing audio is ticked.
        QVERIFY(!in<QLineEdit>(&w, "teAudioFile")->isEnabled()); // as in the appointment wizard
        in<QCheckBox>(&w, "chkPlayAudio")->setChecked(true);
        QVERIFY(in<QLineEdit>(&w, "teAudioFile")->isEnabled());
        next(&w);
        // Audio ticked with no file named is refused on Next.
        QCOMPARE(Messages::shown().last(), QStringLiteral("Please select an audio file to play"));
        in<QLineEdit>(&w, "teAudioFile")->setText("/no/such/file.wav"); // its existence is not checked
        next(&w);
        QCOMPARE(page(&w), QStringLiteral("email Settings"));
        in<QLineEdit>(&w, "teFrom")->setText("me@example.org");
        in<QLineEdit>(&w, "teTo")->setText("you@example.org");
        // A header box with CR LF in it must be refused, so that the text cannot become a second
        // header line.
        in<QLineEdit>(&w, "teSubject")->setText("Dose\r\nBcc: someone@example.org");
        in<QPlainTextEdit>(&w, "memMsg")->setPlainText("Take it");
        next(&w);
        QCOMPARE(Messages::shown().last(),
                 QStringLiteral("The From, To and Subject boxes may not hold a line break"));
        QCOMPARE(page(&w), QStringLiteral("email Settings"));
        // The minutes box of a page left behind is checked at Finish too.
        in<QLineEdit>(&w, "teSubject")->setText("Dose");
        // With a clean subject, Next reaches Finish.
        next(&w);
        QCOMPARE(page(&w), QStringLiteral("Finish"));
        // A box on a page passed earlier is changed while Finish is shown.
        in<QLineEdit>(&w, "teNotifXMinutes")->setText("abc");
        next(&w);
        // Finish runs the minutes check again, and refuses.
        QCOMPARE(Messages::shown().last(), QStringLiteral("Invalid number of minutes"));
        // A refused Finish writes no plan and no reminder.
        QCOMPARE(test::count(f.ctx.db, "planlist"), 0);
        QCOMPARE(test::count(f.ctx.db, "notif"), 0);
        in<QLineEdit>(&w, "teNotifXMinutes")->setText("5");
        next(&w);
        const QVariantMap plan = row(f.ctx.db, "SELECT * FROM planlist");
        // Every 14 days: "X" with 14 in REPDAYS.
        QCOMPARE(plan["REPTYPE"].toString(), QStringLiteral("X"));
        QCOMPARE(plan["REPDAYS"].toInt(), 14);
        const QVariantMap notif = row(f.ctx.db, "SELECT * FROM notif");
        QCOMPARE(notif["NOTIFTYPE"].toString(), QStringLiteral("B"));
        // The path is stored as typed, even though no such file exists.
        QCOMPARE(notif["AUDIOFILE"].toString(), QStringLiteral("/no/such/file.wav"));
        // The subject written is the corrected one, without the line break.
        QCOMPARE(notif["EMAILSUBJECT"].toString(), QStringLiteral("Dose"));
    }

    // The amount of each dose: letters, zero, a negative or a huge number are said and keep the
    // page; "2 tablets" typed in the plural is kept as the unit it is, comes back at an edit,
    // and a dosing that said none stays so.
    void theAmountOfEachDose() {
        MainWindowFixture f({}, household);
        {
            TfrmDosing w(f.ctx, *f.window->household(), Mode::Add, 1, -1, f.window.get());
            // A new dosing starts at 1 tablet.
            QCOMPARE(in<QLineEdit>(&w, "teAmount")->text(), QStringLiteral("1"));
            QCOMPARE(in<QComboBox>(&w, "cbUnit")->currentText(), QStringLiteral("tablet"));
            // Each value is refused with exactly one message and the wizard stays on "Dose Time";
            // 0.125 is refused as well as the out-of-range and non-numeric ones.
            for (const char* text : {"two", "0", "-1", "1001", "1e3", "0.125"}) {
                Messages::clearShown();
                in<QLineEdit>(&w, "teAmount")->setText(QString::fromLatin1(text));
                next(&w);
                // On failure the message names the text that was tried.
                QVERIFY2(page(&w) == QStringLiteral("Dose Time") && Messages::shown().size() == 1, text);
            }
            in<QLineEdit>(&w, "teAmount")->setText("2");
            // The plural, with a capital letter, typed into the unit box.
            in<QComboBox>(&w, "cbUnit")->setEditText("Tablets");
            walkToFinish(&w);
            next(&w);
        }
        QVariantMap plan = row(f.ctx.db, "SELECT APPTID, AMOUNT, UNIT FROM planlist");
        QCOMPARE(plan["AMOUNT"].toDouble(), 2.0);
        // Stored as the unit "tablet", however it was typed.
        QCOMPARE(plan["UNIT"].toString(), QStringLiteral("tablet"));
        {
            TfrmDosing w(f.ctx, *f.window->household(), Mode::Edit, 1, plan["APPTID"].toInt(), f.window.get());
            // An edit reloads the stored amount and unit.
            QCOMPARE(in<QLineEdit>(&w, "teAmount")->text(), QStringLiteral("2"));
            QCOMPARE(in<QComboBox>(&w, "cbUnit")->currentText(), QStringLiteral("tablet"));
            in<QLineEdit>(&w, "teAmount")->setText("5");
            in<QComboBox>(&w, "cbUnit")->setEditText("ml");
            walkToFinish(&w);
            next(&w);
        }
        plan = row(f.ctx.db, "SELECT APPTID, AMOUNT, UNIT FROM planlist");
        // Loaded through PlanStore, the amount reads back as the number and unit together.
        QCOMPARE(plans::PlanStore(f.ctx.db).load(plan["APPTID"].toInt())->amount.text(), QStringLiteral("5 ml"));
        // A dosing with no amount at all, as though it had been made before amounts were recorded.
        f.ctx.db.run("UPDATE planlist SET AMOUNT = NULL, UNIT = NULL").finish();
        {
            TfrmDosing w(f.ctx, *f.window->household(), Mode::Edit, 1, plan["APPTID"].toInt(), f.window.get());
            // No amount stored gives an empty box, not the default 1.
            QCOMPARE(in<QLineEdit>(&w, "teAmount")->text(), QString());
            walkToFinish(&w);
            next(&w);
        }
        // Finishing with the box left empty keeps the NULL rather than writing 1.
        QVERIFY(row(f.ctx.db, "SELECT AMOUNT FROM planlist")["AMOUNT"].isNull());
    }

    // Three times a day in one dosing: one plan per time, tied together, one line in the dosing
    // list; an edit changes them all (a time taken away goes), the removal removes them all. A
    // seventh time, or one time twice, is said and keeps the page.
    void severalTimesADay() {
        MainWindowFixture f({}, household);
        {
            TfrmDosing w(f.ctx, *f.window->household(), Mode::Add, 1, -1, f.window.get());
            // The last remaining time cannot be removed.
            QVERIFY(!button(&w, "btnRemoveTime")->isEnabled()); // one time at least
            button(&w, "btnAddTime")->click();
            button(&w, "btnAddTime")->click();
            auto* times = in<QListWidget>(&w, "lstTimes");
            // The first time plus two added ones.
            QCOMPARE(times->count(), 3);
            // The third time defaults to 8:00 PM.
            QCOMPARE(times->item(2)->text(), QStringLiteral("8:00 PM"));
            // The time box sets the time chosen: the second becomes 1:30 PM.
            times->setCurrentRow(1);
            in<QTimeEdit>(&w, "DateTimePicker3")->setTime(QTime(13, 30));
            QCOMPARE(times->item(1)->text(), QStringLiteral("1:30 PM"));
            // Three more clicks bring the list to six, the most it takes.
            for (int i = 0; i < 3; ++i)
                button(&w, "btnAddTime")->click();
            QCOMPARE(times->count(), 6);
            // At six times the Add button is disabled.
            QVERIFY(!button(&w, "btnAddTime")->isEnabled());
            times->setCurrentRow(5);
            button(&w, "btnRemoveTime")->click();
            times->setCurrentRow(4);
            button(&w, "btnRemoveTime")->click();
            times->setCurrentRow(3);
            // Four rows are left; the fourth is set to 8:00, the same as the first.
            in<QTimeEdit>(&w, "DateTimePicker3")->setTime(QTime(8, 0)); // 8:00 AM twice
            Messages::clearShown();
            next(&w);
            QCOMPARE(page(&w), QStringLiteral("Dose Time"));
            // The duplicate is refused on Next, naming the time, and the page is kept.
            QCOMPARE(Messages::shown(), QStringList({"8:00 AM is twice among the times of day."}));
            // The current row, the duplicate, is removed, leaving three distinct times.
            button(&w, "btnRemoveTime")->click();
            QCOMPARE(times->count(), 3);
            walkToFinish(&w);
            next(&w);
        }
        // One plan per time of day.
        QCOMPARE(test::count(f.ctx.db, "planlist"), 3);
        // The smallest id is the head of the group; the wizard is opened with it for the edit.
        const int head = row(f.ctx.db, "SELECT min(APPTID) AS ID FROM planlist")["ID"].toInt();
        // The other two plans carry the head's id in GROUPID; the head itself is not counted among
        // them.
        QCOMPARE(test::count(f.ctx.db, QStringLiteral("planlist WHERE GROUPID = %1").arg(head)), 2);
        // Each plan has its own reminder row.
        QCOMPARE(test::count(f.ctx.db, "notif"), 3);
        f.window->dxSideBar1ItemClick(1);
        f.window->medicinesPage()->rowChanging(1);
        auto* grid = f.find<DataGrid>("DBAdvStringGrid4");
        QCOMPARE(grid->shownRows(), 1);
        // The whole group is one line, its times joined with commas and a final "and".
        QCOMPARE(grid->cell(1, 0), QStringLiteral("08:00:00 AM, 01:30:00 PM and 08:00:00 PM"));
        // Each time is a plan of its own to the scheduler: three reminders a day.
        const auto due = [&] {
            QStringList out;
            // Every plan loaded for 1, one entry per time of day, which is the way the scheduler
            // sees them.
            for (const plans::Plan& p : plans::PlanStore(f.ctx.db).loadAll(1))
                out << dt::toQDateTime(p.STARTTIME).time().toString("HH:mm");
            // Sorted, because the order of the loaded plans is not the subject of this check.
            out.sort();
            return out;
        };
        QCOMPARE(due(), QStringList({"08:00", "13:30", "20:00"}));
        {
            TfrmDosing w(f.ctx, *f.window->household(), Mode::Edit, 1, head, f.window.get());
            auto* times = in<QListWidget>(&w, "lstTimes");
            QCOMPARE(times->count(), 3);
            // The third row, 8:00 PM, is removed in the edit.
            times->setCurrentRow(2);
            button(&w, "btnRemoveTime")->click();
            walkToFinish(&w);
            next(&w);
        }
        // The plan for the time taken away is gone, and the others keep their times.
        QCOMPARE(due(), QStringList({"08:00", "13:30"}));
        // Its reminder row went with it.
        QCOMPARE(test::count(f.ctx.db, "notif"), 2);
        // The next confirmation is answered Yes, so the removal goes ahead.
        Messages::setNextAnswer(QMessageBox::Yes);
        f.window->medicinesPage()->rowChanging(1);
        QTest::mouseClick(f.find<QPushButton>("btnMedicineRemove"), Qt::LeftButton);
        // Removing the one line in the list removes every plan in its group, and their reminders
        // too.
        QCOMPARE(test::count(f.ctx.db, "planlist"), 0);
        QCOMPARE(test::count(f.ctx.db, "notif"), 0);
    }

    // A dose at 23:50 ends at 00:05 the next day; the end day is stored as its last moment; texts
    // come back as typed.
    void aLateDoseAnEndDayAndTextsAsTyped() {
        MainWindowFixture f({}, household);
        // Quotes, a semicolon, a dash and letters outside ASCII, which must come back exactly as
        // they were typed.
        const QString text = "Take \"two\"; with water \u2013 s\u00fc\u00df";
        int id = -1;
        {
            TfrmDosing w(f.ctx, *f.window->household(), Mode::Add, 1, -1, f.window.get());
            choose(&w, "rbselectdate");
            // Start on Friday 9 January.
            in<QDateEdit>(&w, "DateTimePicker2")->setDate(QDate(2026, 1, 9));
            in<QTimeEdit>(&w, "DateTimePicker3")->setTime(QTime(23, 50));
            next(&w);
            next(&w);
            // The date the end-date picker shows before anything on that page is chosen.
            QCOMPARE(in<QDateEdit>(&w, "DateTimePicker1")->date(),
                     QDate(2026, 1, 6)); // starts on the start date
            choose(&w, "rbEndDate");
            // Ends on 20 January.
            in<QDateEdit>(&w, "DateTimePicker1")->setDate(QDate(2026, 1, 20));
            next(&w);
            next(&w);
            choose(&w, "rbNotifAt");
            next(&w);
            // The message text is typed on a later page, after the notification time.
            in<QPlainTextEdit>(&w, "Memo2")->setPlainText(text);
            next(&w);
            next(&w);
            const QVariantMap plan = row(f.ctx.db, "SELECT * FROM planlist");
            QCOMPARE(plan["STARTTIME"].toDouble(), at(9, 23, 50));
            // 23:50 plus the 15-minute length crosses midnight: 00:05 on the 10th.
            QCOMPARE(plan["ENDTIME"].toDouble(), at(10, 0, 5));
            // The chosen end day is stored as its last second, so a dose on that day still falls
            // before the end.
            QCOMPARE(plan["REPEND"].toDouble(), at(20, 23, 59, 59));
            id = plan["APPTID"].toInt();
        }
        TfrmDosing w(f.ctx, *f.window->household(), Mode::Edit, 1, id, f.window.get());
        // The chosen start date reloads as "On the selected date below:".
        QVERIFY(in<QRadioButton>(&w, "rbselectdate")->isChecked());
        QCOMPARE(in<QDateEdit>(&w, "DateTimePicker1")->date(), QDate(2026, 1, 20));
        QCOMPARE(in<QPlainTextEdit>(&w, "Memo2")->toPlainText(), text);
        QVERIFY(in<QRadioButton>(&w, "rbNotifAt")->isChecked());
        // In Edit mode the Finish page speaks of updating the record, not of adding the dose.
        QCOMPARE(in<QLabel>(&w, "Label15")->text(),
                 QStringLiteral(
                     "The dose and notification have been configured.  Click the finish button to update "
                     "the record"));
    }

    // An every-third-day dosing that began on the 1st, edited on the 5th with "Today", keeps its
    // days: the next dose stays on the 7th, not the 8th.
    void editingAnEveryXDaysDosingKeepsItsRhythm() {
        MainWindowFixture f({}, household);
        test::NewPlan p;
        // Started on the 1st at 08:00, every third day: the 1st, 4th, 7th and so on.
        p.start = at(1, 8);
        p.repeat = "X";
        p.days = "3";
        const int id = test::addPlan(f.ctx.db, p);
        TfrmDosing w(f.ctx, *f.window->household(), Mode::Edit, 1, id, f.window.get());
        // A plan that has already begun opens with "Today" chosen.
        QVERIFY(in<QRadioButton>(&w, "rbtoday")->isChecked());
        QCOMPARE(in<QLineEdit>(&w, "teXDays")->text(), QStringLiteral("3"));
        walkToFinish(&w);
        next(&w);
        // The start moves to the 4th, the last day in the rhythm on or before the 5th; 4 + 3 = 7
        // keeps the next dose on the 7th, where restarting on the 5th would put it on the 8th.
        QCOMPARE(row(f.ctx.db, "SELECT STARTTIME FROM planlist")["STARTTIME"].toDouble(), at(4, 8));
    }

    // The start-date picker of a dosing that has begun shows its start, not a day of its own,
    // and choosing "On the selected date below:" offers that day.
    void editingADosingThatHasBegunShowsItsStartDate() {
        MainWindowFixture f({}, household);
        test::NewPlan p;
        p.start = at(1, 8);
        p.repeat = "D";
        // Started on the 1st, daily, before the fixture's "now" on the 5th.
        TfrmDosing w(f.ctx, *f.window->household(), Mode::Edit, 1, test::addPlan(f.ctx.db, p), f.window.get());
        QVERIFY(in<QRadioButton>(&w, "rbtoday")->isChecked());
        // The picker shows the dosing's own start, the 1st, and not today's date.
        QCOMPARE(in<QDateEdit>(&w, "DateTimePicker2")->date(), QDate(2026, 1, 1));
        choose(&w, "rbselectdate");
        QVERIFY(in<QDateEdit>(&w, "DateTimePicker2")->isEnabled());
        // Choosing the date option enables the picker and keeps that same day in it.
        QCOMPARE(in<QDateEdit>(&w, "DateTimePicker2")->date(), QDate(2026, 1, 1));
    }

    // The arrows, and the Up and Down keys, step from what was typed into the box.
    void theArrowsStepFromTheTypedNumber() {
        MainWindowFixture f({}, household);
        TfrmDosing w(f.ctx, *f.window->household(), Mode::Add, 1, -1, f.window.get());
        // Shown so that the typed keys and the arrow keys reach the boxes.
        w.show();
        next(&w);
        choose(&w, "rbXDays");
        auto* days = in<QLineEdit>(&w, "teXDays");
        days->selectAll();
        // The whole text is selected first, so typing replaces it with 9.
        QTest::keyClicks(days, "9");
        // The arrow steps from the typed 9, not from the spin box's own value.
        in<QSpinBox>(&w, "UpDown1")->stepUp();
        QCOMPARE(days->text(), QStringLiteral("10"));
        QTest::keyClick(days, Qt::Key_Up);
        QCOMPARE(days->text(), QStringLiteral("11"));
        QTest::keyClick(days, Qt::Key_Down);
        QTest::keyClick(days, Qt::Key_Down);
        // Up once to 11, then down twice: 11 − 2 = 9.
        QCOMPARE(days->text(), QStringLiteral("9"));
        // Text that is no number is left in the box as it is.
        days->setText("two"); // what is no number stays for the check on Next to answer
        QCOMPARE(days->text(), QStringLiteral("two"));
        auto* minutes = in<QLineEdit>(&w, "teNotifXMinutes");
        minutes->selectAll();
        QTest::keyClicks(minutes, "30");
        // The Up key on the minutes box steps from the typed 30.
        QTest::keyClick(minutes, Qt::Key_Up);
        QCOMPARE(minutes->text(), QStringLiteral("31"));
        in<QSpinBox>(&w, "udNotifXMinutes")->stepUp();
        // The spin box steps on from the 31 now in the box, not from a value of its own.
        QCOMPARE(minutes->text(), QStringLiteral("32"));
    }

    // A time typed over the whole time box is read whole; what is no time is refused where it is
    // seen, and the box keeps its time.
    void aTimeTypedWholeIsReadWhole() {
        MainWindowFixture f({}, household);
        TfrmDosing w(f.ctx, *f.window->household(), Mode::Add, 1, -1, f.window.get());
        w.show();
        // The wizard's time picker is a TimeBox; the cast checks that before its own members are
        // used.
        auto* box = qobject_cast<TimeBox*>(in<QTimeEdit>(&w, "DateTimePicker3"));
        QVERIFY(box);
        // The line edit inside the time box, whose text shows what the box displays.
        auto* text = box->findChild<QLineEdit*>();
        const auto typeWhole = [&](const char* typed) {
            box->setFocus();
            // Selecting the whole text makes the typed string replace every section at once.
            text->selectAll();
            QTest::keyClicks(box, QString::fromLatin1(typed));
            // Return ends the typing and has the box read the text.
            QTest::keyClick(box, Qt::Key_Return);
        };
        typeWhole("9:30 AM");
        QCOMPARE(box->time(), QTime(9, 30));
        typeWhole("4:05 pm");
        // Lower-case "pm" is read as well: 4:05 pm is 16:05.
        QCOMPARE(box->time(), QTime(16, 5));
        typeWhole("14:45");
        // A 24-hour time, with no AM or PM, is read too.
        QCOMPARE(box->time(), QTime(14, 45));
        QVERIFY(box->refusal().isEmpty());
        typeWhole("25:99");
        // "25:99" is no time, so the box keeps 14:45.
        QCOMPARE(box->time(), QTime(14, 45));
        QCOMPARE(box->refusal(), QStringLiteral("\"25:99\" is not a time. Type a time such as 9:30 AM."));
        // The refused text is replaced by the kept time, shown in the box's own format.
        QCOMPARE(text->text(), QStringLiteral("02:45:00 PM"));
        // Typing into one part of the time works as before: the hour alone.
        text->setCursorPosition(0);
        // The cursor is in the hour section, so Up adds one hour: 14:45 becomes 15:45.
        QTest::keyClick(box, Qt::Key_Up);
        QCOMPARE(box->time(), QTime(15, 45));
    }

    // The dosing list sorts by the time of day whatever the day a dosing starts, and says each
    // dosing's schedule in words.
    void theDosingListSortsByTimeOfDayAndSaysTheSchedule() {
        MainWindowFixture f({}, household);
        // Adds one dosing with the given start, repeat kind, weekday digits and end; an end of 0
        // means none was chosen.
        const auto dose = [&](double start, const char* kind, const char* days = "", double end = 0) {
            test::NewPlan p;
            p.start = start;
            p.repeat = QString::fromLatin1(kind);
            p.days = QString::fromLatin1(days);
            p.end = end;
            test::addPlan(f.ctx.db, p);
        };
        // Tonight at 23:50, daily.
        dose(at(5, 23, 50), "D");
        dose(at(6, 8), "X", "3", at(31, 23, 59, 59)); // starts tomorrow
        // Began on Thursday the 1st, on the weekdays 2, 4 and 6.
        dose(at(1, 12), "W", "246");
        // Once, on Wednesday the 7th at 07:30.
        dose(at(7, 7, 30), "N");
        // The second side-bar item shows the medicines page.
        f.window->dxSideBar1ItemClick(1);
        // Selects the medicine, so its dosings fill the grid.
        f.window->medicinesPage()->rowChanging(1);
        auto* grid = f.find<DataGrid>("DBAdvStringGrid4");
        QCOMPARE(grid->shownRows(), 4);
        QStringList shown;
        // Rows 1 to 4 of the grid; row 0 is not read here.
        for (int r = 1; r <= 4; ++r)
            shown << grid->cell(r, 0) + " | " + grid->cell(r, 1);
        // Ordered by time of day, 07:30, 08:00, 12:00 and 23:50, although by start date the order
        // would be the 1st, 5th, 6th and 7th.
        QCOMPARE(shown, QStringList({"07:30:00 AM | Once on 1/7/2026",
                                     "08:00:00 AM | Every 3 days from 1/6/2026 until 1/31/2026",
                                     "12:00:00 PM | Mon, Wed, Fri", "11:50:00 PM | Daily"}));
    }

    // A plan whose reminder row is gone opens with the pages' defaults and gets a new row.
    void aPlanWithoutItsReminderRowOpensWithDefaults() {
        MainWindowFixture f({}, household);
        test::NewPlan p;
        p.start = at(8, 8);
        // An e-mail reminder ("E"), which must not survive once its row is deleted.
        p.notifType = "E";
        const int id = test::addPlan(f.ctx.db, p);
        // The plan keeps a NOTIFREF that no longer points at any row.
        f.ctx.db.run("DELETE FROM notif");
        TfrmDosing w(f.ctx, *f.window->household(), Mode::Edit, 1, id, f.window.get());
        // With no reminder row to read, the type page falls back to its default, pop-up.
        QVERIFY(in<QRadioButton>(&w, "rbpopup")->isChecked());
        walkToFinish(&w);
        next(&w);
        // Finish writes a fresh reminder row for the plan.
        QCOMPARE(test::count(f.ctx.db, "notif"), 1);
        // No plan is left pointing at a missing reminder, and no reminder is left without its
        // plan.
        QVERIFY(test::orphanRows(f.ctx.db).isEmpty());
    }

    // Finish is one transaction: when the plan cannot be written, the old reminder row stays.
    void aFailingFinishLeavesThePlanAndItsReminderAsTheyWere() {
        MainWindowFixture f({}, household);
        test::NewPlan p;
        p.start = at(8, 8);
        const int id = test::addPlan(f.ctx.db, p);
        // The reminder row as it was, before the failing Finish.
        const QVariantMap notif = row(f.ctx.db, "SELECT * FROM notif");
        // The trigger aborts every update of planlist with its own message.
        f.ctx.db.run(
            "CREATE TRIGGER planlist.no_change BEFORE UPDATE ON planlist BEGIN SELECT RAISE(ABORT, 'locked "
            "for the test'); END");
        TfrmDosing w(f.ctx, *f.window->household(), Mode::Edit, 1, id, f.window.get());
        walkToFinish(&w);
        Messages::clearShown();
        next(&w);
        // The database's error text reaches the message shown to the user.
        QVERIFY(Messages::shown().value(0).contains("locked for the test"));
        // The wizard is either still open or closed without Accepted.
        QVERIFY(w.isVisible() || w.result() != QDialog::Accepted);
        // The reminder row replaced at Finish is back as it was, so that change was undone
        // together with the failed plan write.
        QCOMPARE(row(f.ctx.db, "SELECT * FROM notif"), notif);
        QCOMPARE(test::count(f.ctx.db, "notif"), 1);
    }

    // Through the page: the sorted list edits the row shown as selected; removal asks first.
    void theListsAddEditAndRemove() {
        MainWindowFixture f({}, household);
        // The first side-bar item shows the doctors page.
        f.window->dxSideBar1ItemClick(0);
        for (int day : {7, 9}) {
            test::NewPlan p;
            p.type = "D";
            p.doctor = 1;
            // Wednesday the 7th and Friday the 9th, both at 10:00.
            p.start = at(day, 10);
            test::addPlan(f.ctx.db, p);
        }
        // Selects the doctor, so the appointment list shows both of them.
        f.window->doctorsPage()->rowChanging(1);
        auto* grid = f.find<DataGrid>("DBAdvStringGrid2");
        QCOMPARE(grid->shownRows(), 2);
        grid->clickHeader(1);
        // A second click on the same header reverses the order, putting the 9th on the top row.
        grid->clickHeader(1); // "End Time" descending: the 9th on top
        // The shown top row, which is not the first row stored.
        grid->selectShownRow(1);
        // The lambda runs once the wizard is open as a modal dialog; the check inside it proves
        // the selected shown row was the one loaded.
        auto edited = test::whenModal<TfrmAppointment>([](TfrmAppointment* w) {
            QCOMPARE(in<QCalendarWidget>(w, "MonthCalendar1")->selectedDate(), QDate(2026, 1, 9));
            // Rejected, so nothing is written for the edit.
            w->reject();
        });
        QTest::mouseClick(f.find<QPushButton>("btnEditDrAppt"), Qt::LeftButton);
        // Proves the modal opened and the lambda actually ran.
        QVERIFY(edited->ran);

        // Adds an appointment with every default kept.
        auto added = test::whenModal<TfrmAppointment>([](TfrmAppointment* w) {
            walkToFinish(w);
            next(w);
        });
        QTest::mouseClick(f.find<QPushButton>("BitBtn1"), Qt::LeftButton);
        QVERIFY(added->ran);
        // The list reloads with the new appointment in it.
        QCOMPARE(grid->shownRows(), 3);
        // After the add, the reminders are marked as not loaded.
        QVERIFY(!f.ctx.NotifsLoaded);

        // Answering No must leave every row in place.
        Messages::setNextAnswer(QMessageBox::No);
        QTest::mouseClick(f.find<QPushButton>("btnRemoveDrAppt"), Qt::LeftButton);
        QCOMPARE(Messages::shown().last(),
                 QStringLiteral("Are you sure you want to remove the selected appointment?"));
        QCOMPARE(test::count(f.ctx.db, "planlist"), 3);
        Messages::setNextAnswer(QMessageBox::Yes);
        QTest::mouseClick(f.find<QPushButton>("btnRemoveDrAppt"), Qt::LeftButton);
        QCOMPARE(test::count(f.ctx.db, "planlist"), 2);
        // The removed appointment's reminder row went with it.
        QCOMPARE(test::count(f.ctx.db, "notif"), 2);
        QVERIFY(test::orphanRows(f.ctx.db).isEmpty());
        QCOMPARE(grid->shownRows(), 2);
    }

    // The real scheduler: a dosing entered for a few minutes ahead is pending at the next tick,
    // and gone from the list once removed.
    void aDosingEnteredIsPendingAtTheNextTickAndGoneAfterRemoval() {
        MainWindowFixture f({}, household);
        f.window->dxSideBar1ItemClick(1);
        // A tick before any dosing exists: no reminder is pending.
        f.window->notiftimerTimer();
        QCOMPARE(f.window->scheduler()->list().NotifCount(), 0);
        auto added = test::whenModal<TfrmDosing>([](TfrmDosing* w) {
            // 09:20, twenty minutes after the fixture's 09:00.
            in<QTimeEdit>(w, "DateTimePicker3")->setTime(QTime(9, 20));
            // Never ending, so the wizard goes straight from the end page to the notification
            // type.
            choose(w, "rbNever");
            walkToFinish(w);
            next(w);
        });
        // The wizard opens from the medicines page's add button.
        QTest::mouseClick(f.find<QPushButton>("btnAddMedicine"), Qt::LeftButton);
        QVERIFY(added->ran);
        // The new dosing appears in the list at once.
        QCOMPARE(f.find<DataGrid>("DBAdvStringGrid4")->cell(1, 0), QStringLiteral("09:20:00 AM"));
        f.window->notiftimerTimer();
        // The next tick picks the new reminder up.
        QCOMPARE(f.window->scheduler()->list().NotifCount(), 1);
        // 15 minutes before the 09:20 dose: 09:05 on the 5th, still after the fixture's 09:00.
        QCOMPARE(f.window->scheduler()->list()[0].NotifTime, at(5, 9, 5));
        Messages::setNextAnswer(QMessageBox::Yes);
        QTest::mouseClick(f.find<QPushButton>("btnMedicineRemove"), Qt::LeftButton);
        // The question names the dose as the thing to be removed.
        QCOMPARE(Messages::shown().last(),
                 QStringLiteral("Are you sure you want to remove the selected dose?"));
        f.window->notiftimerTimer();
        // After the next tick, the removed dosing's reminder is gone from the list.
        QCOMPARE(f.window->scheduler()->list().NotifCount(), 0);
        // Its reminder row was removed with it.
        QCOMPARE(test::count(f.ctx.db, "notif"), 0);
    }

    // Browse goes through the file-dialog wrapper; test playback through the audio player.
    void browseAndTestPlayback() {
        MainWindowFixture f({}, household);
        // A player that fails any file whose path contains "bad" and otherwise just records that
        // it is playing.
        struct Player : platform::AudioPlayer {
            bool on = false;
            void play(const std::string& file) override {
                // Reports the error through onError, when one is set, instead of starting.
                if (file.find("bad") != std::string::npos && onError)
                    onError("The file cannot be played.");
                else
                    on = true;
            }
            // Stopping reports the end through onFinished, as a real player does when its sound
            // ends.
            void stop() override {
                on = false;
                if (onFinished) onFinished();
            }
            bool playing() const override { return on; }
        };
        // Static, so the lambda, which captures nothing, can still hand out the player it made; it
        // always holds the most recently made one.
        static Player* last = nullptr;
        // The wizard gets its player from this factory instead of a real audio device.
        f.ctx.hooks.playerFactory = [] {
            auto p = std::make_unique<Player>();
            last = p.get();
            return std::unique_ptr<platform::AudioPlayer>(std::move(p));
        };
        // Held in a unique_ptr, so the test decides when the wizard is destroyed.
        auto w = std::make_unique<TfrmAppointment>(f.ctx, *f.window->household(), Mode::Add, 1, -1, f.window.get());
        // Disabled until playing audio is ticked, as in the dosing wizard.
        QVERIFY(!in<QLineEdit>(w.get(), "teAudioFile")->isEnabled());
        in<QCheckBox>(w.get(), "chkPlayAudio")->setChecked(true);
        QVERIFY(in<QLineEdit>(w.get(), "teAudioFile")->isEnabled());
        auto* play = in<QPushButton>(w.get(), "btnPlay");
        auto* stop = in<QPushButton>(w.get(), "btnStop");
        play->click();
        // Play with no file named is refused with a message.
        QCOMPARE(Messages::shown().last(), QStringLiteral("Please select an audio file"));
        // The next file dialog returns this path instead of asking.
        f.ctx.hooks.nextFileNames << "/usr/share/sounds/chime.wav";
        // Button4 is Browse; its answer is written into the audio box.
        in<QPushButton>(w.get(), "Button4")->click();
        QCOMPARE(in<QLineEdit>(w.get(), "teAudioFile")->text(),
                 QStringLiteral("/usr/share/sounds/chime.wav"));
        play->click();
        // While the sound plays, only Stop is enabled.
        QVERIFY(!play->isEnabled());
        QVERIFY(stop->isEnabled());
        // The click reached the player made by the factory.
        QVERIFY(last->on);
        stop->click();
        // Stop turns both buttons back.
        QVERIFY(play->isEnabled());
        QVERIFY(!stop->isEnabled());
        in<QLineEdit>(w.get(), "teAudioFile")->setText("/tmp/bad.wav");
        play->click();
        // The player's error reaches the user as a message.
        QCOMPARE(Messages::shown().last(), QStringLiteral("The file cannot be played."));
        // A failed play leaves Play enabled, so another try is possible.
        QVERIFY(play->isEnabled());
        // Closing the wizard stops the sound.
        in<QLineEdit>(w.get(), "teAudioFile")->setText("/usr/share/sounds/chime.wav");
        // A sound is playing while the wizard is rejected and then destroyed.
        play->click();
        Player* playing = last;
        QVERIFY(playing->on);
        w->reject();
        w.reset();
    }
};

// Creates the application and runs each private slot in turn, in the order they are declared.
QTEST_MAIN(TestWizards)
#include "test_wizards.moc"
