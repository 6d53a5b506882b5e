// Saves pictures of the main window's pages and colour schemes, for a person to look at:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/tests/vantrel_screenshots OUTDIR
#include "app/about.h"
#include "app/additionaloptions.h"
#include "app/calendartransfer.h"
#include "app/profiledialogs.h"
#include "app/syncdialog.h"
#include "app/syncwindow.h"
#include "core/datetime.h"
#include "notify/activenotif.h"
#include "notify/dosegroup.h"
#include "notify/emaildialog.h"
#include "notify/missedreminders.h"
#include "plans/asneeded.h"
#include "plans/doselog.h"
#include "plans/planstore.h"
#include "records/adddoctor.h"
#include "records/doctorspage.h"
#include "records/historypage.h"
#include "records/logdose.h"
#include "records/medicinedialog.h"
#include "records/medicinespage.h"
#include "schedule/appointmentwizard.h"
#include "schedule/calendarpage.h"
#include "schedule/dosingwizard.h"
#include "support/accessaudit.h"
#include "support/guifixture.h"
#include "support/plans.h"
#include "ui/language.h"
#include "ui/textsize.h"
#include "widgets/navbar.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QProgressDialog>
#include <QRandomGenerator>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <cmath>

using namespace vantrel;

namespace {

// Runs the event loop five times before a grab, because handling one batch of events can post more
// (layouts, repaints, deferred calls) that a single pass would leave waiting, and the picture
// would then show a half-updated window.
void settle() {
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

// What the walk found that a screen reader would meet without a name, or that a person would
// see cut off.
QStringList unnamed;

// Every shot goes through here: settle, grab the widget into a PNG named after the shot inside the
// output directory (with no directory argument, "welcome" lands in screens/welcome.png), then add
// whatever the audit helpers report for that widget to the shared list that main prints under
// --audit.
void save(QWidget* w, const QString& out, const QString& name) {
    settle();
    w->grab().save(out + QLatin1Char('/') + name + QStringLiteral(".png"));
    // The shot's name goes to the helper along with the widget.
    unnamed << test::unnamedControls(w, name);
    // A list the user dragged down to a sliver cuts its buttons on purpose.
    if (!name.startsWith(QLatin1String("restart-"))) unnamed << test::cutTexts(w, name);
}

// The pages a run opens after an earlier one stored its lists as slivers.
void afterARestart(const QString& out) {
    // The window is kept small, and all four list-panel heights are set to 23, the heights a user
    // who dragged the lists shut leaves in the stored settings.
    test::MainWindowFixture f([](Settings& s) {
        s.Width = 820;
        s.Height = 620;
        s.medpan1h = s.medpan2h = s.docpan1h = s.docpan2h = 23;
    });
    f.window->startShown(true);
    // Side-bar item 0 is the Doctors page and item 1 the Medicines page, the same numbering
    // allTheRest uses for its page shots.
    f.window->dxSideBar1ItemClick(0);
    save(f.window.get(), out, QStringLiteral("restart-doctors"));
    f.window->dxSideBar1ItemClick(1);
    save(f.window.get(), out, QStringLiteral("restart-medicines"));
}

// Builds one window over a small seeded household and photographs it in a fixed order: pages,
// colour schemes, dialogs, reminder windows, the navigation bar, both wizards, the calendar,
// e-mail settings and help. Later steps write more rows into the database, so the order matters:
// the first list shots show only the seeded rows, and the dosing list with its schedule is taken
// after the calendar plans exist.
void allTheRest(const QString& out) {
    test::MainWindowFixture f(
        [](Settings& s) {
            s.Width = 820;
            s.Height = 620;
            s.PhoneFormat = 0;
        },
        [](test::MainWindowFixture& fx) {
            // The ids used below (doctor 1 to 3, medicine 1 to 3) depend on these rows being
            // inserted in this order into empty tables.
            fx.seed([](data::Database& db) {
                db.run("INSERT INTO patient (NAME) VALUES ('Ben')");
                // Berger has every contact field and a comment, Okafor only an office number and
                // Lindqvist nothing, so the doctor shots show a full row, a partial one and a bare
                // one.
                db.run("INSERT INTO doctor (LASTNAME, FIRSTNAME, MINITIAL, SPECIALTY, POFFICE, PFAX, "
                       "PMOBILE, COMMENTS) VALUES "
                       "('Berger', 'Anna', 'K', 'Cardiologist', '(555) 201-3344', '(555) 201-3345', '(555) "
                       "877-1200', "
                       "'Parking behind the clinic.')");
                db.run("INSERT INTO doctor (LASTNAME, FIRSTNAME, SPECIALTY, POFFICE) VALUES "
                       "('Okafor', 'Chidi', 'General Practitioner', '(555) 300-1000')");
                db.run("INSERT INTO doctor (LASTNAME, FIRSTNAME, SPECIALTY) VALUES ('Lindqvist', 'Maja', "
                       "'Pediatrician')");
                // Profile 1 gets doctors 1 and 2 and profile 2 gets doctor 3; the medicines below
                // are split the same way, so the first profile's lists have two rows each.
                for (int d : {1, 2})
                    db.run("INSERT INTO dlref (PATIENTREF, DRREF) VALUES (1, ?)", {d});
                db.run("INSERT INTO dlref (PATIENTREF, DRREF) VALUES (2, 3)");
                // Only the first medicine fills every text field, which is the record the medicine
                // edit dialog opens further down.
                db.run("INSERT INTO medicine (NAME, ACTIVEIN, SIDEEFFECTS, WARNINGS, COMMENTS) VALUES "
                       "('Lisinopril 10 mg', "
                       "'Lisinopril', 'Dizziness, dry cough', 'Do not take with potassium supplements.', "
                       "'Morning dose.')");
                db.run("INSERT INTO medicine (NAME, ACTIVEIN) VALUES ('Atorvastatin 20 mg', 'Atorvastatin "
                       "calcium')");
                db.run("INSERT INTO medicine (NAME) VALUES ('Amoxicillin 250 mg')");
                for (int m : {1, 2})
                    db.run("INSERT INTO mlref (PATIENTREF, MEDREF, rxnum) VALUES (1, ?, 'RX-1001')", {m});
                db.run("INSERT INTO mlref (PATIENTREF, MEDREF) VALUES (2, 3)");
            });
        });
    f.window->startShown(true);
    // Each snap grabs the whole main window, whichever page or dialog state is current.
    const auto snap = [&](const QString& name) { save(f.window.get(), out, name); };
    snap(QStringLiteral("welcome"));
    const char* pages[] = {"doctors", "medicines", "calendar"};
    // Index i both selects the side-bar item and names the shot, so the array must stay in
    // side-bar order.
    for (int i = 0; i < 3; ++i) {
        f.window->dxSideBar1ItemClick(i);
        snap(QString::fromLatin1(pages[i]));
    }
    const char* schemes[] = {"PastelDefault1", "CoolBlue1", "GreenYellow1", "PlainGrey1"};
    for (const char* scheme : schemes) {
        // Each scheme is an action found by object name; once it is triggered, Doctors and
        // Medicines are shot under a name such as scheme-CoolBlue1-doctors.
        f.find<QAction>(QString::fromLatin1(scheme))->trigger();
        f.window->dxSideBar1ItemClick(0);
        snap(QStringLiteral("scheme-%1-doctors").arg(QString::fromLatin1(scheme)));
        f.window->dxSideBar1ItemClick(1);
        snap(QStringLiteral("scheme-%1-medicines").arg(QString::fromLatin1(scheme)));
    }

    // The dialogs in each of their uses.
    const auto dialog = [&](QWidget* d, const QString& name) {
        d->show();
        save(d, out, name);
        d->close();
    };
    // The Doctors page is current again, because the last scheme shot left Medicines showing.
    f.window->dxSideBar1ItemClick(0);
    {
        // Add mode takes -1 as the record id; the Edit cases pass 1, the first doctor or medicine
        // seeded above.
        TfrmAddDoctor d(f.ctx, *f.window->household(), TfrmAddDoctor::Mode::Add, -1, f.window.get());
        dialog(&d, QStringLiteral("dialog-doctor-add"));
    }
    {
        // Taking over a doctor that another profile entered.
        TfrmAddDoctor d(f.ctx, *f.window->household(), TfrmAddDoctor::Mode::Add, -1, f.window.get());
        // The handlers are called directly and the controls are then set to match, so the picture
        // shows both the handler's effect and the checked radio button with the first doctor
        // chosen.
        d.rbSelectDoctorClick();
        d.findChild<QRadioButton*>(QStringLiteral("rbSelectDoctor"))->setChecked(true);
        d.cbDoctorChange(0);
        d.findChild<QComboBox*>(QStringLiteral("cbDoctor"))->setCurrentIndex(0);
        dialog(&d, QStringLiteral("dialog-doctor-takeover"));
    }
    {
        TfrmAddDoctor d(f.ctx, *f.window->household(), TfrmAddDoctor::Mode::Edit, 1, f.window.get());
        dialog(&d, QStringLiteral("dialog-doctor-edit"));
    }
    {
        TfrmMedicine d(f.ctx, *f.window->household(), TfrmMedicine::Mode::Add, -1, f.window.get());
        dialog(&d, QStringLiteral("dialog-medicine-add"));
    }
    {
        TfrmMedicine d(f.ctx, *f.window->household(), TfrmMedicine::Mode::Edit, 1, f.window.get());
        dialog(&d, QStringLiteral("dialog-medicine-edit"));
    }
    {
        TfrmFirstProfile d(f.ctx, *f.window->household(), f.window.get());
        dialog(&d, QStringLiteral("dialog-first-profile"));
    }
    {
        TfrmAddProfile d(f.ctx, *f.window->household(), f.window.get(), QPoint(300, 100));
        dialog(&d, QStringLiteral("dialog-add-profile"));
    }

    // Reminder windows: a dose with a message and a sound, an appointment without a message.
    const int med = test::addMedicine(f.ctx.db, QStringLiteral("Amoxicillin 500 mg"));
    const int doc = test::addDoctor(f.ctx.db, QStringLiteral("Anna"), QStringLiteral("Berger"));
    // The clock value counts days, so dt::kMinute is a fraction of one; each event time is set
    // NOTIFMIN minutes after now, as when a reminder window appears at the start of its lead time.
    const double now = f.ctx.clock->nowValue();
    test::Popup dose;
    dose.APPTTYPE = plans::Kind::Dose;
    dose.MEDREF = med;
    dose.NOTIFMIN = 10;
    dose.NOTIFTEXT = QStringLiteral("Take one capsule with a full glass of water.");
    dose.PLAYAUDIO = true;
    dose.AUDIOFILE = QStringLiteral("/usr/share/sounds/alsa/Front_Center.wav");
    dose.eventTime = now + 10 * dt::kMinute;
    // open returns the window without an owner in this code; the pointers are kept so the three
    // windows can be closed together below.
    auto* a = TfrmActiveNotif::open(f.ctx, test::occurrenceOf(f.ctx.db, dose));
    test::Popup appt;
    appt.APPTTYPE = plans::Kind::Appointment;
    appt.DRREF = doc;
    appt.NOTIFMIN = 30;
    appt.eventTime = now + 30 * dt::kMinute;
    auto* b = TfrmActiveNotif::open(f.ctx, test::occurrenceOf(f.ctx.db, appt));
    save(a, out, QStringLiteral("reminder-dose"));
    save(b, out, QStringLiteral("reminder-appointment"));
    // A copy of the dose reminder with only the medicine changed, so the long name is the one
    // difference and any cut text the walk reports comes from it.
    test::Popup longName = dose;
    longName.MEDREF = test::addMedicine(f.ctx.db, QStringLiteral("Hydrochlorothiazide Extended Release 25 mg "
                                                                 "tablets for the morning"));
    auto* c = TfrmActiveNotif::open(f.ctx, test::occurrenceOf(f.ctx.db, longName));
    save(c, out, QStringLiteral("reminder-long-name"));
    // Closed with their scene: a window left open would tick on after its context is gone.
    for (TfrmActiveNotif* w : {a, b, c})
        w->close();

    // The navigation bar: the current page's item marked, and an item pressed.
    f.window->dxSideBar1ItemClick(1);
    // Only the panel holding the navigation bar is grabbed, not the whole window.
    auto* nav = f.find<QWidget>(QStringLiteral("Panel1"));
    save(nav, out, QStringLiteral("navbar-current"));
    auto* item = f.find<NavBar>(QStringLiteral("dxSideBar1"))->item(2);
    // setDown draws item 2 (Calendar) as pressed without clicking it, so the page stays on
    // Medicines; it is released after the shot so that later shots do not show it held.
    item->setDown(true);
    save(nav, out, QStringLiteral("navbar-pressed"));
    item->setDown(false);

    // Both wizards, every page of each, with a plan of each kind in the lists behind them.
    {
        // With the clock in days, now + 1 is the same time tomorrow, and std::floor(now) + 8.0 /
        // 24 is 08:00 today.
        test::NewPlan appt;
        appt.type = QStringLiteral("D");
        appt.doctor = 1;
        appt.start = now + 1;
        test::addPlan(f.ctx.db, appt);
        // One NewPlan is added twice with only its start changed, giving medicine 2 a daily dose
        // at 08:00 and another at 20:00.
        test::NewPlan dose;
        dose.medicine = 2;
        dose.start = std::floor(now) + 8.0 / 24;
        dose.repeat = QStringLiteral("D");
        test::addPlan(f.ctx.db, dose);
        dose.start = std::floor(now) + 20.0 / 24;
        test::addPlan(f.ctx.db, dose);
    }
    f.window->dxSideBar1ItemClick(0);
    // Each page is moved to row 1 before its shot, so that the plans list behind the row shows the
    // plans just added.
    f.window->doctorsPage()->rowChanging(1);
    snap(QStringLiteral("list-appointments"));
    f.window->dxSideBar1ItemClick(1);
    f.window->medicinesPage()->rowChanging(1);
    snap(QStringLiteral("list-dosings"));
    // Steps the wizard's page stack through every index and saves one shot per page, named like
    // wizard-dosing-0, wizard-dosing-1 and so on.
    const auto wizardPages = [&](PlanWizard* w, const QString& name) {
        w->show();
        for (int i = 0; i < w->pages()->count(); ++i) {
            w->pages()->setCurrentIndex(i);
            save(w, out, QStringLiteral("%1-%2").arg(name).arg(i));
        }
        w->close();
    };
    {
        // The number after the mode is the doctor (for appointments) or medicine (for dosings) the
        // plan is for; -1 means no existing plan, while Edit mode further down passes a plan id.
        TfrmAppointment w(f.ctx, *f.window->household(), PlanWizard::Mode::Add, 1, -1, f.window.get());
        // The sound option is checked before paging, so every page shows the wizard with sound
        // turned on.
        w.findChild<QCheckBox*>(QStringLiteral("chkPlayAudio"))->setChecked(true);
        wizardPages(&w, QStringLiteral("wizard-appointment"));
    }
    {
        TfrmDosing w(f.ctx, *f.window->household(), PlanWizard::Mode::Add, 2, -1, f.window.get());
        wizardPages(&w, QStringLiteral("wizard-dosing"));
    }
    {
        // Three times a day, the second chosen.
        TfrmDosing w(f.ctx, *f.window->household(), PlanWizard::Mode::Add, 2, -1, f.window.get());
        // Two clicks of btnAddTime bring the list to three times, and row 1 is the second of them.
        for (int i = 0; i < 2; ++i)
            w.findChild<QPushButton*>(QStringLiteral("btnAddTime"))->click();
        w.findChild<QListWidget*>(QStringLiteral("lstTimes"))->setCurrentRow(1);
        w.show();
        save(&w, out, QStringLiteral("wizard-dosing-three-times"));
    }

    // The calendar with a week of mixed appointments and doses, at each precision and day count.
    {
        // Creates a plan for doctor 1 when the type is "D" or medicine 1 when it is "M" (the other
        // field set to -1), then writes ENDTIME directly because NewPlan is given no end here.
        const double today = std::floor(now);
        const auto plan = [&](const char* type, double start, double end, const char* repeat,
                              const char* days) {
            test::NewPlan p;
            p.type = QString::fromLatin1(type);
            p.doctor = p.type == QLatin1String("D") ? 1 : -1;
            p.medicine = p.type == QLatin1String("M") ? 1 : -1;
            p.start = start;
            p.repeat = QString::fromLatin1(repeat);
            p.days = QString::fromLatin1(days);
            const int id = test::addPlan(f.ctx.db, p);
            f.ctx.db.run("UPDATE planlist SET ENDTIME = ? WHERE APPTID = ?", {end, id});
        };
        // today + 9.5 / 24 to today + 10.5 / 24 is 09:30 to 10:30 today; the next plan runs
        // tomorrow from 14:00 to 15:30.
        plan("D", today + 9.5 / 24, today + 10.5 / 24, "N", "");
        plan("D", today + 1 + 14.0 / 24, today + 1 + 15.5 / 24, "N", "");
        plan("M", today + 8.0 / 24, today + 8.25 / 24, "D", "");
        plan("M", today + 9.75 / 24, today + 10.0 / 24, "W", "246");
        // 23.83 / 24 is about 23:50, and the end of 1 + 0.08 / 24 is about 00:05 the next day, so
        // this entry crosses midnight.
        plan("M", today + 23.83 / 24, today + 1 + 0.08 / 24, "X", "2");
    }
    f.window->dxSideBar1ItemClick(2);
    // Called once the Calendar page is current, so the plans written just above are on it.
    f.window->calendarPage()->PopulateCalendar();
    // Nine shots, each precision with each day count, named like calendar-rbprec15-rb1day;
    // precision is clicked before days on every pass.
    for (const char* precision : {"rbprec15", "rbprec30", "rbprec60"})
        for (const char* days : {"rb1day", "rb3days", "rb5days"}) {
            f.find<QRadioButton>(QString::fromLatin1(precision))->click();
            f.find<QRadioButton>(QString::fromLatin1(days))->click();
            snap(QStringLiteral("calendar-%1-%2")
                     .arg(QString::fromLatin1(precision), QString::fromLatin1(days)));
        }
    // Button1 is clicked once for the hidden shot and again to bring the calendar back before the
    // size test.
    f.find<QPushButton>(QStringLiteral("Button1"))->click();
    snap(QStringLiteral("calendar-hidden"));
    f.find<QPushButton>(QStringLiteral("Button1"))->click();
    // At the window's first size (600 by 680): shorter headers, a description that scrolls.
    f.window->resize(600, 680);
    f.find<QRadioButton>(QStringLiteral("rbprec30"))->click();
    snap(QStringLiteral("calendar-default-size"));
    // Back to 820 by 620, so the shots that follow keep the size used by the earlier ones.
    f.window->resize(820, 620);
    // The dosing list with its schedule column.
    f.window->dxSideBar1ItemClick(1);
    snap(QStringLiteral("list-dosings-schedule"));

    // The e-mail settings, both pages.
    {
        Tfrmemail d(f.ctx, f.window.get());
        d.findChild<QRadioButton*>(QStringLiteral("rbSMTP"))->click();
        dialog(&d, QStringLiteral("dialog-email-smtp"));
    }
    {
        Tfrmemail d(f.ctx, f.window.get());
        d.findChild<QRadioButton*>(QStringLiteral("rbMAPI"))->click();
        dialog(&d, QStringLiteral("dialog-email-mapi"));
    }

    // Help in its own window.
    f.find<QAction>(QStringLiteral("Contents1"))->trigger();
    // No shot is taken when no widget named TfrmHelp turns up after the action is triggered.
    if (auto* help = f.find<QWidget>(QStringLiteral("TfrmHelp"))) save(help, out, QStringLiteral("help"));
}

// A dose reminder answered from its window, its snooze menu, and the History page over a month
// of doses taken, skipped and missed.
void answersAndHistory(const QString& out) {
    // A fixture with no seed callback and two named profiles; the rows are written by the seed
    // call below, after the window is shown.
    test::MainWindowFixture f(
        [](Settings& s) {
            s.Width = 820;
            s.Height = 620;
        },
        {}, {QStringLiteral("Alice Tester"), QStringLiteral("Bob Tester")});
    f.window->startShown(true);
    const double now = f.ctx.clock->nowValue();
    const double today = std::floor(now);
    // Set inside the seed callback through the reference capture and used after it, so the ids
    // must be read only after f.seed returns.
    int amox = -1, lisin = -1;
    f.seed([&](data::Database& db) {
        amox = test::addMedicine(db, QStringLiteral("Amoxicillin"));
        lisin = test::addMedicine(db, QStringLiteral("Lisinopril 10 mg"));
        test::addLink(db, "mlref", 1, amox);
        test::addLink(db, "mlref", 1, lisin);
        db.run("UPDATE mlref SET PILLSONHAND = 5, PILLSPERDOSE = 1 WHERE MEDREF = ?", {amox});
        plans::DoseLog log(db);
        // A fixed seed gives the same pattern of taken, skipped and missed doses on every run, so
        // pictures from different runs can be compared.
        QRandomGenerator r(7);
        // Three daily plans: Amoxicillin at 08:00 and 20:00, and Lisinopril at 09:00; each starts
        // 40 days back, before the oldest logged dose.
        for (const auto& [med, name, hour] : {std::tuple{amox, "Amoxicillin", 8.0}, std::tuple{amox, "Amoxicillin", 20.0},
                                              std::tuple{lisin, "Lisinopril 10 mg", 9.0}}) {
            test::NewPlan p;
            p.medicine = med;
            p.start = today - 40 + hour / 24;
            p.repeat = QStringLiteral("D");
            const int plan = test::addPlan(db, p);
            // Logs one dose for each day from 30 days ago up to yesterday; day 30 with hour 8
            // gives an event time of today - 30 + 8 / 24, 08:00 thirty days back.
            for (int day = 30; day >= 1; --day) {
                ReminderOccurrence o;
                o.APPTID = plan;
                o.PATIENTREF = 1;
                o.APPTTYPE = plans::Kind::Dose;
                o.itemName = QString::fromLatin1(name);
                o.eventTime = today - day + hour / 24;
                const auto row = log.raise(o, o.eventTime);
                // roll runs from 0 to 19: 0 to 15 is taken (16 in 20), at up to 39 minutes late;
                // 16 and 17 are skipped, answered 5 minutes after the event; 18 and 19 are marked
                // missed directly in the table.
                const int roll = r.bounded(20);
                if (roll < 16)
                    log.setAnswer(row.LOGID, plans::Answer::Taken, o.eventTime + r.bounded(40) * dt::kMinute);
                else if (roll < 18)
                    log.setAnswer(row.LOGID, plans::Answer::Skipped, o.eventTime + 5 * dt::kMinute);
                else
                    db.run("UPDATE doselog SET STATE = 'M' WHERE LOGID = ?", {row.LOGID});
                // Only the Lisinopril plan has hour 9, so the one note lands on its dose three
                // days ago.
                if (day == 3 && hour == 9.0) log.setNote(row.LOGID, QStringLiteral("Felt dizzy, took it after lunch"));
            }
        }
        // The pill count is written again after logging, so the shots start from 5 pills whatever
        // the logged answers did to it.
        db.run("UPDATE mlref SET PILLSONHAND = 5 WHERE MEDREF = ?", {amox});
    });
    // Item 3 is the History page; it first shows the month, then index 0 and index 2 of the period
    // list give the week and 90-day shots.
    f.window->dxSideBar1ItemClick(3);
    save(f.window.get(), out, QStringLiteral("history-month"));
    f.find<QComboBox>(QStringLiteral("cbHistoryPeriod"))->setCurrentIndex(0);
    save(f.window.get(), out, QStringLiteral("history-week"));
    f.find<QAction>(QStringLiteral("CoolBlue1"))->trigger();
    f.find<QComboBox>(QStringLiteral("cbHistoryPeriod"))->setCurrentIndex(2);
    save(f.window.get(), out, QStringLiteral("history-90-days-coolblue"));
    {
        // A row built only for the dialogs; it is never written to the log.
        plans::DoseLogRow row;
        row.APPTTYPE = plans::Kind::Dose;
        row.ITEMNAME = QStringLiteral("Amoxicillin 250 mg");
        row.EVENTTIME = now - dt::kHour;
        row.NOTE = QStringLiteral("Felt dizzy, took it after lunch");
        // Each dialog lives for one pass of the loop, so the two are never open together.
        for (auto mode : {TfrmHistoryEntry::Mode::TakenAt, TfrmHistoryEntry::Mode::Note}) {
            TfrmHistoryEntry d(mode, row, f.window.get());
            d.show();
            save(&d, out,
                 mode == TfrmHistoryEntry::Mode::TakenAt ? QStringLiteral("dialog-history-taken-at")
                                                         : QStringLiteral("dialog-history-note"));
        }
        TfrmAbout2 about(f.window.get());
        about.show();
        save(&about, out, QStringLiteral("dialog-about"));
    }
    {
        test::Popup dose;
        dose.APPTTYPE = plans::Kind::Dose;
        dose.MEDREF = amox;
        dose.NOTIFTEXT = QStringLiteral("Take one capsule with a full glass of water.");
        dose.eventTime = now;
        ReminderOccurrence o = test::occurrenceOf(f.ctx.db, dose);
        o.PATIENTREF = 1;
        o.personName = QStringLiteral("Alice Tester");
        o.showPerson = true;
        o.lowOnPills = plans::PillCount{5, 1, 7, 2.5};
        // Half a day in clock units: the next dose is 12 hours away.
        o.nextEventTime = now + 0.5;
        o.amount = {1, QStringLiteral("capsule")};
        auto* w = TfrmActiveNotif::open(f.ctx, o);
        save(w, out, QStringLiteral("reminder-dose-answers"));
        // The snooze menu is opened at the window's bottom-left corner in screen coordinates and
        // grabbed as its own widget, then hidden before its window is closed.
        auto* menu = w->findChild<QMenu*>(QStringLiteral("SnoozeMenu"));
        menu->popup(w->mapToGlobal(QPoint(0, w->height())));
        save(menu, out, QStringLiteral("reminder-snooze-menu"));
        menu->hide();
        w->close();
        // Three doses of Alice due together, in one window.
        ReminderOccurrence aspirin = o, inhaler = o;
        aspirin.APPTID = o.APPTID + 100;
        aspirin.itemName = QStringLiteral("Aspirin");
        aspirin.amount = {1, QStringLiteral("tablet")};
        aspirin.reminder.NOTIFTEXT.clear();
        inhaler.APPTID = o.APPTID + 200;
        inhaler.itemName = QStringLiteral("Salbutamol inhaler");
        inhaler.amount = {2, QStringLiteral("puff")};
        inhaler.reminder.NOTIFTEXT = QStringLiteral("Shake well first.");
        auto* g = TfrmDoseGroup::open(f.ctx, {aspirin, o, inhaler});
        save(g, out, QStringLiteral("reminder-doses-together"));
        g->close();
    }
    {
        test::Popup appt;
        appt.APPTTYPE = plans::Kind::Appointment;
        appt.DRREF = test::addDoctor(f.ctx.db, QStringLiteral("Anna"), QStringLiteral("Berger"));
        appt.NOTIFMIN = 30;
        appt.eventTime = now + 30 * dt::kMinute;
        auto* w = TfrmActiveNotif::open(f.ctx, test::occurrenceOf(f.ctx.db, appt));
        save(w, out, QStringLiteral("reminder-appointment-snooze"));
        w->close();
    }
    {
        // What came due over a morning while the computer was off.
        QList<ReminderOccurrence> missed;
        // Each row holds type letter, item, hour, message and person, listed latest first; the
        // letter becomes a kind through fromLetter.
        const std::tuple<const char*, const char*, double, const char*, const char*> rows[] = {
            {"D", "Anna Berger", 13.0, "Bring the blood test results", "Bob Tester"},
            {"M", "Amoxicillin", 12.0, "Take one capsule with a full glass of water.", "Alice Tester"},
            {"M", "Lisinopril 10 mg", 9.0, "", "Alice Tester"},
            {"M", "Amoxicillin", 8.0, "Take one capsule with a full glass of water.", "Alice Tester"}};
        for (const auto& [type, item, hour, text, person] : rows) {
            ReminderOccurrence o;
            o.APPTTYPE = plans::fromLetter<plans::Kind>(QString::fromLatin1(type));
            o.itemName = QString::fromLatin1(item);
            o.eventTime = today + hour / 24;
            o.reminder.NOTIFTEXT = QString::fromLatin1(text);
            o.personName = QString::fromLatin1(person);
            missed << o;
        }
        // The window gets the list and the start of tomorrow, and has no parent.
        auto* w = new TfrmMissedReminders(missed, today + 1);
        w->show();
        save(w, out, QStringLiteral("missed-reminders"));
        // Row 1 is the second entry passed in; the second shot shows the list after that answer.
        w->answerRow(1, plans::Answer::Taken);
        save(w, out, QStringLiteral("missed-reminders-answered"));
        w->close();
    }
    {
        TfrmMedicine d(f.ctx, *f.window->household(), TfrmMedicine::Mode::Edit, amox, f.window.get());
        d.show();
        save(&d, out, QStringLiteral("dialog-medicine-pills"));
    }
    {
        TfrmAdditionalOptions d(f.ctx, f.window.get());
        d.show();
        save(&d, out, QStringLiteral("dialog-additional-options"));
    }
    {
        // Sync settings are filled in before the dialog is built, and the connection label is then
        // overwritten, so the shot shows a connected state without any connection being made.
        f.ctx.settings.SyncOn = true;
        f.ctx.settings.SyncURL = QStringLiteral("https://cal.example.org/");
        f.ctx.settings.SyncUser = QStringLiteral("alice");
        f.ctx.settings.SyncPass = QStringLiteral("secret");
        TfrmHouseholdSync d(f.ctx, {}, f.window.get());
        d.findChild<QLabel*>(QStringLiteral("lblConnection"))->setText(QStringLiteral("Connected: 3 calendars found"));
        d.show();
        save(&d, out, QStringLiteral("dialog-household-sync"));
    }
    {
        const int med = test::addMedicine(f.ctx.db, QStringLiteral("Ibuprofen"));
        test::addLink(f.ctx.db, "mlref", 1, med);
        // Marks Ibuprofen as an as-needed medicine with limits, and logs one dose two hours ago
        // (2.0 / 24 in days), so the dialog and the warning both see a recent dose.
        f.ctx.db.run(QStringLiteral("UPDATE mlref SET ASNEEDED = 1, MAXPERDAY = 3, MINHOURS = 6 WHERE MEDREF = ?"), {med}).finish();
        f.window->household()->logAsNeeded(1, med, f.ctx.clock->nowValue() - 2.0 / 24);
        TfrmLogDose d(f.ctx, *f.window->household(), f.window.get());
        d.show();
        save(&d, out, QStringLiteral("dialog-log-dose"));
        // When asNeededWarning returns no text, the box is built with an empty message.
        const auto warning = plans::asNeededWarning(f.ctx.db, 1, med, QStringLiteral("Ibuprofen"), f.ctx.clock->nowValue());
        QMessageBox box(QMessageBox::Question, QString::fromLatin1(kAppTitle), warning.value_or(QString()),
                        QMessageBox::Yes | QMessageBox::No, f.window.get());
        box.show();
        save(&box, out, QStringLiteral("dialog-log-dose-warning"));
    }
    {
        f.window->household()->setCaregiver(1, QStringLiteral("Kim Tester <kim@example.org>"), 45);
        TfrmCaregiver d(f.ctx, *f.window->household(), 1, f.window.get());
        d.show();
        save(&d, out, QStringLiteral("dialog-caregiver"));
    }
    {
        // What the syncs left: a plan removed on a phone, and an event no plan can repeat.
        const int doseId = test::addDailyDose(f.ctx.db, "Vitamin D", dt::encode(2027, 1, 4, 8, 0));
        f.ctx.db.run("UPDATE planlist SET UID = 'dose@shot' WHERE APPTID = ?", {doseId}).finish();
        const plans::Plan dose = *plans::PlanStore(f.ctx.db).findByUid(1, QStringLiteral("dose@shot"));
        f.ctx.db.run("INSERT INTO syncstate (PATIENTREF, UID, HREF, HELD, SUMMARY) VALUES (1, ?, 'x', "
                     "'removed on the server', ?), (1, 'club@phone', 'y', 'it repeats monthly', 'Book club')",
                     {dose.UID, dose.subject()})
            .finish();
        // The three callbacks give fixed text: a status line, a list of log lines, and a third
        // that does nothing, so no sync has to run for the picture.
        TfrmSync d(
            f.ctx, *f.window->household(), [] { return QStringLiteral("Sync: in step at 10:42 AM; 1 event on the server left as it is"); },
            [] {
                return QStringList{QStringLiteral("10:42 AM  Alice Tester: Dr. Gregory House was changed here and on the server; "
                                                  "the later change, made on the server, was kept.")};
            },
            [] {}, f.window.get());
        d.show();
        save(&d, out, QStringLiteral("dialog-sync-window"));
    }
}

// The File menu's calendar and medicine list: whose calendar to export, what an import took
// and refused, and the print preview of a medicine list.
void calendarFiles(const QString& out) {
    // Empty settings and seed callbacks, and two named profiles.
    test::MainWindowFixture f({}, {}, {"Alice Tester", "Ben"});
    f.seed([](data::Database& db) {
        db.run("INSERT INTO doctor (LASTNAME, FIRSTNAME, SPECIALTY, POFFICE, PMOBILE) VALUES "
               "('House', 'Gregory', 'Diagnostics', '(555) 010-2000', '(555) 010-3000')");
        db.run("INSERT INTO dlref (PATIENTREF, DRREF) VALUES (1, 1)");
        const int amox = test::addMedicine(db, "Amoxicillin 250 mg");
        test::addLink(db, "mlref", 1, amox, "RX-4471");
        const int vit = test::addMedicine(db, "Vitamin D 1000 IU");
        test::addLink(db, "mlref", 1, vit);
        test::NewPlan a;
        a.medicine = amox;
        a.start = dt::encode(2026, 1, 5, 8, 0);
        a.repeat = "X";
        a.days = "3";
        a.end = dt::encode(2026, 2, 28);
        test::addPlan(db, a);
        // v starts as a copy of a, then takes its own medicine, start, repeat and days, and its
        // end is set to 0 instead of the copied one.
        test::NewPlan v = a;
        v.medicine = vit;
        v.start = dt::encode(2026, 1, 5, 21, 30);
        v.repeat = "W";
        v.days = "246";
        v.end = 0;
        test::addPlan(db, v);
        test::NewPlan visit;
        visit.type = "D";
        visit.doctor = 1;
        visit.start = dt::encode(2026, 1, 14, 10, 30);
        test::addPlan(db, visit);
    });
    f.window->startShown(true);
    {
        TfrmExportCalendar d(QStringLiteral("Alice Tester"), f.window.get());
        d.show();
        save(&d, out, QStringLiteral("dialog-export-calendar"));
    }
    {
        plans::ImportReport report;
        report.written = 4;
        report.doctorsAdded = 1;
        report.medicinesAdded = 2;
        report.refused = {{QStringLiteral("Book club"), QStringLiteral("it repeats monthly")},
                          {QStringLiteral("Physiotherapy"), QStringLiteral("it repeats a number of times (COUNT) rather than until a day")},
                          {QStringLiteral("Holiday"), QStringLiteral("it lasts whole days, without a time of day")},
                          {QStringLiteral("Blood pressure"), QStringLiteral("its times are written in UTC, and the time of day here would change with daylight saving time")}};
        TfrmImportResult d(report, QStringLiteral("Alice Tester"), f.window.get());
        d.show();
        save(&d, out, QStringLiteral("dialog-import-result"));
    }
    // The handler is registered before the action, because the print preview runs modally inside
    // trigger; rejecting it from the handler lets trigger return.
    test::whenModal<QPrintPreviewDialog>([&out](QPrintPreviewDialog* d) {
        save(d, out, QStringLiteral("print-preview"));
        d->reject();
    });
    f.find<QAction>(QStringLiteral("PrintMedicineList1"))->trigger();

    // A weekly appointment another calendar made: its schedule in the list, its repeat in the wizard.
    {
        test::NewPlan weekly;
        weekly.type = "D";
        weekly.doctor = 1;
        weekly.start = dt::encode(2026, 1, 12, 9, 30);
        weekly.repeat = "W";
        weekly.days = "25";
        weekly.end = dt::encode(2026, 6, 29);
        const int id = test::addPlan(f.ctx.db, weekly);
        // Gives the appointment an end one hour after its start (1.0 / 24 of a day) and a title.
        f.ctx.db.run("UPDATE planlist SET ENDTIME = STARTTIME + 1.0 / 24, TITLE = 'Physiotherapy' WHERE APPTID = ?", {id})
            .finish();
        // Called before the Doctors page is shown again, so the window picks up the plan written
        // straight into the database.
        f.window->cbPatientChange();
        f.window->dxSideBar1ItemClick(0);
        save(f.window.get(), out, QStringLiteral("doctors-repeating-appointment"));
        TfrmAppointment w(f.ctx, *f.window->household(), PlanWizard::Mode::Edit, 1, id, f.window.get());
        w.show();
        save(&w, out, QStringLiteral("wizard-appointment-repeat-kept"));
    }
    // A large import: its progress, then Cancel.
    {
        // 20000 identical events make an import long enough for its progress dialog to be caught
        // midway.
        QByteArray ics = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\n";
        for (int i = 0; i < 20000; ++i)
            ics += "BEGIN:VEVENT\r\nUID:shot" + QByteArray::number(i) + "\r\nSUMMARY:Dr. Ann Berger\r\n"
                   "DTSTART;TZID=America/New_York:20270105T090000\r\nEND:VEVENT\r\n";
        ics += "END:VCALENDAR\r\n";
        const QString file = f.box.path("large.ics");
        test::writeAll(file, ics);
        // The file is queued in the context's hooks before the import action is triggered.
        f.ctx.hooks.nextFileNames = {file};
        // A zero-interval timer runs on each pass of the event loop, including the modal loops the
        // import opens, which is how the progress and result dialogs can be reached while trigger
        // has not returned.
        QTimer watch;
        watch.setInterval(0);
        bool saved = false;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* d = f.window->findChild<QProgressDialog*>("dlgImportProgress");
            // Takes the progress shot once, after 5000 of the 20000 events, then cancels; saved
            // stops a second shot on later ticks.
            if (d && !saved && d->isVisible() && d->value() >= 5000) {
                save(d, out, QStringLiteral("dialog-import-progress"));
                saved = true;
                d->cancel();
            }
            // The result of the cancelled import is grabbed and accepted as soon as it becomes the
            // active modal widget, so trigger can return.
            if (auto* result = qobject_cast<TfrmImportResult*>(QApplication::activeModalWidget())) {
                save(result, out, QStringLiteral("dialog-import-cancelled"));
                result->accept();
            }
        });
        watch.start();
        f.find<QAction>(QStringLiteral("ImportCalendar1"))->trigger();
        watch.stop();
    }
}

} // namespace

