// Calendar files as other programs write them (tests/data/calendars), each read as the import
// reads it and set beside what it must give: one line per event, with the instants (in UTC) of
// its first occurrences, so that a time an hour off or a day moved shows. The computer is in New
// York. A file without its .expected beside it fails with the lines it gave, to be checked by eye.
#include "core/datetime.h"
#include "plans/icalendar.h"
#include "plans/occurrences.h"
#include "platform/stderrcapture.h"

#include <QDir>
#include <QFile>
#include <QTimeZone>
#include <QtTest>

using namespace vantrel;
using plans::Plan;

namespace {

const QString kFolder = QStringLiteral(VANTREL_SOURCE_DIR "/tests/data/calendars");

QString utc(double local) {
    return dt::toQDateTime(local).toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm'Z'"));
}

QString repeatOf(const Plan& p) {
    switch (p.REPTYPE) {
    case plans::Repeat::Once: return QStringLiteral("once");
    case plans::Repeat::Daily: return QStringLiteral("daily");
    case plans::Repeat::EveryNDays: return QStringLiteral("every %1 days").arg(p.repeatDays());
    case plans::Repeat::Weekly: return QStringLiteral("weekly on %1").arg(p.repeatDays());
    case plans::Repeat::Unknown: break;
    }
    return QStringLiteral("?");
}

QString reminderOf(const Plan& p) {
    if (!p.reminder || p.reminder->none()) return QStringLiteral("no reminder");
    const QString type = p.reminder->popup() && p.reminder->mail() ? QStringLiteral("window and e-mail")
                         : p.reminder->popup()                     ? QStringLiteral("window")
                                                                   : QStringLiteral("e-mail");
    return QStringLiteral("%1 %2 min before").arg(type).arg(p.reminder->NOTIFMIN);
}

QString describe(const plans::CalendarEvent& e) {
    if (!e.plan) return e.summary + QStringLiteral(" | refused: ") + e.refusal;
    const Plan& p = *e.plan;
    QStringList words{p.dose() ? QStringLiteral("dose") : QStringLiteral("appointment"), repeatOf(p),
                      dt::toQDateTime(p.STARTTIME).toString(QStringLiteral("yyyy-MM-dd HH:mm")),
                      QStringLiteral("to"), dt::toQDateTime(p.ENDTIME).toString(QStringLiteral("HH:mm"))};
    if (p.REPEND != 0) words << QStringLiteral("until") << dt::toQDateTime(p.REPEND).toString(QStringLiteral("yyyy-MM-dd"));
    words << (p.dose() ? QStringLiteral("medicine") : QStringLiteral("doctor")) << QLatin1Char('"') + p.itemName + QLatin1Char('"');
    if (!p.TITLE.isEmpty()) words << QStringLiteral("titled") << QLatin1Char('"') + p.TITLE + QLatin1Char('"');
    words << reminderOf(p);
    QStringList first;
    for (const plans::Occurrence& o : plans::occurrences(p, std::floor(p.STARTTIME), std::floor(p.STARTTIME) + 400))
        if (first.size() < 3) first << utc(o.start);
    words << QStringLiteral("at") << first.join(QStringLiteral(", "));
    return e.summary + QStringLiteral(" | ") + words.join(QLatin1Char(' '));
}

QStringList linesOf(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList out;
    for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty() && !line.startsWith(QLatin1Char('#'))) out << line;
    return out;
}

} // namespace

class TestOtherCalendars : public QObject {
    Q_OBJECT
private slots:
    void eachFileGivesWhatItMust_data() {
        QTest::addColumn<QString>("file");
        const QStringList files = QDir(kFolder).entryList({QStringLiteral("*.ics")}, QDir::Files, QDir::Name);
        QVERIFY(files.size() >= 10);
        for (const QString& f : files)
            QTest::newRow(qPrintable(f)) << f;
    }

    void eachFileGivesWhatItMust() {
        QFETCH(QString, file);
        QFile f(QDir(kFolder).filePath(file));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const plans::ParsedCalendar parsed = plans::parseCalendar(f.readAll());
        QStringList got;
        if (!parsed.problem.isEmpty()) got << QStringLiteral("problem: ") + parsed.problem;
        for (const plans::CalendarEvent& e : parsed.events)
            got << describe(e);
        const QString expectedFile = QDir(kFolder).filePath(QFileInfo(file).completeBaseName() + QStringLiteral(".expected"));
        const QStringList expected = linesOf(expectedFile);
        if (expected != got) {
            for (const QString& line : got)
                qWarning().noquote() << line;
            QCOMPARE(got.size(), expected.size());
            for (int i = 0; i < got.size(); ++i)
                QCOMPARE(got[i], expected[i]);
        }
    }

    // A zone described with thousands of rules is refused before libical reads it (reading one
    // of 20,000 took half a minute and 437 MB).
    void aZoneOfThousandsOfRulesIsRefusedEarly() {
        QByteArray ics = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//t//EN\r\nBEGIN:VTIMEZONE\r\nTZID:Many\r\n";
        for (int year = 1; year <= 2100; ++year)
            ics += QStringLiteral("BEGIN:STANDARD\r\nDTSTART:%10101T000000\r\nTZOFFSETFROM:+0100\r\nTZOFFSETTO:+0100\r\n"
                                  "END:STANDARD\r\n")
                       .arg(year + 1000)
                       .toUtf8();
        ics += "END:VTIMEZONE\r\nBEGIN:VEVENT\r\nUID:m\r\nDTSTART;TZID=Many:20270101T090000\r\nSUMMARY:x\r\n"
               "END:VEVENT\r\nEND:VCALENDAR\r\n";
        const plans::ParsedCalendar parsed = plans::parseCalendar(ics);
        QVERIFY2(parsed.problem.contains("2100 rules"), qPrintable(parsed.problem));
        QVERIFY(parsed.events.isEmpty());
    }

    // What libical says of a broken line goes to the trace, not to the terminal.
    void libicalsComplaintsStayOffStandardError() {
        const QByteArray ics = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nEND:VEVENT\r\nBEGIN:VEVENT\r\nUID:a\r\n"
                               "DTSTART:20270101T090000Z\r\nSUMMARY:Dr. Ann Berger\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
        platform::StderrCapture terminal;
        const plans::ParsedCalendar parsed = plans::parseCalendar(ics);
        const std::string written = terminal.take();
        QVERIFY2(written.find("END before BEGIN") == std::string::npos, written.c_str());
        QVERIFY(!parsed.problem.isEmpty() || !parsed.events.isEmpty()); // and it was read, as far as it goes
    }
};

QTEST_GUILESS_MAIN(TestOtherCalendars)
#include "test_othercalendars.moc"
