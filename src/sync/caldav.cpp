/*
 * Speaks CalDAV through an HTTP exchange function loaded from a module, with send as the path
 * every request takes: it adds the content type and, for the account's own origin, the
 * credentials, checks each address and follows up to four redirects. principal, home, calendars
 * and makeCalendar find and make calendars under the user's calendar home, which home caches once
 * found. listing, objects and changesSince read a calendar as addresses with ETags, as whole
 * objects, or as changes since a sync token. Every multistatus answer is flattened by multistatus
 * into addresses, 200-status properties and removals; failures come out as SyncError.
 */
#include "sync/caldav.h"

#include "base/logging.h"
#include "core/settings.h"
#include "platform/qt/module.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QRegularExpression>
#include <QUuid>
#include <QXmlStreamReader>

namespace vantrel::sync {

namespace {

// Namespaces are compared as strings; DAV elements are matched by local name together with this
// namespace.
const QByteArray kDav = "DAV:";
const QByteArray kCalDav = "urn:ietf:params:xml:ns:caldav";

// One <response> of a multistatus answer: its address, and each property found (status 200)
// with the addresses it holds (<href> inside), the names of its child elements and its text.
struct Found {
    QString href;
    struct Prop {
        QStringList hrefs;
        QStringList children;
        QString text;
    };
    // Keyed by the property's local name only, whatever its namespace; a name kept from two
    // propstats holds the later one.
    QHash<QString, Prop> props;
    bool gone = false; // the response itself says 404: removed (a sync-collection answer)
};

// A multistatus answer; `token` gets its sync-token where it has one.
QList<Found> multistatus(const QByteArray& body, QString* token = nullptr) {
    QList<Found> out;
    QXmlStreamReader xml(body);
    Found current;
    bool inResponse = false, inPropstat = false, okStat = true;
    QList<QPair<QString, Found::Prop>> pending; // the props of one propstat, kept when it is 200
    // The local name of the property being read, empty between properties; it keeps a response's
    // own href and status apart from those inside a property.
    QString prop;
    // depth counts the open elements; propDepth is the depth of the open prop element, zero when
    // none, so its direct children are the properties.
    int depth = 0, propDepth = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            ++depth;
            const QString name = xml.name().toString();
            const bool dav = xml.namespaceUri() == QLatin1String(kDav);
            if (dav && name == QLatin1String("response")) {
                inResponse = true;
                current = Found();
            } else if (inResponse && dav && name == QLatin1String("propstat")) {
                pending.clear();
                // okStat starts over as true at each propstat, so one without a status element
                // keeps its properties.
                okStat = true;
                inPropstat = true;
            } else if (!inResponse && dav && name == QLatin1String("sync-token")) {
                // readElementText consumes the end tag, so no end event comes for this element and
                // depth is taken back by hand; the same holds for each --depth below.
                const QString t = xml.readElementText().trimmed();
                if (token) *token = t;
                --depth;
            } else if (inResponse && dav && name == QLatin1String("href") && prop.isEmpty()) {
                current.href = xml.readElementText().trimmed();
                --depth;
            } else if (inResponse && dav && name == QLatin1String("status") && prop.isEmpty()) {
                const QString status = xml.readElementText();
                // Inside a propstat the status decides whether its properties are kept; on the
                // response itself it marks a removal, as "HTTP/1.1 404 Not Found" sets gone.
                if (inPropstat)
                    okStat = status.contains(QLatin1String(" 200"));
                else
                    current.gone = status.contains(QLatin1String(" 404"));
                --depth;
            } else if (inResponse && dav && name == QLatin1String("prop")) {
                propDepth = depth;
            } else if (inResponse && propDepth && depth == propDepth + 1) {
                prop = name;
                pending.append({prop, {}});
            } else if (!prop.isEmpty() && dav && name == QLatin1String("href")) {
                pending.last().second.hrefs << xml.readElementText().trimmed();
                --depth;
            } else if (!prop.isEmpty()) {
                pending.last().second.children << name;
                // <c:comp name="VEVENT"/>: the component a calendar takes, as "comp:VEVENT".
                const QStringView named = xml.attributes().value(QLatin1String("name"));
                if (!named.isEmpty()) pending.last().second.children << name + QLatin1Char(':') + named.toString();
            }
        } else if (xml.isCharacters() && !prop.isEmpty() && !pending.isEmpty()) {
            pending.last().second.text += xml.text();
        } else if (xml.isEndElement()) {
            const QString name = xml.name().toString();
            const bool dav = xml.namespaceUri() == QLatin1String(kDav);
            // Closing the property element itself ends the property.
            if (!prop.isEmpty() && depth == propDepth + 1) prop.clear();
            if (dav && name == QLatin1String("prop")) propDepth = 0;
            if (dav && name == QLatin1String("propstat")) {
                inPropstat = false;
                // Properties of a propstat whose status lacks " 200", such as a 404 for a property
                // the server does not have, are dropped.
                if (okStat)
                    for (const auto& [n, p] : pending)
                        current.props.insert(n, p);
            }
            if (dav && name == QLatin1String("response")) {
                // A response is appended even when none of its properties was kept.
                out.append(current);
                inResponse = false;
            }
            --depth;
        }
    }
    // A malformed or cut-off body throws instead of returning the responses read so far.
    if (xml.hasError())
        throw SyncError(
            QCoreApplication::translate("vantrel::caldav", "The server's answer is no WebDAV answer (%1).")
                .arg(xml.errorString()));
    return out;
}

