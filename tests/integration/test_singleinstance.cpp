// Two real processes of the program: the second start must end at once and touch nothing.
#include "platform/singleinstance.h"
#include "support/testsupport.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QProcess>
#include <QRandomGenerator>
#include <QtTest>
#include <csignal>

using namespace vantrel;

namespace {

// Every file below the folder with a digest of its content and its modification time.
QMap<QString, QByteArray> snapshot(const QString& dir) {
    QMap<QString, QByteArray> out;
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        out[f] = QCryptographicHash::hash(test::readAll(f), QCryptographicHash::Sha1) +
                 QByteArray::number(QFileInfo(f).lastModified().toMSecsSinceEpoch());
    }
    return out;
}

QString program() {
    return QString::fromLocal8Bit(qgetenv("VANTREL_PLANNER"));
}

} // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT
private slots:
    void aSecondStartEndsAtOnceAndWritesNothing() {
        test::Sandbox box;
        QProcess first;
        first.start(program(), {"--data-dir", box.dataDir(), "startup"});
        QVERIFY(first.waitForStarted());
        // The auto-start entry is the last thing start-up writes.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(box.configDir() + "/autostart/vantrel-planner.desktop"),
                                 10000);
        const auto before = snapshot(box.path());

        QProcess second;
        second.start(program(), {"--data-dir", box.dataDir()});
        QVERIFY(second.waitForFinished(5000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(snapshot(box.path()), before);
        QCOMPARE(first.state(), QProcess::Running);

        first.terminate();
        QVERIFY(first.waitForFinished(5000));
    }

    // A first start killed as it made its locks leaves them empty: the next start takes them over
    // and runs, where it used to end at once in silence at every start.
    void emptyLocksLeftByAKilledStartAreTakenOver() {
        test::Sandbox box;
        QDir().mkpath(box.path("run"));
        QFile::setPermissions(box.path("run"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QDir().mkpath(box.dataDir());
        test::writeAll(box.path("run/VantrelPlanner.lock"), "");
        test::writeAll(box.dataDir() + "/vantrel-planner.lock", "");
        QProcess first;
        first.start(program(), {"--data-dir", box.dataDir(), "startup"});
        QVERIFY(first.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(box.configDir() + "/autostart/vantrel-planner.desktop"),
                                 10000);
        QCOMPARE(first.state(), QProcess::Running);
        QVERIFY(test::readAll(box.path("run/VantrelPlanner.lock"))
                    .startsWith(QByteArray::number(first.processId())));
        // And a later start still reaches it.
        QProcess second;
        second.start(program(), {"--data-dir", box.dataDir()});
        QVERIFY(second.waitForFinished(5000));
        QCOMPARE(second.exitCode(), 0);
        first.terminate();
        QVERIFY(first.waitForFinished(5000));
    }

    // First starts killed (kill -9) at moments within their first tens of milliseconds, where the
    // locks are made: the start after each one always runs, and is never stopped in silence.
    void aStartKilledEarlyNeverStopsTheNext() {
        const quint32 seed = QRandomGenerator::global()->generate();
        qInfo("seed %u", seed);
        QRandomGenerator random(seed);
        for (int round = 0; round < 12; ++round) {
            test::Sandbox box;
            QDir().mkpath(box.path("run"));
            QFile::setPermissions(box.path("run"),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            QProcess first;
            first.start(program(), {"--data-dir", box.dataDir(), "startup"});
            QVERIFY(first.waitForStarted());
            QTest::qWait(static_cast<int>(random.bounded(60)));
            if (const qint64 pid = first.processId(); pid > 0) ::kill(static_cast<pid_t>(pid), SIGKILL);
            first.waitForFinished(5000);
            QFile::remove(box.configDir() + "/autostart/vantrel-planner.desktop");
            QProcess next;
            next.start(program(), {"--data-dir", box.dataDir(), "startup"});
            QVERIFY(next.waitForStarted());
            QTRY_VERIFY2_WITH_TIMEOUT(QFile::exists(box.configDir() + "/autostart/vantrel-planner.desktop") ||
                                          next.state() == QProcess::NotRunning,
                                      qPrintable(QStringLiteral("round %1").arg(round)), 10000);
            QVERIFY2(next.state() == QProcess::Running,
                     qPrintable(QStringLiteral("round %1: the start ended: %2")
                                    .arg(round)
                                    .arg(QString::fromUtf8(next.readAllStandardError()))));
            next.terminate();
            QVERIFY(next.waitForFinished(5000));
        }
    }

    void helpAndVersionNeedNoWindow() {
        test::Sandbox box;
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("QT_QPA_PLATFORM"); // no display of any kind is needed
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        p.setProcessEnvironment(env);
        p.start(program(), {"--version"});
        QVERIFY(p.waitForFinished(5000));
        QVERIFY(p.readAllStandardOutput().startsWith("Vantrel Planner "));
        p.start(program(), {"--help"});
        QVERIFY(p.waitForFinished(5000));
        QVERIFY(p.readAllStandardOutput().contains("--data-dir"));
        p.start(program(), {"--nonsense"});
        QVERIFY(p.waitForFinished(5000));
        QCOMPARE(p.exitCode(), 2);
        QVERIFY(!QFile::exists(box.settingsFile()));
    }

    // A runtime folder that others may write is not used for the lock; a private folder in the
    // user's cache is, and the hand-over still works.
    void aForeignLockFolderIsPassedBy() {
        test::Sandbox box;
        const QString shared = box.path("shared");
        QDir().mkpath(shared);
        QFile::setPermissions(shared, QFileDevice::Permissions(0x7777)); // rwx for everyone
        test::writeAll(shared + "/VantrelPlanner.lock", "99999\nvantrel-planner\nsomeone\n");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", shared);
        env.insert("XDG_CACHE_HOME", box.path("cache"));
        QProcess first;
        first.setProcessEnvironment(env);
        first.start(program(), {"--data-dir", box.dataDir(), "startup"});
        QVERIFY(first.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(box.configDir() + "/autostart/vantrel-planner.desktop"),
                                 10000);
        QCOMPARE(first.state(), QProcess::Running);
        QVERIFY(QFile::exists(box.path("cache/vantrel/VantrelPlanner.lock")));
        QCOMPARE(QFileInfo(box.path("cache/vantrel")).permissions() & 0x0077, QFileDevice::Permissions());
        QProcess second;
        second.setProcessEnvironment(env);
        second.start(program(), {"--data-dir", box.dataDir()});
        QVERIFY(second.waitForFinished(5000));
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(first.state(), QProcess::Running);
        first.terminate();
        QVERIFY(first.waitForFinished(5000));
    }

    // The same user in two sessions (another runtime folder each) on one data folder: the second
    // start finds the folder taken, says so, and touches no table.
    void aSecondSessionOnTheSameTablesIsStopped() {
        test::Sandbox box;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        QProcess first;
        env.insert("XDG_RUNTIME_DIR", box.path("run"));
        first.setProcessEnvironment(env);
        first.start(program(), {"--data-dir", box.dataDir(), "startup"});
        QVERIFY(first.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(box.configDir() + "/autostart/vantrel-planner.desktop"),
                                 10000);
        const auto before = snapshot(box.dataDir());

        QDir().mkpath(box.path("run2"));
        QFile::setPermissions(box.path("run2"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        env.insert("XDG_RUNTIME_DIR", box.path("run2"));
        QProcess second;
        second.setProcessEnvironment(env);
        second.start(program(), {"--data-dir", box.dataDir(), "startup"});
        QVERIFY(second.waitForStarted());
        QByteArray said;
        QTRY_VERIFY_WITH_TIMEOUT((said += second.readAllStandardError()).contains("already running"), 10000);
        QVERIFY2(said.contains(QString::number(first.processId()).toUtf8()), said.constData());
        QCOMPARE(snapshot(box.dataDir()), before);
        second.kill(); // its message box waits for a person
        second.waitForFinished(5000);
        QCOMPARE(first.state(), QProcess::Running);
        first.terminate();
        QVERIFY(first.waitForFinished(5000));
    }

    // A start that cannot take the lock for any reason but a running instance says why.
    void aLockThatCannotBeTakenIsSaidNotSilent() {
        test::Sandbox box;
        test::writeAll(box.path("not-a-folder"), "x");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("XDG_RUNTIME_DIR");
        env.insert("XDG_CACHE_HOME", box.path("not-a-folder"));
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(program(), {"--data-dir", box.dataDir(), "startup"});
        QVERIFY(p.waitForStarted());
        QByteArray said;
        QTRY_VERIFY_WITH_TIMEOUT((said += p.readAllStandardError()).contains("cannot start"), 10000);
        QVERIFY2(said.contains("not-a-folder"), said.constData());
        QVERIFY(!QFile::exists(box.dataDir() + "/patient.DAT")); // nothing was opened
        p.kill();                                                // its message box waits for a person
        p.waitForFinished(5000);
    }

    // A lock left by another computer (a folder restored from a backup taken while the program
    // ran there): the start says whose computer holds the tables and since when, and asks; the
    // command line says the same and ends, touching nothing.
    void aLockOfAnotherComputerNamesItAndCanBeTakenOver() {
        test::Sandbox box;
        QDir().mkpath(box.dataDir());
        const QString lock = box.dataDir() + "/vantrel-planner.lock";
        test::writeAll(lock, "4000000\nvantrel-planner\nbackup-host\n0123456789abcdef0123456789abcdef\n\n");
        QFile::setPermissions(lock, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        const QDateTime since = QDateTime::currentDateTime().addDays(-3);
        QFile f(lock);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(since, QFileDevice::FileModificationTime));
        f.close();

        QProcess task;
        task.start(program(), {"--data-dir", box.dataDir(), "--export-ics", box.path("out.ics")});
        QVERIFY(task.waitForFinished(10000));
        QCOMPARE(task.exitCode(), 1);
        const QByteArray told = task.readAllStandardError();
        QVERIFY2(told.contains("\"backup-host\"") && told.contains("process 4000000") &&
                     told.contains(QLocale::c().toString(since, "M/d/yyyy").toUtf8()) && told.contains("take them over"),
                 told.constData());
        QVERIFY(!QFile::exists(box.path("out.ics")));
        QVERIFY(!QFile::exists(box.dataDir() + "/patient.DAT"));

        QProcess start;
        start.start(program(), {"--data-dir", box.dataDir(), "startup"});
        QVERIFY(start.waitForStarted());
        QByteArray said;
        QTRY_VERIFY_WITH_TIMEOUT((said += start.readAllStandardError()).contains("Take them over?"), 10000);
        QVERIFY2(said.contains("backup-host"), said.constData());
        QVERIFY(!QFile::exists(box.dataDir() + "/patient.DAT")); // nothing is opened before the answer
        start.kill(); // its question waits for a person
        start.waitForFinished(5000);

        // Taken over: the lock is this process's now.
        platform::DataFolderLock taken(box.dataDir());
        QVERIFY(!taken.tryLock());
        QVERIFY(taken.holderInfo().otherComputer);
        QVERIFY(taken.takeOver());
        QCOMPARE(taken.holder(), QCoreApplication::applicationPid());
        QVERIFY(!taken.holderInfo().otherComputer);
    }
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "test_singleinstance.moc"
