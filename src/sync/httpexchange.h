#pragma once
// One HTTP request and its answer, as the HTTP module (vantrel-http, over libcurl) makes it for
// the calendar sync. The program works out everything beforehand (which URL may be used, how a
// redirect is followed), so the module needs nothing of it but these two structs; libcurl loads
// with the first sync, not at every start.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace vantrel::sync {

struct HttpRequest {
    QByteArray method; // GET, PUT, DELETE, PROPFIND, REPORT, MKCALENDAR
    QByteArray url;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    QByteArray user, password; // Basic or Digest, as the server asks
    int timeoutSeconds = 30;
    qint64 mostBytes = 16 * 1024 * 1024; // a longer answer is cut off and failed
};

struct HttpResponse {
    int status = 0;                              // 0: no answer at all
    QList<QPair<QByteArray, QByteArray>> headers; // names in lower case
    QByteArray body;
    QString error; // why there is no answer, in words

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
