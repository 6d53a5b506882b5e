// The HTTP module (vantrel-http): one request over libcurl, certificates checked, no redirect
// followed (the program decides where a redirect may go), an answer cut off at its limit.
#include "platform/moduleinterface.h"
#include "sync/httpexchange.h"

#include <QCoreApplication>

#include <cstring>
#include <curl/curl.h>
#include <mutex>

namespace vantrel::sync {

namespace {

struct Received {
    QByteArray* body;
    qint64 most;
    bool tooLong = false;
};

size_t takeBody(char* data, size_t size, size_t items, void* user) {
    auto* r = static_cast<Received*>(user);
    const qint64 n = static_cast<qint64>(size * items);
    if (r->body->size() + n > r->most) {
        r->tooLong = true;
        return 0; // stops the transfer
    }
    r->body->append(data, static_cast<qsizetype>(n));
    return size * items;
}

size_t takeHeader(char* data, size_t size, size_t items, void* user) {
    auto* headers = static_cast<QList<QPair<QByteArray, QByteArray>>*>(user);
    const QByteArray line = QByteArray(data, static_cast<qsizetype>(size * items)).trimmed();
    // A new status line (after a 100 Continue, say) starts the headers anew.
    if (line.startsWith("HTTP/")) headers->clear();
    const qsizetype colon = line.indexOf(':');
    if (colon > 0) headers->append({line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed()});
    return size * items;
}

struct Upload {
    const QByteArray* data;
    qsizetype at = 0;
};

size_t giveBody(char* buffer, size_t size, size_t items, void* user) {
    auto* u = static_cast<Upload*>(user);
    const qsizetype n = std::min<qsizetype>(static_cast<qsizetype>(size * items), u->data->size() - u->at);
    std::memcpy(buffer, u->data->constData() + u->at, static_cast<size_t>(n));
    u->at += n;
    return static_cast<size_t>(n);
}

// A body sent again (after the server asked for a login) starts from where curl says.
int seekBody(void* user, curl_off_t offset, int origin) {
    auto* u = static_cast<Upload*>(user);
    if (origin != SEEK_SET || offset < 0 || offset > u->data->size()) return CURL_SEEKFUNC_FAIL;
    u->at = static_cast<qsizetype>(offset);
    return CURL_SEEKFUNC_OK;
}

// Called by libcurl at least once a second: a request the program gave up ends here.
int keepGoing(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* cancelled = static_cast<const std::atomic_bool*>(user);
    return cancelled && cancelled->load() ? 1 : 0;
}

// One handle for every request, so that its connection to the server stays open from one
// request to the next (a sync makes hundreds). The sync's requests come one at a time.
std::mutex handleLock;
CURL* sharedHandle() {
    static CURL* handle = curl_easy_init();
    if (handle) curl_easy_reset(handle);
    return handle;
}

} // namespace

} // namespace vantrel::sync

VANTREL_MODULE_INTERFACE

extern "C" Q_DECL_EXPORT void vantrelHttpExchange(const vantrel::sync::HttpRequest& r, vantrel::sync::HttpResponse& out) {
    using namespace vantrel::sync;
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    out = {};
    const std::lock_guard<std::mutex> oneAtATime(handleLock);
    CURL* curl = ready ? sharedHandle() : nullptr;
    if (!curl) {
        out.error = QCoreApplication::translate("vantrel::httpcurl", "the network library cannot start");
        return;
    }
    Received received{&out.body, r.mostBytes};
    Upload upload{&r.body};
    curl_slist* headers = nullptr;
    for (const auto& [name, value] : r.headers)
        headers = curl_slist_append(headers, (name + ": " + value).constData());
    // No "Expect: 100-continue" pause before a body.
    headers = curl_slist_append(headers, "Expect:");
    curl_easy_setopt(curl, CURLOPT_URL, r.url.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, r.method.constData());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(r.timeoutSeconds));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(r.timeoutSeconds));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, takeBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &received);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, takeHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &out.headers);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, keepGoing);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, r.cancelled);
    if (!r.user.isEmpty()) {
        // Basic alone is sent with the first request; both make curl ask the server first.
        curl_easy_setopt(curl, CURLOPT_HTTPAUTH,
                         r.basicAtOnce ? CURLAUTH_BASIC : CURLAUTH_BASIC | CURLAUTH_DIGEST);
        curl_easy_setopt(curl, CURLOPT_USERNAME, r.user.constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, r.password.constData());
    }
    if (!r.body.isEmpty() || r.method == "PUT") {
        curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(curl, CURLOPT_READFUNCTION, giveBody);
        curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
        curl_easy_setopt(curl, CURLOPT_SEEKFUNCTION, seekBody);
        curl_easy_setopt(curl, CURLOPT_SEEKDATA, &upload);
        curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
        // CURLOPT_UPLOAD makes a PUT; the custom verb above names the method actually sent.
    }
    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    out.status = static_cast<int>(status);
    long offered = 0;
    curl_easy_getinfo(curl, CURLINFO_HTTPAUTH_AVAIL, &offered);
    out.basicOffered = (offered & CURLAUTH_BASIC) != 0 && (offered & CURLAUTH_DIGEST) == 0;
    if (code != CURLE_OK) out.failure = HttpResponse::Failure::Other;
    if (received.tooLong) {
        out.status = 0;
        out.failure = HttpResponse::Failure::TooLarge;
        out.error =
            QCoreApplication::translate("vantrel::httpcurl", "the server's answer is larger than %1 MB")
                .arg(r.mostBytes / (1024 * 1024));
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
        out.status = 0;
        out.error = QCoreApplication::translate("vantrel::httpcurl", "no answer within %1 seconds")
                        .arg(r.timeoutSeconds);
    } else if (code == CURLE_ABORTED_BY_CALLBACK) {
        out.status = 0;
        out.failure = HttpResponse::Failure::Cancelled;
        out.error = QCoreApplication::translate("vantrel::httpcurl", "the request was given up");
    } else if (code == CURLE_PEER_FAILED_VERIFICATION || code == CURLE_SSL_CACERT_BADFILE ||
               code == CURLE_SSL_ISSUER_ERROR || code == CURLE_SSL_PINNEDPUBKEYNOTMATCH) {
        out.status = 0;
        out.failure = HttpResponse::Failure::Untrusted;
        out.error = QString::fromUtf8(curl_easy_strerror(code));
    } else if (code != CURLE_OK) {
        out.status = 0;
        out.error = QString::fromUtf8(curl_easy_strerror(code));
    }
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, nullptr); // the list goes; the handle stays
    curl_slist_free_all(headers);
}
