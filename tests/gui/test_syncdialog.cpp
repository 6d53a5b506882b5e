// "Options, Household Sync..." against a real calendar server (Radicale on loopback): the test of
// the connection answers in words, OK finds or makes each profile's calendar and keeps the
// account, and the running planner's sync sends the plans with the event loop turning meanwhile.
#include "app/syncdialog.h"
#include "app/syncwindow.h"
#include "plans/doselog.h"
#include "plans/planstore.h"
#include "sync/caldav.h"
#include "sync/profilesync.h"
#include "ui/messages.h"
#include "core/datetime.h"
#include "support/guifixture.h"
#include "support/plans.h"
#include "support/radicale.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

using namespace vantrel;
using test::MainWindowFixture;

class TestSyncDialog : public QObject {
    Q_OBJECT
private slots:
    void connectTestAndSync() {
        MainWindowFixture f({}, {}, {"Ann"});
        auto running = std::make_unique<test::Radicale>(f.box.path("radicale"));
        test::Radicale& server = *running;
        if (server.url().isEmpty()) QSKIP(qPrintable(QStringLiteral("skipped: ") + server.why()));
        f.seed([](data::Database& db) { test::addDailyDose(db, "Aspirin", dt::encode(2027, 1, 4, 8, 0)); });
        QStringList answers;
        auto shown = test::whenModal<TfrmHouseholdSync>([&](TfrmHouseholdSync* d) {
            // The fixture has no keyring: the dialog says where the password goes instead.
            answers << test::child<QLabel>(d, "lblPasswordKept")->text();
            test::child<QLineEdit>(d, "teSyncUrl")->setText(server.url());
            test::child<QLineEdit>(d, "teSyncUser")->setText(test::Radicale::kUser);
            test::child<QLineEdit>(d, "teSyncPass")->setText("wrong");
            test::child<QPushButton>(d, "btnTestConnection")->click();
            answers << test::child<QLabel>(d, "lblConnection")->text();
            test::child<QLineEdit>(d, "teSyncPass")->setText(test::Radicale::kPassword);
            // The event loop turns while the server is asked: a timer of this test runs.
            int turns = 0;
            QTimer ticking;
            QObject::connect(&ticking, &QTimer::timeout, [&] { ++turns; });
            ticking.start(0);
            test::child<QPushButton>(d, "btnTestConnection")->click();
            ticking.stop();
            answers << test::child<QLabel>(d, "lblConnection")->text();
            QVERIFY(turns > 0);
            test::child<QCheckBox>(d, "cbSyncOn")->setChecked(true);
            test::child<QPushButton>(d, "BitBtn1")->click();
        });
        f.find<QAction>("HouseholdSync1")->trigger();
        QVERIFY(shown->ran);
        QCOMPARE(answers.value(0), QStringLiteral("No keyring answers: the password is kept in this user's private settings file."));
        QCOMPARE(answers.value(1), QStringLiteral("The server refused the user name or password."));
        QCOMPARE(answers.value(2), QStringLiteral("Connected: 0 calendars found"));
        QVERIFY(f.ctx.settings.SyncOn);
        QCOMPARE(f.ctx.settings.SyncURL, server.url());
        QCOMPARE(test::count(f.ctx.db, "syncstate WHERE UID = ''"), 1);
        // OK ran the first sync: the dose is on the server.
        QTRY_COMPARE(test::count(f.ctx.db, "syncstate WHERE UID <> '' AND ETAG <> ''"), 1);
        QVERIFY2(f.window->statusBar()->currentMessage().startsWith("Sync: in step"),
                 qPrintable(f.window->statusBar()->currentMessage()));

        // The password refused: said once in a box, not at every try, and not tried again
        // sooner than the 5-minute sync.
        Messages::clearShown();
        f.ctx.settings.SyncPass = "changed-on-the-server";
        auto* soon = f.window->findChild<QTimer*>("syncSoon");
        QVERIFY(soon);
        soon->stop();
        f.window->syncNow();
        f.window->syncNow();
        const QString refusal = "The calendar server refused the user name or password. Check them in Options, Household Sync.";
        QCOMPARE(Messages::shown().count(refusal), 1);
        QVERIFY(!soon->isActive());
        QVERIFY(f.window->statusBar()->currentMessage().contains("refused the user name or password"));
        f.ctx.settings.SyncPass = test::Radicale::kPassword;
        f.window->syncNow();
        QVERIFY2(f.window->statusBar()->currentMessage().startsWith("Sync: in step"),
                 qPrintable(f.window->statusBar()->currentMessage()));

        // The server goes away: the status bar says since when, and the next try comes sooner than
        // the 5-minute sync, waiting longer each time.
        running.reset();
        f.window->syncNow();
        const QString down = f.window->statusBar()->currentMessage();
        QVERIFY2(down.startsWith("Sync: Ann: No calendar server answers at this address") && down.contains(") (since "),
                 qPrintable(down));
        QVERIFY(soon->isActive());
        QCOMPARE(soon->interval(), 30000);
        f.window->syncNow();
        QCOMPARE(soon->interval(), 60000);
    }

