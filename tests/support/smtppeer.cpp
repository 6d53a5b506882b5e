/*
 * Runs the smtp_peer.py script with python3, giving it the sandbox folder and any options, and
 * reads everything back from files it writes there: the port, its certificate, one JSON file per
 * message, and the logins. The constructor waits up to 10 seconds, checking every 50 ms, for the
 * port file to hold a positive number; if none appears, port stays 0.
 */
#include "support/smtppeer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QThread>

namespace vantrel::test {

SmtpPeer::SmtpPeer(const QStringList& options) {
    const QString script = QStringLiteral(VANTREL_SOURCE_DIR "/tests/integration/smtp_peer.py");
    process.start(QStringLiteral("/usr/bin/python3"), QStringList{script, box.path()} + options);
    for (QDeadlineTimer deadline(10000); !deadline.hasExpired() && port <= 0; QThread::msleep(50))
        port = readAll(box.path(QStringLiteral("port"))).toInt();
}

SmtpPeer::~SmtpPeer() {
    // Killed outright rather than asked to stop, then waited for so the process is gone before the
    // sandbox goes.
    process.kill();
    process.waitForFinished();
}

QString SmtpPeer::certificate() const {
    const QString cert = box.path(QStringLiteral("cert.pem"));
    return QFile::exists(cert) ? cert : QString();
}

QJsonObject SmtpPeer::message(int n) const {
    return QJsonDocument::fromJson(readAll(box.path(QStringLiteral("%1.json").arg(n)))).object();
}

QByteArray SmtpPeer::data(int n) const {
    // The message's "data" field holds the message as base64; a missing message or field gives an
    // empty array.
    return QByteArray::fromBase64(message(n)[QStringLiteral("data")].toString().toLatin1());
}

int SmtpPeer::messages() const {
    // Counts the JSON files in the folder, one per message taken.
    return static_cast<int>(QDir(box.path()).entryList({QStringLiteral("*.json")}, QDir::Files).size());
}

QString SmtpPeer::logins() const {
    return QString::fromUtf8(readAll(box.path(QStringLiteral("logins"))));
}

} // namespace vantrel::test
