// The passwords in a real desktop keyring: Debian's gnome-keyring-daemon on a private session bus,
// unlocked with a scratch password, and the planner run as a person's scripts run it. A password
// that an earlier version left in the settings file moves to the keyring at the next start and
// leaves the file; the calendar account's password goes there at once, and a sync reads it back.
#include "data/database.h"
#include "support/radicale.h"
#include "support/testsupport.h"

#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

using namespace vantrel;

class TestKeyring : public QObject {
    Q_OBJECT

    test::Sandbox m_box;
    QProcess m_bus, m_keyring;
    QString m_address;

    QProcessEnvironment env() const {
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert("DBUS_SESSION_BUS_ADDRESS", m_address);
        e.insert("XDG_DATA_HOME", m_box.path("data"));
        e.insert("XDG_RUNTIME_DIR", m_box.path("run"));
        e.insert("XDG_CONFIG_HOME", m_box.path("config"));
        return e;
    }

    int run(const QString& exe, const QStringList& args, const QByteArray& input, QString* out = nullptr) {
        QProcess p;
        p.setProcessEnvironment(env());
        p.start(exe, args);
        p.write(input);
        p.closeWriteChannel();
        if (!p.waitForFinished(60000)) p.kill();
        if (out) *out = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }

    QString planner(const QStringList& args, const QByteArray& input = {}, int* code = nullptr) {
        QString out;
        const int c = run(qEnvironmentVariable("VANTREL_PLANNER"), QStringList{"--data-dir", m_box.path("home")} + args,
                          input, &out);
        if (code) *code = c;
        return out;
    }

    QString lookup(const char* key) {
        QString out;
        run("secret-tool", {"lookup", "server", "Vantrel Planner", "user", key}, {}, &out);
        return out.trimmed();
    }