// The property elements passed in must use the d: and c: prefixes declared here.
QByteArray propfind(const QByteArray& props) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<d:propfind xmlns:d=\"DAV:\" "
           "xmlns:c=\"urn:ietf:params:xml:ns:caldav\"><d:prop>" + props + "</d:prop></d:propfind>";
}

bool loopback(const QUrl& url) {
    const QString host = url.host();
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
    if (host == QLatin1String("::1")) return true;
    // 127.0.0.0/8, written as four numbers.
    const QStringList parts = host.split(QLatin1Char('.'));
    if (parts.size() != 4 || parts.first() != QLatin1String("127")) return false;
    return std::all_of(parts.begin(), parts.end(), [](const QString& p) {
        bool ok = false;
        const int v = p.toInt(&ok);
        return ok && v >= 0 && v <= 255;
    });
}

// What the trace may say of an address: no user name or password.
QString shown(const QUrl& url) {
    return url.adjusted(QUrl::RemoveUserInfo).toString();
}

} // namespace

CalDav::CalDav(Account account) : m_account(std::move(account)) {
    // Only url, user and password are replaced, so the account's other fields, such as the timeout
    // and cancel flag send uses, stay as given.
    const Account typed = accountFrom(m_account.url, m_account.user, m_account.password);
    m_account.url = typed.url;
    m_account.user = typed.user;
    m_account.password = typed.password;
}

Account accountFrom(const QString& url, const QString& user, const QString& password) {
    Account a{url.trimmed(), user, password};
    QUrl given(a.url);
    // An address without user info, or one QUrl rejects, comes back only trimmed.
    if (!given.isValid() || given.userInfo().isEmpty()) return a;
    if (a.user.isEmpty()) a.user = given.userName(QUrl::FullyDecoded);
    if (a.password.isEmpty()) a.password = given.password(QUrl::FullyDecoded);
    a.url = given.adjusted(QUrl::RemoveUserInfo).toString();
    return a;
}

// The password goes into the settings too; Context::saveSettings decides whether it lands in the
// file or the keyring.
void keepAccount(Settings& settings, const Account& account) {
    settings.SyncURL = account.url;
    settings.SyncUser = account.user;
    settings.SyncPass = account.password;
}

