// "Options, Household Sync..." against a real calendar server (Radicale on loopback): the test of
// the connection answers in words, OK finds or makes each profile's calendar and keeps the
// account, and the running planner's sync sends the plans with the event loop turning meanwhile.
#include "app/syncdialog.h"
#include "core/datetime.h"
#include "support/guifixture.h"
#include "support/plans.h"
#include "support/radicale.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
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
        f.seed([](data::Database& db) {
            const int med = test::addMedicine(db, "Aspirin");
            test::addLink(db, "mlref", 1, med);
            test::PlanSpec dose;
            dose.medicine = med;
            dose.start = dt::encode(2027, 1, 4, 8, 0);
            dose.repeat = "D";
            test::addPlan(db, dose);
        });
        QStringList answers;
        auto shown = test::whenModal<TfrmHouseholdSync>([&](TfrmHouseholdSync* d) {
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
        QCOMPARE(answers.value(0), QStringLiteral("The server refused the user name or password."));
        QCOMPARE(answers.value(1), QStringLiteral("Connected: 0 calendars found"));
        QVERIFY(f.ctx.settings.SyncOn);
        QCOMPARE(f.ctx.settings.SyncURL, server.url());
        QCOMPARE(test::count(f.ctx.db, "syncstate WHERE UID = ''"), 1);
        // OK ran the first sync: the dose is on the server.
        QTRY_COMPARE(test::count(f.ctx.db, "syncstate WHERE UID <> '' AND ETAG <> ''"), 1);
        QVERIFY2(f.window->statusBar()->currentMessage().startsWith("Sync: in step"),
                 qPrintable(f.window->statusBar()->currentMessage()));

        // The server goes away: the status bar says since when, and the next try comes sooner than
        // the 5-minute sync, waiting longer each time.
        running.reset();
        f.window->syncNow();
        const QString down = f.window->statusBar()->currentMessage();
        QVERIFY2(down.startsWith("Sync: Ann: No calendar server answers at this address") && down.contains(") (since "),
                 qPrintable(down));
        auto* soon = f.window->findChild<QTimer*>("syncSoon");
        QVERIFY(soon && soon->isActive());
        QCOMPARE(soon->interval(), 30000);
        f.window->syncNow();
        QCOMPARE(soon->interval(), 60000);
    }
};

QTEST_MAIN(TestSyncDialog)
#include "test_syncdialog.moc"
