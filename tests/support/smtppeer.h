#pragma once
// A real SMTP server on loopback for a test (tests/integration/smtp_peer.py, run by Debian's
// Python with python3-aiosmtpd): its port, and each message it took.
#include "support/testsupport.h"

#include <QJsonObject>
#include <QProcess>

namespace vantrel::test {

struct SmtpPeer {
    Sandbox box;
    QProcess process;
    int port = 0;
    explicit SmtpPeer(const QStringList& options = {});
    ~SmtpPeer();
    // The certificate a peer that offers STARTTLS made for itself; empty where it offers none.
    QString certificate() const;
    // The Nth message taken (from 1): its sender, recipients and data (base64).
    QJsonObject message(int n) const;
    QByteArray data(int n) const;
    int messages() const;
    QString logins() const;
};

} // namespace vantrel::test
