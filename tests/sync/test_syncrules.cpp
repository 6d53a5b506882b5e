// What the sync decides without a server: which addresses it uses (a password goes only over
// https, or to this computer), and when a plan counts as changed (never for a new time stamp).
#include "sync/caldav.h"
#include "sync/profilesync.h"

#include <QtTest>

using namespace vantrel;

class TestSyncRules : public QObject {
    Q_OBJECT
private slots:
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