// Resolution replaces the last path segment of collection, so its address needs the trailing "/"
// that makeCalendar gives it; percent-encoding turns "@" and "+" into escapes.
QUrl CalDav::objectUrl(const QUrl& collection, const QString& uid) {
    // Up to 120 characters, starting with a letter or digit.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9@_.+-]{0,119}$"));
    // Any other uid (too long, other characters, or holding "..") becomes the first 40 hex digits
    // of its SHA-256, so the same uid always gives the same name.
    const bool safe = plain.match(uid).hasMatch() && !uid.contains(QLatin1String(".."));
    const QString name =
        safe ? uid
             : QString::fromLatin1(
                   QCryptographicHash::hash(uid.toUtf8(), QCryptographicHash::Sha256).toHex().left(40));
    // Encoded as the names sent before were ("@" as "%40"), so that the address kept for an
    // object is the one the server lists.
    return collection.resolved(
        QUrl(QString::fromLatin1(QUrl::toPercentEncoding(name)) + QStringLiteral(".ics")));
}

// Empty when the address may be used: https anywhere, http only to this computer; an address with
// no host and any other scheme each get their own message.
QString CalDav::addressProblem(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty())
        return QCoreApplication::translate("vantrel::caldav", "\"%1\" is no server address.")
            .arg(url.toString());
    if (url.scheme() == QLatin1String("https")) return QString();
    if (url.scheme() == QLatin1String("http") && loopback(url)) return QString();
    if (url.scheme() == QLatin1String("http"))
        return QCoreApplication::translate(
            "vantrel::caldav",
            "The address must begin with https://: a password is never sent unencrypted to "
            "another computer.");
    return QCoreApplication::translate("vantrel::caldav", "\"%1\" is no https address.").arg(url.toString());
}

