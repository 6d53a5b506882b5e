// What the sync decides without a server: which addresses it uses (a password goes only over
// https, or to this computer), and when a plan counts as changed (never for a new time stamp).
#include "sync/caldav.h"
#include "sync/foreignparts.h"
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
    // What a phone or Thunderbird wrote into one of our events survives the next version of the
    // plan: their own alarm, their marks on the event, the acknowledgement of our alarm. Their
    // alarm is not read as the plan's reminder; an event made elsewhere keeps all its alarms.
    void otherProgramsPartsAreKept() {
        const QByteArray ours = sync::markOurAlarms(
            "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:a\r\nDTSTART:20270104T080000\r\nBEGIN:VALARM\r\n"
            "ACTION:DISPLAY\r\nTRIGGER:-PT10M\r\nEND:VALARM\r\nX-VANTREL-KIND:M\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
        QVERIFY(ours.contains("BEGIN:VALARM\r\nX-VANTREL-ALARM:TRUE\r\n"));
        QByteArray theirs = ours;
        theirs.replace("TRIGGER:-PT10M\r\n", "TRIGGER:-PT10M\r\nACKNOWLEDGED:20270104T075000Z\r\n");
        theirs.replace("END:VEVENT", "X-MOZ-LASTACK:20270104T075000Z\r\nX-APPLE-TRAVEL-ADVISORY-BEHAVIOR:AUTOMATIC\r\n"
                                     "BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:-P1D\r\nDESCRIPTION:the day before\r\n "
                                     "(folded)\r\nEND:VALARM\r\nEND:VEVENT");
        const sync::ForeignSplit split = sync::splitForeign(theirs);
        QVERIFY(!split.ours.contains("TRIGGER:-P1D"));   // their alarm is no reminder of the plan
        QVERIFY(split.ours.contains("TRIGGER:-PT10M"));
        QVERIFY(split.foreign.contains("X-MOZ-LASTACK:20270104T075000Z\r\n"));
        QVERIFY(!split.foreign.contains("X-VANTREL-KIND"));

        QByteArray next = ours;
        next.replace("DTSTART:20270104T080000", "DTSTART:20270104T093000");
        const QByteArray sent = sync::withForeign(next, split.foreign);
        QVERIFY(sent.contains("DTSTART:20270104T093000"));
        QVERIFY(sent.contains("BEGIN:VALARM\r\nX-VANTREL-ALARM:TRUE\r\nACKNOWLEDGED:20270104T075000Z\r\n"));
        QVERIFY(sent.contains("X-APPLE-TRAVEL-ADVISORY-BEHAVIOR:AUTOMATIC\r\n"));
        QVERIFY(sent.contains("TRIGGER:-P1D\r\nDESCRIPTION:the day before(folded)\r\nEND:VALARM\r\nEND:VEVENT"));
        QCOMPARE(sent.count("BEGIN:VALARM"), 2);
        // Taken and sent again, nothing is doubled.
        QCOMPARE(sync::withForeign(next, sync::splitForeign(sent).foreign), sent);

        // Made on a phone: no alarm is marked, every alarm is the reminder's.
        const QByteArray phone = "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:b\r\nBEGIN:VALARM\r\nTRIGGER:-PT5M\r\n"
                                 "END:VALARM\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
        QVERIFY(sync::splitForeign(phone).ours.contains("TRIGGER:-PT5M"));
        QVERIFY(sync::splitForeign(phone).foreign.isEmpty());
    }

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
