#include "platform/singleinstance.h"

#include "base/errors.h"
#include "platform/qt/savefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QLockFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <memory>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace vantrel::platform {

namespace {

// A folder that only this user can reach: another user who made it first could otherwise
// hold the lock or the socket in our place.
bool isPrivateToUser(const QString& dir) {
    const QFileInfo info(dir);
    if (!info.isDir() || info.isSymLink()) return false;
    if (info.ownerId() != ::getuid()) return false;
    const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                        QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    return (info.permissions() & others) == 0;
}

// The session's runtime folder when it is the user's own and private, else a private folder
// in the user's cache location.
QString runtimeDir() {
    const QString xdg = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!xdg.isEmpty() && isPrivateToUser(xdg)) return xdg;
    const QString dir =
        QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/vantrel");
    makePrivatePath(dir);
    return dir;
}

// The address of a local socket at `path`; false when the path is too long for one.
bool socketAddress(const QString& path, sockaddr_un& address) {
    const QByteArray native = QFile::encodeName(path);
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (native.size() >= static_cast<qsizetype>(sizeof address.sun_path)) return false;
    std::memcpy(address.sun_path, native.constData(), static_cast<size_t>(native.size()));
    return true;
}

// Whether the lock file says which process holds it. A holder writes that right after making
// the file, so one still empty after a short wait was left by a start that died.
bool namesItsHolder(const QString& path) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        QLockFile probe(path);
        qint64 pid = 0;
        QString host, app;
        if (probe.getLockInfo(&pid, &host, &app) && pid > 0) return true;
        ::usleep(100 * 1000);
    }
    return false;
}

// Whether an instance listens on the socket: one that accepts a connection is running.
bool instanceAnswers(const QString& path) {
    sockaddr_un address;
    if (!socketAddress(path, address)) return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool answers = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return answers;
}

// A request is one short line; a peer that sends nothing for this long is let go.
constexpr int kRequestWaitMs = 1000;

} // namespace

SingleInstance::SingleInstance(const QString& name, QObject* parent)
    : QObject(parent), m_name(name), m_dir(runtimeDir()) {}

SingleInstance::~SingleInstance() {
    if (m_socket < 0) return;
    delete m_listener;
    ::close(m_socket);
    ::unlink(QFile::encodeName(socketPath()).constData());
}

QString SingleInstance::lockPath() const {
    return m_dir + QLatin1Char('/') + m_name + QStringLiteral(".lock");
}
QString SingleInstance::socketPath() const {
    return m_dir + QLatin1Char('/') + m_name + QStringLiteral(".sock");
}

bool SingleInstance::tryBecomePrimary() {
    // Only a folder of this user's alone is used: another user could otherwise hold the lock.
    if (!isPrivateToUser(m_dir))
        throw PlatformError(
            QStringLiteral("Vantrel Planner cannot start: the folder \"%1\" for its single-instance "
                           "lock is missing or not private to this user.")
                .arg(QDir::toNativeSeparators(m_dir)));
    // A lock left by a process that died is taken over, so a crash never blocks the next start.
    m_lock = std::make_unique<QLockFile>(lockPath());
    m_lock->setStaleLockTime(0);
    bool locked = m_lock->tryLock(0);
    // A start killed between making the lock and writing into it leaves a lock that names no
    // process, which QLockFile never calls stale. When no instance answers on the socket, nobody
    // holds it (a live holder also keeps a native lock on it, which the removal respects).
    if (!locked && m_lock->error() == QLockFile::LockFailedError && !namesItsHolder(lockPath()) &&
        !instanceAnswers(socketPath())) {
        m_lock->removeStaleLockFile();
        locked = m_lock->tryLock(0);
    }
    if (!locked) {
        const QLockFile::LockError error = m_lock->error();
        m_lock.reset();
        if (error == QLockFile::LockFailedError) return false; // another instance runs
        throw PlatformError(
            QStringLiteral("Vantrel Planner cannot start: its single-instance lock \"%1\" cannot be "
                           "taken (%2).")
                .arg(QDir::toNativeSeparators(lockPath()), error == QLockFile::PermissionError
                                                               ? QStringLiteral("no permission")
                                                               : QStringLiteral("an unknown error")));
    }
    listen();
    return true;
}

