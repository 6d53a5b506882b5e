// What the sync decides without a server: which addresses it uses (a password goes only over
// https, or to this computer), and when a plan counts as changed (never for a new time stamp).
#include "sync/caldav.h"
#include "sync/profilesync.h"

#include <QtTest>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace vantrel;

class TestSyncRules : public QObject {
    Q_OBJECT
private slots:
    // A server that takes the connection and never answers: the request ends at its time-out with
    // the reason, and the sync is not left waiting for ever.
    void aServerThatNeverAnswersTimesOut() {
        // A listening socket that nobody reads: the kernel takes the connection, no answer comes.
        const int silent = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof at;
        QVERIFY(::bind(silent, reinterpret_cast<sockaddr*>(&at), sizeof at) == 0 && ::listen(silent, 4) == 0 &&
                ::getsockname(silent, reinterpret_cast<sockaddr*>(&at), &length) == 0);
        const auto closing = qScopeGuard([silent] { ::close(silent); });
        sync::CalDav server({QStringLiteral("http://127.0.0.1:%1/").arg(ntohs(at.sin_port)), "alice", "pw", 1});
        try {
            server.calendars();
            QFAIL("a server that never answers was taken as an answer");
        } catch (const sync::SyncError& e) {
            QVERIFY2(e.text().startsWith("No calendar server answers at this address") && e.text().contains("no answer within 1 seconds"),
                     qPrintable(e.text()));
            QVERIFY(e.kind() == sync::SyncError::Kind::Other);
        }
    }

    void onlyHttpsOrThisComputer() {
        for (const char* fine : {"https://cal.example.org/", "http://127.0.0.1:5232/", "http://127.8.9.10/dav/",
                                 "http://localhost:5232/", "http://[::1]:5232/"})
            QVERIFY2(sync::CalDav::addressProblem(QUrl(QString::fromLatin1(fine))).isEmpty(), fine);
        for (const char* refused : {"http://cal.example.org/", "http://127.0.0.1.example.org/", "http://128.0.0.1/",
                                    "ftp://127.0.0.1/", "cal.example.org", "http:///nohost"})
            QVERIFY2(!sync::CalDav::addressProblem(QUrl(QString::fromLatin1(refused))).isEmpty(), refused);
        QVERIFY(sync::CalDav::addressProblem(QUrl("http://cal.example.org/")).contains("https://"));
    }

    // Every export stamps a new DTSTAMP; a plan that did not change must not be sent again, or
    // every phone would fetch every event at every sync.
    void aNewTimeStampIsNoChange() {
        const QByteArray a = "BEGIN:VEVENT\r\nUID:x\r\nDTSTAMP:20270101T000000Z\r\nDTSTART:20270101T090000Z\r\nEND:VEVENT\r\n";
        QByteArray b = a;
        b.replace("DTSTAMP:20270101T000000Z", "DTSTAMP:20270105T101010Z");
        QCOMPARE(sync::textHash(a), sync::textHash(b));
        QByteArray moved = a;
        moved.replace("T090000Z", "T093000Z");
        QVERIFY(sync::textHash(a) != sync::textHash(moved));
        // A long line folded elsewhere is the same text.
        QByteArray folded = a;
        folded.replace("UID:x", "UI\r\n D:x");
        QCOMPARE(sync::textHash(a), sync::textHash(folded));
    }
};

QTEST_GUILESS_MAIN(TestSyncRules)
#include "test_syncrules.moc"
