// The e-mail settings dialog, and reminders of type "E" and "B" through the main window.
#include "core/datetime.h"
#include "app/profiledialogs.h"
#include "notify/activenotif.h"
#include "notify/emaildialog.h"
#include "notify/reminderdispatcher.h"
#include "support/guifixture.h"
#include "plans/doselog.h"
#include "plans/household.h"
#include "support/plans.h"
#include "support/smtppeer.h"

#include <QAction>
#include <QJsonArray>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QtTest>

using namespace vantrel;
using test::MainWindowFixture;

namespace {
struct CountingMail : MailTransport {
    QStringList to;
    void sendReminder(const ReminderOccurrence& o) override { to << o.reminder.EMAILTO; }
};

template <class T> T* in(QWidget* w, const char* name) {
    return w->findChild<T*>(QString::fromLatin1(name));
}
} // namespace

class TestEmail : public QObject {
    Q_OBJECT
private slots:
    void theDialogStoresEitherMethod() {
        MainWindowFixture f;
        {
            Tfrmemail d(f.ctx, f.window.get());
            QVERIFY(in<QRadioButton>(&d, "rbMAPI")->isChecked()); // SMTP is off by default
            QCOMPARE(in<QStackedWidget>(&d, "")->currentWidget()->objectName(), QStringLiteral("MAPI"));
            in<QRadioButton>(&d, "rbSMTP")->click();
            QCOMPARE(in<QStackedWidget>(&d, "")->currentWidget()->objectName(), QStringLiteral("SMTP"));
            QCOMPARE(in<QLineEdit>(&d, "teSMTPPass")->echoMode(), QLineEdit::Password);
            test::clickOk(&d);
            QCOMPARE(Messages::shown(), QStringList({"Please enter the SMTP server"}));
            QVERIFY(d.result() != QDialog::Accepted);
            in<QLineEdit>(&d, "teHost")->setText("smtp.example.org:587");
            in<QLineEdit>(&d, "teReply")->setText("ann@example.org");
            in<QLineEdit>(&d, "teSMTPUser")->setText("ann");
            in<QLineEdit>(&d, "teSMTPPass")->setText("p\u00e4ss;\"word\"");
            test::clickOk(&d);
            QCOMPARE(d.result(), int(QDialog::Accepted));
        }
        Settings stored;
        LoadSettings(stored, f.reloadStore());
        QVERIFY(stored.UseSMTP);
        QCOMPARE(stored.SMTPServer, QStringLiteral("smtp.example.org:587"));
        QCOMPARE(stored.SMTPPass, QStringLiteral("p\u00e4ss;\"word\""));
        {
            // Switching to MAPI keeps the SMTP values; switching back shows them again.
            Tfrmemail d(f.ctx, f.window.get());
            in<QRadioButton>(&d, "rbMAPI")->click();
            in<QLineEdit>(&d, "teReplyToM")->setText("me@example.org");
            test::clickOk(&d);
        }
        LoadSettings(stored, f.reloadStore());
        QVERIFY(!stored.UseSMTP);
        QCOMPARE(stored.SMTPServer, QStringLiteral("smtp.example.org:587"));
        QCOMPARE(stored.ReplyToAddress, QStringLiteral("me@example.org"));
        Tfrmemail d(f.ctx, f.window.get());
        in<QRadioButton>(&d, "rbSMTP")->click();
        QCOMPARE(in<QLineEdit>(&d, "teSMTPUser")->text(), QStringLiteral("ann"));
        in<QLineEdit>(&d, "teHost")->setText("changed");
        QTest::mouseClick(in<QPushButton>(&d, "BitBtn2"), Qt::LeftButton); // Cancel
        QCOMPARE(f.ctx.settings.SMTPServer, QStringLiteral("smtp.example.org:587"));
    }

    // A "B" reminder opens its pop-up and hands its e-mail to the transport once; an "E" one
    // only sends.
    void bothKindsReachTheTransport() {
        MainWindowFixture f;
        auto counting = std::make_unique<CountingMail>();
        CountingMail* mail = counting.get();
        f.window->reminders()->setMailTransport(std::move(counting));
        test::addMedicine(f.ctx.db, "Aspirin");
        test::NewPlan p;
        p.start = dt::encode(2026, 1, 5, 9, 10);
        p.notifType = "B";
        test::addPlan(f.ctx.db, p);
        f.ctx.db.run("UPDATE notif SET EMAILTO = 'ann@example.org; ben@example.org'");
        p.notifType = "E";
        test::addPlan(f.ctx.db, p);
        f.window->notiftimerTimer();
        f.clock->setValue(dt::encode(2026, 1, 5, 9, 10, 1));
        f.window->notiftimerTimer();
        QCOMPARE(mail->to.size(), 2);
        QCOMPARE(f.window->openReminders().size(), 1);
        f.window->openReminders()[0]->close();
    }

    // By hand-off, an empty To box is said before anything is tried.
    void anEmptyToBoxIsSaid() {
        MainWindowFixture f;
        test::NewPlan p;
        p.start = dt::encode(2026, 1, 5, 9, 10);
        p.notifType = "E";
        test::addPlan(f.ctx.db, p);
        f.window->notiftimerTimer();
        f.clock->setValue(dt::encode(2026, 1, 5, 9, 10, 1));
        f.window->notiftimerTimer();
        QCOMPARE(Messages::shown(), QStringList({"There must be at least one name in the To box."}));
    }