// A plain local socket, not Qt Network: that library and the Kerberos and proxy libraries it
// brings would be loaded into every start for this one connection a day. Without the socket a
// later start cannot bring the window forward, but the lock still keeps it from running.
void SingleInstance::listen() {
    sockaddr_un address;
    if (!socketAddress(socketPath(), address)) return;
    ::unlink(address.sun_path); // left by an instance that died: the lock is ours now
    m_socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (m_socket < 0) return;
    if (::bind(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::chmod(address.sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(m_socket, 8) != 0) {
        ::close(m_socket);
        m_socket = -1;
        return;
    }
    m_listener = new QSocketNotifier(m_socket, QSocketNotifier::Read, this);
    connect(m_listener, &QSocketNotifier::activated, this, &SingleInstance::onConnection);
}

// Each caller writes "show" and waits until the connection is closed. Its line is read as it
// comes, so a caller that stalls never holds up this process.
void SingleInstance::onConnection() {
    // The connection and what it has said so far, closed with the last handler that holds it.
    struct Peer {
        explicit Peer(int socket) : fd(socket) {}
        Peer(const Peer&) = delete;
        Peer& operator=(const Peer&) = delete;
        ~Peer() {
            if (fd >= 0) ::close(fd);
        }
        int fd;
        QByteArray request;
    };
    for (int fd; (fd = ::accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK)) >= 0;) {
        const auto peer = std::make_shared<Peer>(fd);
        auto* reader = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        auto* timeout = new QTimer(reader);
        const auto finish = [reader, timeout, peer] {
            timeout->stop();
            reader->setEnabled(false);
            reader->deleteLater();
            ::close(peer->fd);
            peer->fd = -1;
        };
        timeout->setSingleShot(true);
        connect(timeout, &QTimer::timeout, reader, finish);
        timeout->start(kRequestWaitMs);
        connect(reader, &QSocketNotifier::activated, this, [this, peer, finish] {
            char buffer[64];
            const ssize_t n = ::read(peer->fd, buffer, sizeof buffer);
            if (n < 0 && (errno == EAGAIN || errno == EINTR)) return;
            if (n > 0) peer->request.append(buffer, n);
            if (n > 0 && !peer->request.contains('\n') && peer->request.size() < 64) return;
            const bool show = peer->request.contains("show");
            finish();
            if (show) emit activationRequested();
        });
    }
}

bool SingleInstance::activateRunning(int timeoutMs) {
    sockaddr_un address;
    if (!socketAddress(socketPath(), address)) return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const timeval wait{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait); // bounds the connect, too
    static const char request[] = "show\n";
    const bool sent = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                      ::write(fd, request, sizeof request - 1) == static_cast<ssize_t>(sizeof request - 1);
    // The running instance closes the connection once it has read the request.
    pollfd closed{fd, POLLIN, 0};
    if (sent && ::poll(&closed, 1, timeoutMs) > 0) {
        char rest[16];
        while (::read(fd, rest, sizeof rest) > 0) {
        }
    }
    ::close(fd);
    return sent;
}

DataFolderLock::DataFolderLock(const QString& dataDir)
    : m_path(QDir(dataDir).filePath(QStringLiteral("vantrel-planner.lock"))),
      m_lock(std::make_unique<QLockFile>(m_path)) {
    m_lock->setStaleLockTime(0); // only a lock whose process has ended is stale, however old
}

DataFolderLock::~DataFolderLock() = default;

bool DataFolderLock::tryLock() {
    bool locked = m_lock->tryLock(0);
    // A lock that names no process was left by a start killed as it made it; the removal only
    // goes ahead where no process holds the file's native lock.
    if (!locked && m_lock->error() == QLockFile::LockFailedError && !namesItsHolder(m_path) &&
        m_lock->removeStaleLockFile())
        locked = m_lock->tryLock(0);
    if (locked) {
        QFile::setPermissions(m_path, kOwnerOnly);
        return true;
    }
    // Only another running program stops the start. A lock that cannot be written at all (a full
    // disk) must not keep the reminders from running: the session's own lock still holds.
    return m_lock->error() != QLockFile::LockFailedError;
}

DataFolderLock::Holder DataFolderLock::holderInfo() const {
    Holder h;
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) return h;
    // QLockFile writes the process, the program's name, the host's name and the machine's id.
    const QList<QByteArray> lines = file.read(4096).split('\n');
    h.pid = lines.value(0).trimmed().toLongLong();
    h.host = QString::fromUtf8(lines.value(2).trimmed());
    const QByteArray machine = lines.value(3).trimmed();
    h.otherComputer = !machine.isEmpty() ? machine != QSysInfo::machineUniqueId()
                                         : !h.host.isEmpty() && h.host != QSysInfo::machineHostName();
    h.since = QFileInfo(m_path).lastModified();
    return h;
}

bool DataFolderLock::takeOver() {
    m_lock->removeStaleLockFile();
    return tryLock();
}

qint64 DataFolderLock::holder() const {
    qint64 pid = 0;
    QString host, app;
    return m_lock->getLockInfo(&pid, &host, &app) ? pid : 0;
}

} // namespace vantrel::platform