// Reads the options, creates the output directory and runs the four walks in turn, each with its
// own fixture that is destroyed when the walk ends; the audit lines from all four go into one
// list.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    // With --audit, the walk is a test: every control of every window it opens must have a name.
    const bool audit = args.removeAll(QStringLiteral("--audit")) > 0;
    // --lang de and --text-size 2 show the windows as a German reader, or one at the largest
    // text, sees them.
    const auto option = [&args](const QString& name) {
        // Returns the value that follows name and removes both from args, so the first argument
        // left is the output directory; with "--lang de out", language is "de" and args becomes
        // "out". A name with nothing after it returns empty and is left in place.
        const int at = args.indexOf(name);
        if (at < 0 || at + 1 >= args.size()) return QString();
        const QString value = args.at(at + 1);
        args.remove(at, 2);
        return value;
    };
    if (const QString language = option(QStringLiteral("--lang")); !language.isEmpty())
        applyLanguage(language);
    if (const QString size = option(QStringLiteral("--text-size")); !size.isEmpty())
        applyTextSize(textSizeOf(size.toInt()));
    // Any argument left after the options are removed names the directory; without one, "screens"
    // is used.
    const QString out = args.value(0, QStringLiteral("screens"));
    QDir().mkpath(out);
    allTheRest(out);
    afterARestart(out);
    answersAndHistory(out);
    calendarFiles(out);
    // Without --audit the run ends with 0 whatever the walks found.
    if (!audit) return 0;
    for (const QString& line : std::as_const(unnamed))
        fprintf(stderr, "%s\n", qPrintable(line));
    fprintf(stderr, "%lld controls without a name or with a cut text\n",
            static_cast<long long>(unnamed.size()));
    // Any entry in the list makes the exit status 1, so a test run fails on a single unnamed
    // control or cut text.
    return unnamed.isEmpty() ? 0 : 1;
}
