#pragma once
// One HTTP request and its answer, as the HTTP module (vantrel-http, over libcurl) makes it for
// the calendar sync. The program works out everything beforehand (which URL may be used, how a
// redirect is followed), so the module needs nothing of it but these two structs; libcurl loads
// with the first sync, not at every start.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <atomic>

namespace vantrel::sync {

struct HttpRequest {
    QByteArray method; // GET, PUT, DELETE, PROPFIND, REPORT, MKCALENDAR
    QByteArray url;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    QByteArray user, password; // Basic or Digest, as the server asks
    // The server asked for Basic before: the credentials go with the first request, with no
    // round of 401 first.
    bool basicAtOnce = false;
    int timeoutSeconds = 30;
    qint64 mostBytes = 16 * 1024 * 1024; // a longer answer is cut off and failed
    // Set by the program as it ends: the request is given up within a second.
    const std::atomic_bool* cancelled = nullptr;
};

struct HttpResponse {
    int status = 0;                              // 0: no answer at all
    QList<QPair<QByteArray, QByteArray>> headers; // names in lower case
    QByteArray body;
    QString error; // why there is no answer, in words
    // Why there is no answer, where the program acts on it.
    enum class Failure { None, TooLarge, Untrusted, Cancelled, Other };
    Failure failure = Failure::None;
    bool basicOffered = false; // the server asked for Basic (and not Digest) credentials

    QByteArray header(const QByteArray& name) const {
        for (const auto& [n, v] : headers)
            if (n == name) return v;
        return {};
    }
};

// The module's entry point, by name.
constexpr const char* kHttpModule = "vantrel-http";
constexpr const char* kHttpExchangeFunction = "vantrelHttpExchange";
using HttpExchangeFunction = void (*)(const HttpRequest&, HttpResponse&);

} // namespace vantrel::sync
