#pragma once
// A calendar server as the sync speaks to it (CalDAV, RFC 4791, over WebDAV): finding the
// account's calendars (RFC 6764 and the principal's calendar-home-set), making one, listing a
// calendar's objects with their ETags, and reading, writing and removing one object. Every
// request goes through the HTTP module; an address is used only over https, or over plain http
// to this computer. A request and its outcome go to the trace (vantrel.sync), never a password.
#include "sync/httpexchange.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QUrl>
#include <atomic>
#include <functional>
#include <optional>
#include <stdexcept>

namespace vantrel {
struct Settings;
}

namespace vantrel::sync {

struct Account {
    QString url;
    QString user;
    QString password;
    int timeoutSeconds = 30; // a request the server has not answered by then fails
    const std::atomic_bool* cancelled = nullptr; // set as the program ends: every request is given up
};

// An account as it was typed: a user name or password written into the address (as in
// https://ann:secret@host/) is taken out of it into the boxes where those are empty, so that the
// address kept, shown and traced never holds a password.
Account accountFrom(const QString& url, const QString& user, const QString& password);
// The account into the settings that keep it: its address, user name and password.
void keepAccount(Settings& settings, const Account& account);

struct RemoteCalendar {
    QUrl url;
    QString name;
    bool events = true; // takes events (a calendar that names no components takes them all)
    bool tasks = true;  // takes tasks
};

// The server cannot be used for what was asked; the message says why, in words.
class SyncError : public std::runtime_error {
public:
    // Refused: the user name or password (401); TooLarge: an answer over the limit; Cancelled:
    // the program is ending.
    enum class Kind { Other, Refused, TooLarge, Cancelled };
    explicit SyncError(const QString& text, Kind kind = Kind::Other) : std::runtime_error(text.toStdString()), m_kind(kind) {}
    QString text() const { return QString::fromStdString(what()); }
    Kind kind() const { return m_kind; }

private:
    Kind m_kind;
};

class CalDav {
public:
    explicit CalDav(Account account);

    // Why the program will not use this address, or nothing: https, or plain http only to a
    // loopback address.
    static QString addressProblem(const QUrl& url);
    // Where a new object of that UID goes in the collection: a name of its own that no server
    // reads as a path (no "/", no dot segment, not too long), never the UID as it stands.
    static QUrl objectUrl(const QUrl& collection, const QString& uid);

    // The calendars and task lists of the account, found from the address as a calendar client
    // finds them. Throws SyncError: no server, the user name or password refused.
    QList<RemoteCalendar> calendars();
    // A new calendar with that name under the account's calendar home, for events and tasks or
    // (where the server keeps tasks apart) for tasks alone; its address.
    enum class Takes { EventsAndTasks, TasksAlone };
    QUrl makeCalendar(const QString& name, Takes takes = Takes::EventsAndTasks);

    // The objects of a calendar by their address, with their ETags; throws where the listing is
    // not whole, so that nothing missing from it is taken as deleted.
    QHash<QUrl, QString> listing(const QUrl& calendar);
    // What changed in a calendar since the sync token (RFC 6578): the objects changed or added,
    // with their ETags, and those removed; the new token. Nothing, where the server has no
    // sync-collection or no longer knows the token: the caller lists the calendar instead.
    struct Changes {
        QHash<QUrl, QString> changed;
        QList<QUrl> removed;
        QString token;
    };
    std::optional<Changes> changesSince(const QUrl& calendar, const QString& token);
    // The objects at these addresses of a calendar, read many at a time (calendar-multiget),
    // with their ETags; those gone meanwhile are left out. Nothing where the server has no such
    // report: the caller reads them one by one.
    struct Object {
        QString etag;
        QByteArray text;
    };
    std::optional<QHash<QUrl, Object>> objects(const QUrl& calendar, const QList<QUrl>& urls);
    // Where the requests wait for the server: a window's program runs each aside (on a worker,
    // its event loop turning meanwhile), so that no reminder waits for the network.
    using Aside = std::function<void(const std::function<void()>& work)>;
    void setAside(Aside aside) { m_aside = std::move(aside); }

    // One request, a redirect followed only to https or to the same loopback host.
    HttpResponse send(const QByteArray& method, const QUrl& url, const QByteArray& body = {},
                      const QList<QPair<QByteArray, QByteArray>>& headers = {});

private:
    QUrl home();
    QUrl principal();
    Account m_account;
    QUrl m_home;
    bool m_basicAtOnce = false; // the server asked for Basic credentials: they go at once
    Aside m_aside;
};

} // namespace vantrel::sync
