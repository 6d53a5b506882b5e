#pragma once
// Debian's Radicale as a calendar server for a test: started on a free loopback port with a
// scratch storage and one htpasswd user (alice, s3cret), stopped with the object.
#include <QProcess>
#include <QString>

namespace vantrel::test {

class Radicale {
public:
    explicit Radicale(const QString& folder);
    ~Radicale();
    // Empty when the server could not be started; `why` says what is missing.
    QString url() const { return m_url; }
    QString why() const { return m_why; }
    static constexpr const char* kUser = "alice";
    static constexpr const char* kPassword = "s3cret";

private:
    QProcess m_server;
    QString m_url, m_why;
};

} // namespace vantrel::test