HttpResponse CalDav::send(const QByteArray& method, const QUrl& first, const QByteArray& body,
                          const QList<QPair<QByteArray, QByteArray>>& headers) {
    QString why;
    // The function is looked up on every send; why receives the reason when it cannot be found.
    const auto exchange =
        reinterpret_cast<HttpExchangeFunction>(platform::moduleFunction(QString::fromLatin1(kHttpModule), kHttpExchangeFunction, &why));
    if (!exchange)
        throw SyncError(
            QCoreApplication::translate("vantrel::caldav", "The calendar server cannot be reached: %1.")
                .arg(why));
    // An upload without a body would empty the object on the server.
    if (method == "PUT" && body.isEmpty())
        throw SyncError(
            QCoreApplication::translate("vantrel::caldav", "Nothing was sent to %1: the object was empty.")
                .arg(shown(first)));
    // The user name and password go only to the server they were given for: a redirect to
    // another host, port or scheme is followed without them.
    const QUrl account(m_account.url);
    const auto sameOrigin = [&account](const QUrl& u) {
        return u.scheme() == account.scheme() && u.host().compare(account.host(), Qt::CaseInsensitive) == 0 &&
               u.port(u.scheme() == QLatin1String("https") ? 443 : 80) ==
                   account.port(account.scheme() == QLatin1String("https") ? 443 : 80);
    };
    QUrl url = first;
    // Each hop sends one request, so at most five go out: four redirects are followed and a fifth
    // ends in the error below.
    for (int hop = 0; hop < 5; ++hop) {
        // Checked on every hop, so each redirect target must pass addressProblem as well.
        if (const QString problem = addressProblem(url); !problem.isEmpty()) throw SyncError(problem);
        HttpRequest r;
        r.method = method;
        // User info never travels in the address; credentials go only through user and password.
        r.url = url.adjusted(QUrl::RemoveUserInfo).toEncoded();
        r.headers = headers;
        // The XML type is added only when the caller named no Content-Type.
        if (!body.isEmpty()) {
            bool typed = false;
            for (const auto& h : headers)
                typed = typed || h.first.compare("Content-Type", Qt::CaseInsensitive) == 0;
            if (!typed) r.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/xml; charset=utf-8")));
        }
        r.body = body;
        if (sameOrigin(url)) {
            r.user = m_account.user.toUtf8();
            r.password = m_account.password.toUtf8();
            r.basicAtOnce = m_basicAtOnce;
        }
        r.timeoutSeconds = m_account.timeoutSeconds;
        r.cancelled = m_account.cancelled;
        HttpResponse answer;
        // Checked before each hop, so a stop asked for between redirects sends nothing more.
        if (m_account.cancelled && m_account.cancelled->load())
            throw SyncError(QCoreApplication::translate("vantrel::caldav", "The sync was stopped."),
                            SyncError::Kind::Cancelled);
        // The work captures r and answer by reference, so m_aside must run it to the end before it
        // returns.
        if (m_aside)
            m_aside([&] { exchange(r, answer); });
        else
            exchange(r, answer);
        qCDebug(lcSync).noquote() << method << shown(url) << "->" << answer.status << answer.error;
        // Once a same-origin answer offers Basic, later requests to it send the credentials at
        // once.
        if (answer.basicOffered && sameOrigin(url)) m_basicAtOnce = true;
        // Failures the exchange reports itself end the sync with their own kind; the rest fall
        // through to the status checks.
        switch (answer.failure) {
        case HttpResponse::Failure::Cancelled:
            throw SyncError(QCoreApplication::translate("vantrel::caldav", "The sync was stopped."),
                            SyncError::Kind::Cancelled);
        case HttpResponse::Failure::TooLarge:
            throw SyncError(QCoreApplication::translate("vantrel::caldav",
                                                        "The server's answer from %1 is too large (%2).")
                                .arg(shown(url), answer.error),
                            SyncError::Kind::TooLarge);
        case HttpResponse::Failure::Untrusted:
            throw SyncError(
                QCoreApplication::translate("vantrel::caldav",
                                            "The certificate of %1 is not trusted on this computer (%2). "
                                            "Nothing was sent to it.")
                    .arg(url.host(), answer.error));
        default:
            break;
        }
        // Status 0 means no HTTP answer came at all; error says why.
        if (answer.status == 0)
            throw SyncError(QCoreApplication::translate("vantrel::caldav",
                                                        "No calendar server answers at this address (%1).")
                                .arg(answer.error));
        // Other error statuses are returned for the caller to judge; only 401 is turned into an
        // error here.
        if (answer.status == 401)
            throw SyncError(QCoreApplication::translate("vantrel::caldav",
                                                        "The server refused the user name or password."),
                            SyncError::Kind::Refused);
        const bool redirect = answer.status == 301 || answer.status == 302 || answer.status == 303 ||
                              answer.status == 307 || answer.status == 308;
        if (!redirect) return answer;
        // A relative Location is taken against the address just asked; a missing one resolves to
        // that same address, which then repeats until the hop limit.
        const QUrl next = url.resolved(QUrl(QString::fromUtf8(answer.header("location"))));
        // A redirect goes on only to https, or to the same computer it came from over http.
        const bool safe = next.scheme() == QLatin1String("https") ||
                          (next.scheme() == QLatin1String("http") && loopback(url) && next.host() == url.host());
        if (!safe)
            throw SyncError(QCoreApplication::translate(
                                "vantrel::caldav", "The server sent the request on to %1, which is not used.")
                                .arg(shown(next)));
        url = next;
    }
    throw SyncError(
        QCoreApplication::translate("vantrel::caldav", "The server sends its requests round in circles."));
}

// Asks the given address, then /.well-known/caldav on its host; a non-207 answer moves on to the
// next, but an error send throws, such as a 401, ends the search at once.
QUrl CalDav::principal() {
    const QByteArray body = propfind("<d:current-user-principal/>");
    const QList<QPair<QByteArray, QByteArray>> depth0{{"Depth", "0"}};
    const QUrl given(m_account.url);
    for (const QUrl& at : {given, given.resolved(QUrl(QStringLiteral("/.well-known/caldav")))}) {
        const HttpResponse r = send("PROPFIND", at, body, depth0);
        if (r.status != 207) continue;
        // The first response naming a principal wins; its href is resolved against the address
        // asked, not one a redirect led to.
        for (const Found& f : multistatus(r.body))
            if (const auto p = f.props.value(QStringLiteral("current-user-principal")); !p.hrefs.isEmpty())
                return at.resolved(QUrl(p.hrefs.first()));
    }
    throw SyncError(
        QCoreApplication::translate("vantrel::caldav", "No calendar server answers at this address."));
}

