// The single-instance socket in one process: the first instance answers a later start's request,
// a caller that connects and says nothing is let go without holding up the others, and a socket
// left behind by an instance that died does not keep the next one from listening.
#include "platform/singleinstance.h"
#include "support/testsupport.h"

#include <QLockFile>
#include <QSignalSpy>
#include <QtTest>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace vantrel;

namespace {

// A raw connection to the instance's socket, as any local program could make it.
int connectRaw(const QString& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    std::memcpy(address.sun_path, native.constData(), static_cast<size_t>(native.size()));
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool closedByPeer(int fd) {
    pollfd p{fd, POLLIN, 0};
    char c;
    return ::poll(&p, 1, 0) > 0 && ::read(fd, &c, 1) == 0;
}

} // namespace

class TestInstance : public QObject {
    Q_OBJECT
private slots:
    void init() {
        m_box = std::make_unique<test::Sandbox>();
        QDir().mkpath(m_box->path("run"));
        QFile::setPermissions(m_box->path("run"), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                      QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", m_box->path("run").toLocal8Bit());
    }

    void aLaterStartIsAnsweredAndASilentCallerLetGo() {
        platform::SingleInstance first(QStringLiteral("VantrelTest"));
        QVERIFY(first.tryBecomePrimary());
        QCOMPARE(QFileInfo(first.socketPath()).permissions() & 0x0077, QFileDevice::Permissions());
        QSignalSpy shown(&first, &platform::SingleInstance::activationRequested);

        const int silent = connectRaw(first.socketPath());
        QVERIFY(silent >= 0);
        platform::SingleInstance second(QStringLiteral("VantrelTest"));
        QVERIFY(!second.tryBecomePrimary());
        const int asking = connectRaw(first.socketPath());
        QVERIFY(::write(asking, "show\n", 5) == 5);
        // The request behind the silent caller is served at once; the silent one after a while.
        QTRY_COMPARE(shown.count(), 1);
        QTRY_VERIFY(closedByPeer(asking));
        QVERIFY(!closedByPeer(silent));
        QTRY_VERIFY_WITH_TIMEOUT(closedByPeer(silent), 3000);
        QCOMPARE(shown.count(), 1);
        ::close(silent);
        ::close(asking);

        // Something else on the line is no request to show the window.
        const int other = connectRaw(first.socketPath());
        QVERIFY(::write(other, "quit\n", 5) == 5);
        QTRY_VERIFY(closedByPeer(other));
        ::close(other);
        QCOMPARE(shown.count(), 1);
    }

    // An instance that died leaves its socket file; the next one takes the lock over and listens
    // in its place, and a later start reaches it.
    void aSocketLeftByADeadInstanceIsReplaced() {
        QString path;
        {
            platform::SingleInstance probe(QStringLiteral("VantrelTest"));
            path = probe.socketPath();
        }
        const int stale = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, QFile::encodeName(path).constData(), QFile::encodeName(path).size());
        QVERIFY(::bind(stale, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0);
        ::close(stale); // bound, never listening: what a killed process leaves

        platform::SingleInstance first(QStringLiteral("VantrelTest"));
        QVERIFY(first.tryBecomePrimary());
        QSignalSpy shown(&first, &platform::SingleInstance::activationRequested);
        const int asking = connectRaw(path);
        QVERIFY(asking >= 0);
        QVERIFY(::write(asking, "show\n", 5) == 5);
        QTRY_COMPARE(shown.count(), 1);
        ::close(asking);
    }

    // A lock that names no process, left by a start killed as it made it, is stale once nobody
    // answers; a lock whose living holder does not answer is reported as such, never obeyed in
    // silence.
    void anEmptyLockIsStaleAndASilentHolderIsSaid() {
        QString lock;
        {
            platform::SingleInstance probe(QStringLiteral("VantrelTest"));
            lock = probe.lockPath();
        }
        test::writeAll(lock, "");
        {
            platform::SingleInstance first(QStringLiteral("VantrelTest"));
            QCOMPARE(platform::AlreadyRunning(first, true), platform::Running::No);
            platform::SingleInstance second(QStringLiteral("VantrelTest"));
            QCOMPARE(platform::AlreadyRunning(second, true), platform::Running::Yes);
        }
        // Held by a living process that has no socket to answer on.
        QLockFile held(lock);
        QVERIFY(held.tryLock(0));
        platform::SingleInstance third(QStringLiteral("VantrelTest"));
        QCOMPARE(platform::AlreadyRunning(third, true), platform::Running::Silent);
        held.unlock();

        // The data folder's lock, empty, is taken over too; a held one is not.
        const QString folder = m_box->path("data");
        QDir().mkpath(folder);
        test::writeAll(folder + "/vantrel-planner.lock", "");
        {
            platform::DataFolderLock mine(folder);
            QVERIFY(mine.tryLock());
            platform::DataFolderLock other(folder);
            QVERIFY(!other.tryLock());
        }
    }

    void cleanup() {
        m_box.reset();
    }

private:
    std::unique_ptr<test::Sandbox> m_box;
};

QTEST_GUILESS_MAIN(TestInstance)
#include "test_instance.moc"
