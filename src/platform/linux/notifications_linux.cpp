// Desktop notifications over the session bus (org.freedesktop.Notifications). Every call to the
// server is asynchronous with a time-out: a server that hangs must never hold the reminders up.
#include "platform/notifications.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QFileInfo>
#include <QVariantMap>
#include <optional>

namespace vantrel::platform {

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");

// The session's bus where the session has one: named in the environment, or the user's bus in
// the runtime folder. Never one started on demand (an X11 "autolaunch" can hold the start up and
// leave a bus behind that no desktop listens on).
QDBusConnection sessionConnection() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return QDBusConnection::sessionBus();
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus")))
        return QDBusConnection::connectToBus(QStringLiteral("unix:path=") + runtime + QStringLiteral("/bus"),
                                             QStringLiteral("vantrel-session"));
    return QDBusConnection(QStringLiteral("vantrel-no-session"));
}

class SessionNotifications : public DesktopNotifications {
    Q_OBJECT
public:
    explicit SessionNotifications(QObject* parent) : DesktopNotifications(parent), m_bus(sessionConnection()) {
        if (!m_bus.isConnected()) return;
        m_bus.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                      SLOT(onActionInvoked(uint, QString)));
        m_bus.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this,
                      SLOT(onClosed(uint, uint)));
        // Whether the server is there is the bus's to say, and it says so when that changes; a
        // new server may show other capabilities.
        auto* watcher = new QDBusServiceWatcher(kService, m_bus, QDBusServiceWatcher::WatchForOwnerChange, this);
        connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
                [this](const QString&, const QString&, const QString& owner) {
                    m_there = !owner.isEmpty();
                    m_actions.reset();
                });
    }

    bool available() override {
        if (!m_bus.isConnected()) return false;
        // The bus itself answers this, never the server: asked once, then followed by the watcher.
        if (!m_there) m_there = m_bus.interface() && m_bus.interface()->isServiceRegistered(kService).value();
        return *m_there;
    }

    bool hasActions() override { return m_actions.value_or(false); }

    void notify(const DesktopNotification& n, std::function<void(quint32)> done) override {
        if (!available()) {
            done(0);
            return;
        }
        // What the server can show is asked once, without waiting, before the first notification.
        if (!m_actions) {
            QDBusMessage ask = QDBusMessage::createMethodCall(kService, kPath, kInterface,
                                                              QStringLiteral("GetCapabilities"));
            whenAnswered(ask, [this, n, done](const QDBusMessage& reply) {
                m_actions = reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
                            reply.arguments().at(0).toStringList().contains(QStringLiteral("actions"));
                if (reply.type() != QDBusMessage::ReplyMessage) {
                    // A server that does not answer this will not answer a notification either.
                    m_actions.reset();
                    done(0);
                    return;
                }
                send(n, done);
            });
            return;
        }
        send(n, done);
    }

    void close(quint32 id) override {
        if (!id || !m_bus.isConnected()) return;
        QDBusMessage m =
            QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("CloseNotification"));
        m << uint(id);
        m_bus.send(m); // no answer awaited
    }

private:
    void send(const DesktopNotification& n, const std::function<void(quint32)>& done) {
        QStringList actions;
        if (hasActions())
            for (const auto& [key, label] : n.actions)
                actions << key << label;
        QVariantMap hints;
        hints.insert(QStringLiteral("desktop-entry"), n.desktopEntry);
        hints.insert(QStringLiteral("urgency"), QVariant::fromValue<uchar>(n.critical ? 2 : 1));
        hints.insert(QStringLiteral("resident"), true);
        QDBusMessage m = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
        m << n.appName << uint(0) << n.iconName << n.summary << n.body.toHtmlEscaped() << actions << hints
          << int(0); // no expiry
        whenAnswered(m, [done](const QDBusMessage& reply) {
            const bool ok = reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty();
            done(ok ? reply.arguments().at(0).toUInt() : 0);
        });
    }

    // The call goes out at once; `then` runs with the answer, or with the error of a time-out.
    void whenAnswered(const QDBusMessage& call, std::function<void(const QDBusMessage&)> then) {
        auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, kCallTimeoutMs), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this,
                [then = std::move(then)](QDBusPendingCallWatcher* w) {
                    w->deleteLater();
                    then(w->reply());
                });
    }

    QDBusConnection m_bus;
    std::optional<bool> m_there;
    std::optional<bool> m_actions;

private slots:
    void onActionInvoked(uint id, const QString& key) { emit actionInvoked(id, key); }
    void onClosed(uint id, uint reason) { emit closed(id, reason); }
};

} // namespace

DesktopNotifications* makeDesktopNotifications(QObject* parent) {
    return new SessionNotifications(parent);
}

} // namespace vantrel::platform

#include "notifications_linux.moc"