QUrl CalDav::home() {
    // Only a found home is cached; after a failure the next call asks again.
    if (m_home.isValid()) return m_home;
    const QUrl who = principal();
    const HttpResponse r = send("PROPFIND", who, propfind("<c:calendar-home-set/>"), {{"Depth", "0"}});
    if (r.status == 207)
        for (const Found& f : multistatus(r.body))
            if (const auto p = f.props.value(QStringLiteral("calendar-home-set")); !p.hrefs.isEmpty())
                return m_home = who.resolved(QUrl(p.hrefs.first()));
    throw SyncError(QCoreApplication::translate("vantrel::caldav",
                                                "The server names no place for this user's calendars."));
}

QList<RemoteCalendar> CalDav::calendars() {
    const QUrl at = home();
    const HttpResponse r = send("PROPFIND", at,
                                propfind("<d:resourcetype/><d:displayname/><c:supported-calendar-component-set/>"),
                                {{"Depth", "1"}});
    if (r.status != 207)
        throw SyncError(
            QCoreApplication::translate("vantrel::caldav", "The server does not list the calendars (%1).")
                .arg(r.status));
    QList<RemoteCalendar> out;
    for (const Found& f : multistatus(r.body)) {
        // Only responses whose resourcetype holds a calendar element count.
        if (!f.props.value(QStringLiteral("resourcetype")).children.contains(QLatin1String("calendar"))) continue;
        // A calendar that says which components it takes takes those; one that says nothing
        // takes them all.
        const QStringList components = f.props.value(QStringLiteral("supported-calendar-component-set")).children;
        // For a set holding only a VTODO comp, children are "comp" and "comp:VTODO": events false,
        // tasks true.
        const bool named = components.contains(QLatin1String("comp"));
        // Each calendar's href is resolved against the home.
        out.append({at.resolved(QUrl(f.href)), f.props.value(QStringLiteral("displayname")).text.trimmed(),
                    !named || components.contains(QLatin1String("comp:VEVENT")),
                    !named || components.contains(QLatin1String("comp:VTODO"))});
    }
    return out;
}

QUrl CalDav::makeCalendar(const QString& name, Takes takes) {
    // A fresh UUID names the calendar, with the trailing "/" that objectUrl's resolution needs.
    const QUrl at = home().resolved(QUrl(QUuid::createUuid().toString(QUuid::WithoutBraces) + QLatin1Char('/')));
    // Escaped so that a name holding < or & keeps the body valid XML.
    QString escaped = name.toHtmlEscaped();
    // Tasks are always allowed; events only with EventsAndTasks.
    const QByteArray body = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<c:mkcalendar xmlns:d=\"DAV:\" "
                            "xmlns:c=\"urn:ietf:params:xml:ns:caldav\"><d:set><d:prop><d:displayname>" +
                            escaped.toUtf8() +
                            "</d:displayname><c:supported-calendar-component-set>" +
                            (takes == Takes::EventsAndTasks ? "<c:comp name=\"VEVENT\"/>" : "") +
                            "<c:comp name=\"VTODO\"/></c:supported-calendar-component-set></d:prop></d:set></c:mkcalendar>";
    const HttpResponse r = send("MKCALENDAR", at, body);
    // Only 201 Created counts; any other status is an error naming it.
    if (r.status != 201)
        throw SyncError(QCoreApplication::translate("vantrel::caldav",
                                                    "The server would not make the calendar \"%1\" (%2).")
                            .arg(name)
                            .arg(r.status));
    return at;
}

QHash<QUrl, QString> CalDav::listing(const QUrl& calendar) {
    const HttpResponse r = send("PROPFIND", calendar, propfind("<d:getetag/><d:resourcetype/>"), {{"Depth", "1"}});
    if (r.status == 404)
        throw SyncError(
            QCoreApplication::translate(
                "vantrel::caldav",
                "The calendar %1 is no longer on the server. Choose OK in Options, Household "
                "Sync (or run --sync-account again) to make it again; the plans here are all kept.")
                .arg(shown(calendar)));
    if (r.status != 207)
        throw SyncError(
            QCoreApplication::translate("vantrel::caldav", "The server did not list the calendar (%1).")
                .arg(r.status));
    QHash<QUrl, QString> out;
    for (const Found& f : multistatus(r.body)) {
        const QUrl url = calendar.resolved(QUrl(f.href));
        // The calendar's own entry and any sub-collection are skipped, by path and by
        // resourcetype.
        if (url.path() == calendar.path() || f.props.value(QStringLiteral("resourcetype")).children.contains(QLatin1String("collection")))
            continue;
        // An ETag that is missing, or came only in a propstat that was not 200, makes the whole
        // listing fail.
        if (!f.props.contains(QStringLiteral("getetag")))
            throw SyncError(
                QCoreApplication::translate("vantrel::caldav", "The server listed %1 without its ETag.")
                    .arg(f.href));
        // Each object's full address maps to its trimmed ETag, quotes kept as the server sent
        // them.
        out.insert(url, f.props.value(QStringLiteral("getetag")).text.trimmed());
    }
    return out;
}

