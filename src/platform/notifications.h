#pragma once
// Desktop notifications: the notification server of the user's session, where there is one.
#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <utility>

namespace vantrel::platform {

struct DesktopNotification {
    QString appName;
    QString iconName;     // a name of the icon theme
    QString desktopEntry; // the desktop file's name, without ".desktop"
    QString summary;
    QString body;         // plain text; escaped for a server that reads markup
    bool critical = false;
    QList<std::pair<QString, QString>> actions; // key and label, offered where the server has actions
};

class DesktopNotifications : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Whether a notification server is there now. Asks nobody: the answer is kept up to date.
    virtual bool available() = 0;
    // Whether the server is known to show actions on its notifications.
    virtual bool hasActions() = 0;
    // Sends the notification, with no expiry, and returns at once: a server that is slow to
    // answer, or never does, holds nothing up. `done` gets the server's id, or 0 when it was not
    // shown (no server, an error, or no answer within kCallTimeoutMs); it is never called once
    // this object is gone.
    virtual void notify(const DesktopNotification& n, std::function<void(quint32)> done) = 0;
    virtual void close(quint32 id) = 0;

    // How long a call to the server may take before it counts as failed.
    static constexpr int kCallTimeoutMs = 2000;

    // Why the server closed one: it expired, the person dismissed it, it was closed by a call.
    enum Reason : quint32 { Expired = 1, Dismissed = 2, ClosedByCall = 3, Undefined = 4 };

signals:
    void actionInvoked(quint32 id, const QString& key);
    void closed(quint32 id, quint32 reason);
};

// The session's notifications; where the system has no notification server, one that is never
// available.
DesktopNotifications* makeDesktopNotifications(QObject* parent);

} // namespace vantrel::platform