    QByteArray settingsText() const { return test::readAll(m_box.path("config") + "/Vantrel/planner.reg"); }

private slots:
    void initTestCase() {
        if (qEnvironmentVariable("VANTREL_PLANNER").isEmpty()) QSKIP("VANTREL_PLANNER names no program");
        for (const char* tool : {"dbus-daemon", "gnome-keyring-daemon", "secret-tool"})
            if (QStandardPaths::findExecutable(tool).isEmpty())
                QSKIP(qPrintable(QStringLiteral("skipped: %1 is not installed").arg(tool)));
        QDir().mkpath(m_box.path("run"));
        QDir().mkpath(m_box.path("data"));
        QFile::setPermissions(m_box.path("run"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // A bus of this test alone, with no services to start on demand: the one keyring on it
        // is the one started here, unlocked.
        QFile config(m_box.path("bus.conf"));
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write(("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\" "
                      "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n<busconfig><type>session</type>"
                      "<listen>unix:path=" + m_box.path("run") + "/bus</listen><policy context=\"default\">"
                      "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/><allow own=\"*\"/>"
                      "</policy></busconfig>\n").toUtf8());
        config.close();
        m_bus.start("dbus-daemon", {"--config-file=" + m_box.path("bus.conf"), "--nofork", "--print-address=1"});
        QVERIFY(m_bus.waitForReadyRead(10000));
        m_address = QString::fromUtf8(m_bus.readLine()).trimmed();
        m_keyring.setProcessEnvironment(env());
        m_keyring.setStandardOutputFile(m_box.path("keyring.log"));
        m_keyring.setStandardErrorFile(m_box.path("keyring.log"), QIODevice::Append);
        m_keyring.start("gnome-keyring-daemon", {"--foreground", "--unlock", "--components=secrets"});
        QVERIFY(m_keyring.waitForStarted());
        m_keyring.write("keyring-pw");
        m_keyring.closeWriteChannel();
        // The keyring answers once its collection is unlocked.
        QString out;
        QTRY_VERIFY2_WITH_TIMEOUT(run("secret-tool", {"store", "--label=probe", "probe", "1"}, "x", &out) == 0,
                                  qPrintable(out + test::readAll(m_box.path("keyring.log"))), 10000);
    }

    void cleanupTestCase() {
        m_keyring.kill();
        m_keyring.waitForFinished();
        m_bus.kill();
        m_bus.waitForFinished();
    }

    void thePasswordsMoveToTheKeyringAndAreReadBack() {
        // An earlier version's file: the mail password in it.
        int code = -1;
        planner({"--export-ics", m_box.path("plans.ics")}, {}, &code);
        QCOMPARE(code, 0);
        QByteArray text = settingsText();
        QVERIFY(text.contains("\"SMTPPass\"=\"\""));
        text.replace("\"SMTPPass\"=\"\"", "\"SMTPPass\"=\"mail-secret\"");
        QFile file(m_box.path("config") + "/Vantrel/planner.reg");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();
        const QString exported = planner({"--export-ics", m_box.path("plans.ics")}, {}, &code);
        QCOMPARE(code, 0);
        QVERIFY2(lookup("SMTPPass") == QStringLiteral("mail-secret"), qPrintable(exported + settingsText()));
        QVERIFY2(!settingsText().contains("mail-secret"), settingsText().constData());
        QVERIFY(settingsText().contains("\"SMTPPass\"=\"\"") && settingsText().contains("\"AutoStart\"=dword:")); // the rest stays

        {
            data::Database db(QStringLiteral("seed"));
            db.open(m_box.path("home"));
            db.run("INSERT INTO patient (NAME) VALUES ('Alice')").finish();
        }
        test::Radicale server(m_box.path("radicale"));
        if (server.url().isEmpty()) QSKIP(qPrintable(QStringLiteral("skipped: ") + server.why()));
        const QString account = planner({"--sync-account", server.url(), "--sync-user", "alice"}, "s3cret\n", &code);
        QVERIFY2(code == 0, qPrintable(account));
        QCOMPARE(lookup("SyncPass"), QStringLiteral("s3cret"));
        QVERIFY(!settingsText().contains("s3cret"));
        QVERIFY(settingsText().contains("\"SyncUser\"=\"alice\""));
        // The sync finds the password in the keyring alone.
        const QString synced = planner({"--sync-now"}, {}, &code);
        QVERIFY2(code == 0, qPrintable(synced));
        QCOMPARE(lookup("SMTPPass"), QStringLiteral("mail-secret"));
    }

    // A password left in the settings file, and a keyring that never answers (one that waits for
    // a person to unlock it): the program starts at once, keeps the password where it is, and
    // ends cleanly while the keyring is still being asked.
    void aKeyringThatNeverAnswersHoldsNothingUp() {
        const QString run2 = m_box.path("run2"), config2 = m_box.path("config2");
        QDir().mkpath(run2);
        QFile::setPermissions(run2, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QFile conf(m_box.path("bus2.conf"));
        QVERIFY(conf.open(QIODevice::WriteOnly));
        conf.write(
            ("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\" "
             "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n<busconfig><type>session</"
             "type>"
             "<listen>unix:path=" +
             run2 +
             "/bus</listen><policy context=\"default\">"
             "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/><allow own=\"*\"/>"
             "</policy></busconfig>\n")
                .toUtf8());
        conf.close();
        QProcess bus, silent;
        bus.start("dbus-daemon",
                  {"--config-file=" + m_box.path("bus2.conf"), "--nofork", "--print-address=1"});
        QVERIFY(bus.waitForReadyRead(10000));
        const QString address = QString::fromUtf8(bus.readLine()).trimmed();
        // The keyring's name, owned by a process that takes every request and answers none.
        silent.start("/usr/bin/python3", {"-c",
                                          "import dbus, sys, time\n"
                                          "b = dbus.bus.BusConnection(sys.argv[1])\n"
                                          "b.request_name('org.freedesktop.secrets')\n"
                                          "print('ready', flush=True)\n"
                                          "time.sleep(600)\n",
                                          address});
        if (!silent.waitForReadyRead(10000))
            QSKIP("skipped: python3-dbus cannot own a name on the test's bus");

        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert("XDG_CONFIG_HOME", config2);
        e.insert("XDG_RUNTIME_DIR", run2);
        e.insert("XDG_DATA_HOME", m_box.path("data"));
        // The settings file of an earlier version, with the calendar password in it.
        {
            QProcessEnvironment noBus = e;
            noBus.remove("DBUS_SESSION_BUS_ADDRESS");
            QProcess first;
            first.setProcessEnvironment(noBus);
            first.start(qEnvironmentVariable("VANTREL_PLANNER"),
                        {"--data-dir", m_box.path("home2"), "--export-ics", m_box.path("p2.ics")});
            QVERIFY(first.waitForFinished(60000));
        }
        const QString file = config2 + "/Vantrel/planner.reg";
        QByteArray text = test::readAll(file);
        QVERIFY(text.contains("\"SyncPass\"=\"\""));
        test::writeAll(file, text.replace("\"SyncPass\"=\"\"", "\"SyncPass\"=\"cal-secret\""));

        e.insert("DBUS_SESSION_BUS_ADDRESS", address);
        QProcess p;
        p.setProcessEnvironment(e);
        p.start(qEnvironmentVariable("VANTREL_PLANNER"), {"--data-dir", m_box.path("home2"), "startup"});
        QVERIFY(p.waitForStarted());
        // The start's last step, long before the keyring would be given up (8 s).
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(config2 + "/autostart/vantrel-planner.desktop"), 5000);
        QVERIFY(test::readAll(file).contains("cal-secret"));
        p.terminate();
        QVERIFY(p.waitForFinished(15000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
        QVERIFY(test::readAll(file).contains("cal-secret")); // nothing lost
        silent.kill();
        silent.waitForFinished();
        bus.kill();
        bus.waitForFinished();
    }
};

QTEST_MAIN(TestKeyring)
#include "test_keyring.moc"
