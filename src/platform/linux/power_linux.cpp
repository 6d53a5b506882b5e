#include "platform/power.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusUnixFileDescriptor>

namespace vantrel::platform {

namespace {

const QString kService = QStringLiteral("org.freedesktop.login1");
const QString kPath = QStringLiteral("/org/freedesktop/login1");
const QString kManager = QStringLiteral("org.freedesktop.login1.Manager");

// logind on the system bus: PrepareForSleep(true) before the sleep, (false) after the resume;
// a "delay" inhibitor for "sleep" holds the sleep back until it is let go.
class LogindPower : public PowerEvents {
    Q_OBJECT
public:
    explicit LogindPower(QObject* parent) : PowerEvents(parent) {
        QDBusConnection bus = QDBusConnection::systemBus();
        if (!bus.isConnected()) return;
        m_active = bus.connect(kService, kPath, kManager, QStringLiteral("PrepareForSleep"), this,
                               SLOT(prepareForSleep(bool)));
    }

    bool active() const override { return m_active; }

    // Asked without waiting: a logind that is slow to answer never holds the program up. An
    // inhibitor that arrives after it was let go is let go at once.
    void takeInhibitor() override {
        if (!m_active || m_inhibitor.isValid() || m_asking) return;
        m_asking = true;
        m_wanted = true;
        QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kManager, QStringLiteral("Inhibit"));
        call << QStringLiteral("sleep") << QStringLiteral("Vantrel Planner")
             << QStringLiteral("Waking the computer before the next reminder") << QStringLiteral("delay");
        auto* watcher =
            new QDBusPendingCallWatcher(QDBusConnection::systemBus().asyncCall(call, kCallTimeoutMs), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
            w->deleteLater();
            m_asking = false;
            const QDBusPendingReply<QDBusUnixFileDescriptor> reply = *w;
            if (reply.isValid() && m_wanted) m_inhibitor = reply.value();
        });
    }

    void releaseInhibitor() override {
        m_wanted = false;
        m_inhibitor = QDBusUnixFileDescriptor();
    }
    bool holdsInhibitor() const override { return m_inhibitor.isValid(); }

private slots:
    void prepareForSleep(bool start) {
        if (start)
            emit goingToSleep();
        else
            emit resumed();
    }

private:
    static constexpr int kCallTimeoutMs = 2000;
    bool m_active = false;
    bool m_asking = false;
    bool m_wanted = false;
    QDBusUnixFileDescriptor m_inhibitor;
};

} // namespace

PowerEvents* makePowerEvents(QObject* parent) {
    return new LogindPower(parent);
}

} // namespace vantrel::platform

#include "power_linux.moc"