std::optional<QHash<QUrl, CalDav::Object>> CalDav::objects(const QUrl& calendar, const QList<QUrl>& urls) {
    QByteArray body = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<c:calendar-multiget xmlns:d=\"DAV:\" "
                      "xmlns:c=\"urn:ietf:params:xml:ns:caldav\"><d:prop><d:getetag/><c:calendar-data/></d:prop>";
    // Each href is the encoded path, escaped for XML; an empty list still sends the report.
    for (const QUrl& url : urls)
        body += "<d:href>" + url.path(QUrl::FullyEncoded).toHtmlEscaped().toUtf8() + "</d:href>";
    body += "</c:calendar-multiget>";
    const HttpResponse r = send("REPORT", calendar, body, {{"Depth", "1"}});
    // A refused report is answered with nullopt, not an error.
    if (r.status != 207) return std::nullopt;
    // The answer names each object as the server spells its address: matched to the address
    // asked for by the path, decoded.
    QHash<QString, QUrl> asked;
    for (const QUrl& url : urls)
        asked.insert(url.path(QUrl::FullyDecoded), url);
    QHash<QUrl, Object> out;
    for (const Found& f : multistatus(r.body)) {
        const QString path = calendar.resolved(QUrl(f.href)).path(QUrl::FullyDecoded);
        // Removed objects, addresses not asked for and entries without calendar data are left out,
        // so an object missing from the answer is absent from the result, which is keyed by the
        // address as asked.
        if (f.gone || !asked.contains(path) || !f.props.contains(QStringLiteral("calendar-data"))) continue;
        // The ETag is empty when the server sent none.
        out.insert(asked.value(path), {f.props.value(QStringLiteral("getetag")).text.trimmed(),
                                       f.props.value(QStringLiteral("calendar-data")).text.toUtf8()});
    }
    return out;
}

std::optional<CalDav::Changes> CalDav::changesSince(const QUrl& calendar, const QString& token) {
    // The token is sent XML-escaped; sync-level 1 asks only for the calendar's direct members.
    const QByteArray body = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<d:sync-collection xmlns:d=\"DAV:\"><d:sync-token>" +
                            token.toHtmlEscaped().toUtf8() +
                            "</d:sync-token><d:sync-level>1</d:sync-level><d:prop><d:getetag/></d:prop></d:sync-collection>";
    const HttpResponse r = send("REPORT", calendar, body, {{"Depth", "1"}});
    // 403 or 409 with valid-sync-token: the server forgot the token; 400, 405, 501: no such report.
    if (r.status != 207) return std::nullopt;
    Changes c;
    // multistatus fills c.token from the top-level sync-token.
    for (const Found& f : multistatus(r.body, &c.token)) {
        const QUrl url = calendar.resolved(QUrl(f.href));
        if (url.path() == calendar.path()) continue;
        // A 404 response is a removal; every other entry must carry its ETag.
        if (f.gone)
            c.removed << url;
        else if (f.props.contains(QStringLiteral("getetag")))
            c.changed.insert(url, f.props.value(QStringLiteral("getetag")).text.trimmed());
        else
            return std::nullopt; // an answer not whole: the listing decides
    }
    // An answer without a new token counts as refused too.
    if (c.token.isEmpty()) return std::nullopt;
    return c;
}

} // namespace vantrel::sync