    // A dose ticked off on a phone before its time raises no window here; one ticked off while
    // its window is open closes the window, and the status bar says so.
    void aDoseAnsweredOnAPhoneIsNotRemindedHere() {
        MainWindowFixture f({}, {}, {"Ann"});
        auto running = std::make_unique<test::Radicale>(f.box.path("radicale"));
        if (running->url().isEmpty()) QSKIP(qPrintable(QStringLiteral("skipped: ") + running->why()));
        const auto at = [](int day, int h, int m) { return dt::encode(2026, 1, day, h, m); };
        f.seed([&](data::Database& db) {
            test::addDailyDose(db, "Amoxicillin", at(5, 9, 5));
            db.run("UPDATE planlist SET UID = 'ann-dose@test'").finish();
        });
        f.ctx.settings.SyncOn = true;
        f.ctx.settings.SyncURL = running->url();
        f.ctx.settings.SyncUser = test::Radicale::kUser;
        f.ctx.settings.SyncPass = test::Radicale::kPassword;
        sync::CalDav dav({running->url(), test::Radicale::kUser, test::Radicale::kPassword});
        sync::connectProfiles(f.ctx.db, dav);
        f.clock->setValue(at(5, 9, 0));
        f.window->syncNow();
        QCOMPARE(test::count(f.ctx.db, "syncstate WHERE TASKFOR IS NOT NULL"), 2);
        // The phone ticks a task off, as a task list does.
        const auto tickOff = [&](const QString& due, const QString& completed) {
            QSqlQuery& q = f.ctx.db.run("SELECT HREF FROM syncstate WHERE UID = ?", {"ann-dose@test#" + due});
            QVERIFY(q.next());
            const QUrl href(q.value(0).toString());
            q.finish();
            const sync::HttpResponse got = dav.send("GET", href);
            QCOMPARE(got.status, 200);
            QByteArray text = got.body;
            text.replace("STATUS:NEEDS-ACTION", "STATUS:COMPLETED\r\nCOMPLETED:" + completed.toLatin1());
            QVERIFY(dav.send("PUT", href, text, {{"Content-Type", "text/calendar"}}).status / 100 == 2);
        };
        tickOff("20260105T140500Z", "20260105T140100Z"); // 9:05 in New York, taken at 9:01
        f.window->syncNow();
        f.clock->setValue(at(5, 9, 6));
        f.window->notiftimerTimer();
        QVERIFY(f.window->openReminders().isEmpty());
        const auto row = plans::DoseLog(f.ctx.db).find(1, at(5, 9, 5));
        QVERIFY(row && row->STATE == plans::Answer::Taken && row->elsewhere);

        f.clock->setValue(at(6, 9, 5) + dt::kSecond);
        f.window->notiftimerTimer();
        QCOMPARE(f.window->openReminders().size(), 1);
        tickOff("20260106T140500Z", "20260106T140600Z");
        f.window->syncNow();
        QTRY_VERIFY(f.window->openReminders().isEmpty());
        QVERIFY2(f.window->statusBar()->currentMessage().startsWith("Amoxicillin 9:05 AM: taken at 9:06 AM, from another device; Sync: in step"),
                 qPrintable(f.window->statusBar()->currentMessage()));
    }