    // Ann's caregiver is told by e-mail, through the SMTP server in use, of a dose left unanswered
    // an hour: once, whatever the clock does after; doses of the same minute in one message; never
    // a dose answered in time, nor one that fell due before the program ran.
    void aCaregiverIsToldOfADoseNotAnswered() {
        test::SmtpPeer peer;
        QVERIFY(peer.port > 0);
        MainWindowFixture f([&](Settings& s) {
            s.UseSMTP = true;
            s.SMTPServer = QStringLiteral("127.0.0.1:%1").arg(peer.port);
        });
        const auto at = [](int h, int m, int sec = 0) { return dt::encode(2026, 1, 5, h, m, sec); };
        int aspirin = -1, answered = -1;
        f.seed([&](data::Database& db) {
            const auto dose = [&](const QString& name, double start) {
                test::NewPlan p;
                p.medicine = test::addMedicine(db, name);
                test::addLink(db, "mlref", 1, p.medicine);
                p.start = start;
                return test::addPlan(db, p);
            };
            aspirin = dose(QStringLiteral("Aspirin"), at(9, 5));
            dose(QStringLiteral("Iron"), at(9, 5));
            answered = dose(QStringLiteral("Vitamin D"), at(9, 10));
            dose(QStringLiteral("Zinc"), at(8, 0)); // due before the program ran
            db.run(QStringLiteral("UPDATE planlist SET AMOUNT = 1, UNIT = 'tablet' WHERE APPTID = ?"), {aspirin});
        });
        // The dialog refuses what is no address, and keeps the minutes and addresses.
        const auto setCaregiver = [&](const QString& to) {
            test::whenModal<TfrmCaregiver>([&](TfrmCaregiver* d) {
                in<QSpinBox>(d, "seCaregiverMinutes")->setValue(60);
                in<QLineEdit>(d, "teCaregiver")->setText(to);
                QTest::mouseClick(in<QPushButton>(d, "BitBtn1"), Qt::LeftButton);
                if (d->isVisible()) d->reject();
            });
            f.find<QAction>("Caregiver1")->trigger();
        };
        Messages::clearShown();
        setCaregiver(QStringLiteral("not an address <"));
        QCOMPARE(Messages::shown().size(), 1);
        // A name alone reaches nobody through the e-mail settings, and an option-like word would
        // make the server refuse the whole message: each is named, nothing is stored.
        for (const QString& wrong :
             {QStringLiteral("carer at example.org"), QStringLiteral("kim@example.org; -oQ/tmp/x@y"),
              QStringLiteral("--attach=/etc/passwd")}) {
            Messages::clearShown();
            setCaregiver(wrong);
            QCOMPARE(Messages::shown().size(), 1);
            const QString named = wrong.section(QLatin1Char(';'), -1).trimmed();
            QVERIFY2(Messages::shown().first().contains(named), qPrintable(Messages::shown().first()));
            QCOMPARE(test::count(f.ctx.db, "patient WHERE CAREGIVER <> ''"), 0);
        }
        // Ten thousand pasted addresses are kept whole, none cut in half.
        QStringList many;
        for (int i = 0; i < 10000; ++i)
            many << QStringLiteral("carer%1@example.org").arg(i);
        Messages::clearShown();
        setCaregiver(many.join(QStringLiteral("; ")));
        QCOMPARE(Messages::shown(), QStringList());
        QCOMPARE(test::count(
                     f.ctx.db,
                     QStringLiteral("patient WHERE CAREGIVER = '%1'").arg(many.join(QStringLiteral("; ")))),
                 1);
        setCaregiver(QStringLiteral("Kim <kim@example.org>"));
        QCOMPARE(test::count(f.ctx.db, "patient WHERE CAREGIVER = 'Kim <kim@example.org>' AND CAREGIVERMIN = 60"), 1);

        const auto tickAt = [&](double v) {
            f.clock->setValue(v);
            f.window->notiftimerTimer();
        };
        tickAt(at(9, 0, 1)); // the program's first tick: Zinc, due at 8:00, is caught up as missed
        tickAt(at(9, 5, 1));
        tickAt(at(9, 10, 1));
        QVERIFY(f.window->household()->answer(plans::DoseLog(f.ctx.db).find(answered, at(9, 10))->LOGID,
                                              plans::Answer::Taken, at(9, 12)));
        tickAt(at(10, 4, 50));
        QTest::qWait(300);
        QCOMPARE(peer.messages(), 0);
        // The hour runs out for the whole minute of 9:05 at once, at 10:06: a dose of 9:05:50
        // is never told early, and the minute's doses go in one message.
        tickAt(at(10, 5, 30));
        QTest::qWait(300);
        QCOMPARE(peer.messages(), 0);
        tickAt(at(10, 6, 1));
        QTRY_COMPARE_WITH_TIMEOUT(peer.messages(), 1, 15000);
        const QString text = QString::fromUtf8(peer.data(1)).remove(QStringLiteral("=\r\n")); // quoted-printable
        QVERIFY2(text.contains("Subject: Vantrel Planner: Ann has not answered a dose"), qPrintable(text));
        QVERIFY2(text.contains("Ann has not answered Aspirin 1 tablet and Iron of 9:05 AM (Monday, January 5)."),
                 qPrintable(text));
        QCOMPARE(peer.message(1)["to"].toArray(), QJsonArray({QStringLiteral("kim@example.org")}));
        // The clock set back and forward again, and a new start: nobody is told twice.
        tickAt(at(9, 30));
        tickAt(at(11, 30));
        tickAt(at(12, 30));
        QTest::qWait(1000);
        QCOMPARE(peer.messages(), 1);
    }
};

QTEST_MAIN(TestEmail)
#include "test_email.moc"
