/*
 * Starts a Radicale calendar server through python3 for one test. The constructor first checks
 * that the radicale and caldav modules import, has Python pick a free loopback port, writes a
 * one-user htpasswd file with a plain password, and launches the server with its storage under
 * `folder`. It then polls the address until an HTTP request gets any answer, and sets the url only
 * then. Every failure returns early with the url empty and a reason in m_why. The destructor stops
 * the server.
 */
#include "support/radicale.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

namespace vantrel::test {

namespace {
const char* kPython = "/usr/bin/python3";

// A run that outlasts 30 seconds is killed; a killed or crashed run reports -1, so only a normal
// exit with code 0 counts as success.
int runPython(const QStringList& args, QString* out = nullptr) {
    QProcess p;
    p.start(QString::fromLatin1(kPython), args);
    if (!p.waitForFinished(30000)) p.kill();
    if (out) *out = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}
} // namespace

Radicale::Radicale(const QString& folder) {
    if (runPython({"-c", "import radicale, caldav"}) != 0) {
        m_why = QStringLiteral("Radicale and python3-caldav are not installed (scripts/install-deps.sh installs them)");
        return;
    }
    QString port;
    // Binding port 0 lets the system choose a free port; the script prints it and exits, and
    // Radicale is then started on that number.
    runPython({"-c", "import socket; s = socket.socket(); s.bind(('127.0.0.1', 0)); print(s.getsockname()[1])"}, &port);
    QDir().mkpath(folder);
    QFile users(QDir(folder).filePath("users"));
    if (!users.open(QIODevice::WriteOnly)) {
        m_why = QStringLiteral("no scratch folder");
        return;
    }
    users.write(QByteArray(kUser) + ':' + kPassword + '\n');
    users.close();
    m_server.start(QString::fromLatin1(kPython),
                   {"-m", "radicale", "--server-hosts", "127.0.0.1:" + port, "--storage-filesystem-folder",
                    QDir(folder).filePath("storage"), "--auth-type", "htpasswd", "--auth-htpasswd-filename",
                    users.fileName(), "--auth-htpasswd-encryption", "plain"});
    if (!m_server.waitForStarted()) {
        m_why = QStringLiteral("Radicale did not start");
        return;
    }
    const QString url = QStringLiteral("http://127.0.0.1:%1/").arg(port);
    // An HTTPError still means an HTTP answer came (such as a refusal for want of a login), so
    // only a connection failure makes the probe exit non-zero.
    const QString probe = QStringLiteral("import urllib.request\ntry:\n urllib.request.urlopen('%1')\n"
                                         "except urllib.error.HTTPError:\n pass").arg(url);
    // Probes every 100 ms for at most 15 seconds.
    for (QDeadlineTimer deadline(15000); !deadline.hasExpired(); QThread::msleep(100))
        if (runPython({"-c", probe}) == 0) {
            m_url = url;
            return;
        }
    m_why = QStringLiteral("Radicale did not answer");
}

Radicale::~Radicale() {
    // Asks the server to stop first and kills it only if it has not finished after 5 seconds.
    m_server.terminate();
    if (!m_server.waitForFinished(5000)) m_server.kill();
}

} // namespace vantrel::test