    // The Sync window lists what waits for the person: a plan removed on the server (kept here
    // until removed or sent back) and an event no plan can keep, with its reason. Removing asks
    // first and leaves the plan's tombstone; keeping clears what was held, so the next sync
    // sends the plan anew.
    void theSyncWindowListsWhatWaits() {
        MainWindowFixture f({}, {}, {"Ann"});
        QStringList uids;
        f.seed([&](data::Database& db) {
            for (const char* name : {"Aspirin", "Vitamin D"})
                test::addDailyDose(db, name, dt::encode(2027, 1, 4, 8, 0));
            db.run("UPDATE planlist SET UID = 'dose-' || APPTID || '@test'").finish();
            for (const plans::Plan& p : plans::PlanStore(db).loadAll(1))
                uids << p.UID;
            db.run("INSERT INTO syncstate (PATIENTREF, UID, HREF) VALUES (1, '', 'https://cal.example/ann/')").finish();
            for (const QString& uid : uids) {
                const QString subject = plans::PlanStore(db).findByUid(1, uid)->subject();
                db.run("INSERT INTO syncstate (PATIENTREF, UID, HREF, ETAG, HASH, HELD, SUMMARY) VALUES "
                       "(1, ?, ?, NULL, 'h', 'removed on the server', ?)",
                       {uid, "https://cal.example/ann/" + uid + ".ics", subject})
                    .finish();
            }
            db.run("INSERT INTO syncstate (PATIENTREF, UID, HREF, ETAG, HELD, SUMMARY) VALUES (1, 'club@phone', "
                   "'https://cal.example/ann/club.ics', '\"e1\"', 'it repeats monthly', 'Book club <b>')")
                .finish();
        });
        QStringList rows, after;
        auto shown = test::whenModal<TfrmSync>([&](TfrmSync* w) {
            auto* grid = test::child<QTableWidget>(w, "grdSyncHeld");
            const auto texts = [grid] {
                QStringList out;
                for (int r = 0; r < grid->rowCount(); ++r)
                    out << grid->item(r, 0)->text() + "|" + grid->item(r, 1)->text() + "|" + grid->item(r, 2)->text();
                return out;
            };
            rows = texts();
            auto* remove = test::child<QPushButton>(w, "btnRemovePlan");
            auto* keep = test::child<QPushButton>(w, "btnSendAgain");
            QVERIFY(!remove->isEnabled());
            grid->selectRow(static_cast<int>(rows.indexOf("Ann|Book club <b>|Left as it is: it repeats monthly")));
            QVERIFY(!remove->isEnabled() && !keep->isEnabled()); // nothing to remove or send for it
            grid->selectRow(static_cast<int>(rows.indexOf("Ann|Aspirin|Removed on the server; kept here")));
            Messages::setNextAnswer(QMessageBox::No);
            remove->click();
            QCOMPARE(test::count(f.ctx.db, "planlist"), 2);
            grid->selectRow(static_cast<int>(texts().indexOf("Ann|Aspirin|Removed on the server; kept here")));
            Messages::setNextAnswer(QMessageBox::Yes);
            remove->click();
            grid->selectRow(static_cast<int>(texts().indexOf("Ann|Vitamin D|Removed on the server; kept here")));
            keep->click();
            after = texts();
            test::child<QPushButton>(w, "btnClose")->click();
        });
        f.find<QAction>("SyncWindow1")->trigger();
        QVERIFY(shown->ran);
        QCOMPARE(rows.size(), 3);
        QVERIFY(rows.contains("Ann|Book club <b>|Left as it is: it repeats monthly"));
        QCOMPARE(after, QStringList{"Ann|Book club <b>|Left as it is: it repeats monthly"});
        QCOMPARE(test::count(f.ctx.db, "planlist"), 1);
        QCOMPARE(test::count(f.ctx.db, "planremoved WHERE UID = '" + uids[0] + "'"), 1);
        QCOMPARE(test::count(f.ctx.db, "syncstate WHERE UID = '" + uids[1] + "' AND HELD IS NULL AND ETAG IS NULL"), 1);
    }

    // A server that refuses every object (a full disk): the status bar never says "in step",
    // but how many changes it did not take, and the Sync window's notes say which.
    void objectsTheServerRefusesAreSaid() {
        QProcess hostile;
        hostile.start("/usr/bin/python3", {QFINDTESTDATA("../integration/hostile_caldav.py"), "full"});
        QVERIFY(hostile.waitForStarted() && hostile.waitForReadyRead(10000));
        const QString url =
            QStringLiteral("http://127.0.0.1:%1/").arg(QString::fromUtf8(hostile.readLine()).trimmed());
        MainWindowFixture f({}, {}, {"Eve"});
        f.seed([](data::Database& db) { test::addDailyDose(db, "Aspirin", dt::encode(2027, 1, 4, 8, 0)); });
        sync::CalDav dav({url, "eve", "pw"});
        sync::connectProfiles(f.ctx.db, dav);
        f.ctx.settings.SyncOn = true;
        f.ctx.settings.SyncURL = url;
        f.ctx.settings.SyncUser = "eve";
        f.ctx.settings.SyncPass = "pw";
        f.window->syncNow();
        const QString said = f.window->statusBar()->currentMessage();
        QVERIFY2(said.startsWith("Sync at ") && said.contains(": 1 change not taken by the server"),
                 qPrintable(said));
        hostile.kill();
        hostile.waitForFinished();
    }
};

QTEST_MAIN(TestSyncDialog)
#include "test_syncdialog.moc"
