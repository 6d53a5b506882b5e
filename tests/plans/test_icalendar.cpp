// Plans to iCalendar and back. The exported file is expanded by libical's own recurrence walk,
// which knows nothing of our engine, over a year with both changes of daylight-saving time: it
// must give exactly the occurrences the calendar shows. Our own export read into an empty store
// gives the same plans; events that map to no repeat kind are refused one by one with their
// reason; files that are no calendar write nothing.
#include "core/datetime.h"
#include "plans/calendarimport.h"
#include "plans/household.h"
#include "plans/icalendar.h"
#include "plans/occurrences.h"
#include "plans/planstore.h"
#include "plans/recipients.h"
#include "support/plans.h"
#include "base/errors.h"
#include "support/testsupport.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTimeZone>
#include <QSqlQuery>
#include <QtTest>

extern "C" {
#include <libical/ical.h>
}

using namespace vantrel;
using plans::Plan;

namespace {

// Set before main(), as constants of a file are: the date helpers must already work then.
const double kYearStart = dt::encode(2026, 1, 1);
const double kYearEnd = dt::encode(2027, 1, 1);

QString localZone() {
    return QString::fromUtf8(QTimeZone::systemTimeZoneId());
}

// A store in its own folder with one profile, "Alice".
struct Store {
    explicit Store(const QString& name) : db(name) {
        db.open(box.dataDir());
        db.run(QStringLiteral("INSERT INTO patient (NAME) VALUES ('Alice')")).finish();
    }
    test::Sandbox box;
    data::Database db;
};

Plan plan(const QString& type, double start, const QString& repeat, QVariant days = {}, double end = 0) {
    Plan p;
    p.PATIENTREF = 1;
    p.APPTTYPE = plans::fromLetter<plans::Kind>(type);
    p.STARTTIME = start;
    p.ENDTIME = start + (type == QLatin1String("M") ? 15 : 60) * dt::kMinute;
    p.REPTYPE = plans::fromLetter<plans::Repeat>(repeat);
    p.REPDAYS = days;
    p.REPEND = end;
    return p;
}

// A time of day away from 02:00-03:00, which a change of daylight-saving time skips or repeats.
int randomMinuteOfDay(QRandomGenerator& g) {
    int m = 0;
    do
        m = g.bounded(1440);
    while (m >= 120 && m < 180);
    return m;
}

Plan randomPlan(QRandomGenerator& g) {
    static const char* kinds[] = {"N", "D", "X", "W"};
    const QString kind = QString::fromLatin1(kinds[g.bounded(4)]);
    const double start = kYearStart - 20 + g.bounded(380) + randomMinuteOfDay(g) * dt::kMinute;
    QVariant days;
    if (kind == QLatin1String("X")) days = 2 + g.bounded(9);
    if (kind == QLatin1String("W")) {
        QString digits;
        for (int d = 1; d <= 7; ++d)
            if (g.bounded(2)) digits += QChar(u'0' + d);
        days = (digits.isEmpty() ? QStringLiteral("4") : digits).toInt();
    }
    const double end = kind != QLatin1String("N") && g.bounded(2) ? std::floor(start) + g.bounded(400) : 0;
    return plan(g.bounded(2) ? QStringLiteral("M") : QStringLiteral("D"), dt::roundToSecond(start), kind, days, end);
}

double localOf(time_t t) {
    return dt::roundToSecond(dt::fromQDateTime(QDateTime::fromSecsSinceEpoch(static_cast<qint64>(t))));
}

void collect(icalcomponent*, struct icaltime_span* span, void* data) {
    static_cast<QList<double>*>(data)->append(localOf(span->start));
}

// Each event's occurrence starts in [from, to) as libical walks its rule, by UID.
QMap<QString, QList<double>> expandWithLibical(const QByteArray& ics, double from, double to) {
    QMap<QString, QList<double>> out;
    icalcomponent* cal = icalparser_parse_string(ics.constData());
    const auto utc = [](double v) {
        return icaltime_from_timet_with_zone(static_cast<time_t>(dt::toQDateTime(v).toSecsSinceEpoch()), 0,
                                             icaltimezone_get_utc_timezone());
    };
    for (icalcomponent* e = icalcomponent_get_first_component(cal, ICAL_VEVENT_COMPONENT); e;
         e = icalcomponent_get_next_component(cal, ICAL_VEVENT_COMPONENT)) {
        QList<double>& starts = out[QString::fromUtf8(icalcomponent_get_uid(e))];
        icalcomponent_foreach_recurrence(e, utc(from), utc(to), collect, &starts);
        // libical hands over occurrences that overlap the span; only those starting in it count.
        starts.erase(std::remove_if(starts.begin(), starts.end(), [&](double s) { return s < from || s >= to; }),
                     starts.end());
        std::sort(starts.begin(), starts.end());
    }
    icalcomponent_free(cal);
    return out;
}

QString uidOf(const Plan& p) {
    return p.UID.isEmpty() ? QStringLiteral("vantrel-plan-%1@vantrel-planner").arg(p.APPTID) : p.UID;
}

QList<double> startsOf(const Plan& p, double from, double to) {
    QList<double> out;
    for (const auto& o : plans::occurrences(p, from, to))
        out << o.start;
    return out;
}

const char* kHeader =
    "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\n"
    "BEGIN:VTIMEZONE\r\nTZID:America/New_York\r\n"
    "BEGIN:STANDARD\r\nDTSTART:19701101T020000\r\nRRULE:FREQ=YEARLY;BYMONTH=11;BYDAY=1SU\r\n"
    "TZOFFSETFROM:-0400\r\nTZOFFSETTO:-0500\r\nEND:STANDARD\r\n"
    "BEGIN:DAYLIGHT\r\nDTSTART:19700308T020000\r\nRRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=2SU\r\n"
    "TZOFFSETFROM:-0500\r\nTZOFFSETTO:-0400\r\nEND:DAYLIGHT\r\nEND:VTIMEZONE\r\n";

QByteArray vevent(const QByteArray& summary, const QByteArray& lines) {
    return "BEGIN:VEVENT\r\nUID:" + summary + "@test\r\nDTSTAMP:20261201T000000Z\r\nSUMMARY:" + summary +
           "\r\n" + lines + "END:VEVENT\r\n";
}

} // namespace

class TestICalendar : public QObject {
    Q_OBJECT

private slots:
    // The calendar functions live in a module loaded at their first use (this runs first, before
    // any other loads it). Where it cannot be found, an export fails with the reason and an import
    // names it as the file's problem: nothing is written either way.
    void aMissingModuleIsSaid() {
        test::Sandbox empty;
        const QByteArray modules = qgetenv("VANTREL_MODULE_DIR");
        qputenv("VANTREL_MODULE_DIR", empty.path().toLocal8Bit());
        const plans::ParsedCalendar parsed = plans::parseCalendar("BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n");
        QString thrown;
        try {
            plans::exportCalendar({}, QStringLiteral("America/New_York"));
        } catch (const PlatformError& e) {
            thrown = e.message();
        }
        qputenv("VANTREL_MODULE_DIR", modules);
        QVERIFY2(parsed.problem.startsWith("The calendar cannot be read: the module \"vantrel-ical\" cannot be loaded"),
                 qPrintable(parsed.problem));
        QVERIFY(parsed.events.isEmpty());
        QVERIFY2(thrown.startsWith("The calendar cannot be written: the module \"vantrel-ical\" cannot be loaded"),
                 qPrintable(thrown));
        QVERIFY(plans::parseCalendar("BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n").problem != parsed.problem); // found again
    }

    // Thousands of random plans of every repeat kind, with and without an end: libical's own
    // expansion of the file gives exactly the engine's occurrences over the year.
    void expansionMatchesTheEngine() {
        // The constants above were set before main(): the same value as one worked out now.
        QCOMPARE(kYearStart, dt::encode(2026, 1, 1));
        QRandomGenerator g(20261211);
        QList<Plan> all;
        for (int i = 0; i < 2000; ++i) {
            Plan p = randomPlan(g);
            p.APPTID = i + 1;
            all << p;
        }
        int leftOut = -1;
        const QByteArray ics = plans::exportCalendar(all, localZone(), &leftOut);
        const auto expanded = expandWithLibical(ics, kYearStart, kYearEnd);
        int compared = 0, withOccurrences = 0;
        for (const Plan& p : all) {
            const auto first = plans::firstOccurrenceFrom(p, std::floor(p.STARTTIME));
            if (!first) {
                QVERIFY2(!expanded.contains(uidOf(p)), qPrintable(uidOf(p)));
                continue;
            }
            const QList<double> ours = startsOf(p, kYearStart, kYearEnd);
            const QList<double> theirs = expanded.value(uidOf(p));
            if (ours != theirs) {
                qWarning() << plans::letter(p.REPTYPE) << p.repeatDays() << dt::formatDateTime(p.STARTTIME)
                           << (p.REPEND ? dt::formatDate(p.REPEND) : QStringLiteral("no end")) << ours.size()
                           << theirs.size();
                QFAIL("libical expands the exported plan to other occurrences than the engine");
            }
            ++compared;
            if (!ours.isEmpty()) ++withOccurrences;
        }
        QCOMPARE(compared + leftOut, all.size());
        QVERIFY(withOccurrences > 1000);
        // The zone is the system's, with its rules, under its own name.
        QVERIFY(ics.contains("TZID:" + localZone().toUtf8()));
        QVERIFY(ics.contains("DTSTART;TZID=" + localZone().toUtf8()));
    }

    void exportedFields() {
        Plan dose = plan("M", dt::encode(2026, 12, 11, 8, 0), "X", 3, dt::encode(2027, 1, 31));
        dose.APPTID = 7;
        dose.personName = "Alice";
        dose.itemName = "Amoxicillin";
        dose.itemFound = true;
        plans::Reminder r;
        r.NOTIFTYPE = plans::ReminderType::Both;
        r.NOTIFMIN = 15;
        r.NOTIFTEXT = "Take it with water, please; 2 pills";
        r.EMAILTO = "Ann Smith <ann@example.org>; bob@example.org";
        r.EMAILSUBJECT = "Dose";
        r.EMAILMESSAGE = "Now";
        dose.reminder = r;
        Plan weekly = plan("D", dt::encode(2026, 12, 10, 9, 30), "W", 246); // a Thursday
        weekly.APPTID = 8;
        weekly.personName = "Alice";
        weekly.itemName = "Gregory House";
        weekly.itemFound = true;
        const QString ics = QString::fromUtf8(plans::exportCalendar({dose, weekly}, localZone()));
        const QString unfolded = QString(ics).remove(QStringLiteral("\r\n "));
        QVERIFY(unfolded.contains("UID:vantrel-plan-7@vantrel-planner"));
        QVERIFY(unfolded.contains("SUMMARY:Amoxicillin (Alice)"));
        QVERIFY(unfolded.contains("SUMMARY:Dr. Gregory House (Alice)"));
        // UNTIL is the last second of the end day, 23:59:59 in New York.
        QVERIFY(unfolded.contains("RRULE:FREQ=DAILY;UNTIL=20270201T045959Z;INTERVAL=3") ||
                unfolded.contains("RRULE:FREQ=DAILY;INTERVAL=3;UNTIL=20270201T045959Z"));
        QVERIFY(unfolded.contains("RRULE:FREQ=WEEKLY;BYDAY=MO,WE,FR"));
        // A weekly plan starts on its first chosen day, as the calendar shows it.
        QVERIFY(unfolded.contains("DTSTART;TZID=America/New_York:20261211T093000"));
        QVERIFY(unfolded.contains("TRIGGER:-PT15M"));
        QVERIFY(unfolded.contains("ACTION:DISPLAY"));
        QVERIFY(unfolded.contains("ACTION:EMAIL"));
        QVERIFY(unfolded.contains("ATTENDEE;CN=Ann Smith:mailto:ann@example.org"));
        QVERIFY(unfolded.contains("ATTENDEE:mailto:bob@example.org"));
        QVERIFY(unfolded.contains("X-VANTREL-KIND:dose"));
        QVERIFY(unfolded.contains("X-VANTREL-ITEM:Amoxicillin"));
        QVERIFY(unfolded.contains("X-VANTREL-PERSON:Alice"));
        // Text is escaped as the format wants, not left to end a property.
        QVERIFY(unfolded.contains("DESCRIPTION:Take it with water\\, please\\; 2 pills"));
    }

    // The amount of each dose is said in words for every calendar and read back by value and
    // unit; an amount that is no amount is left unsaid.
    void theAmountOfADoseTravels() {
        Plan dose = plan("M", dt::encode(2026, 12, 11, 8, 0), "D");
        dose.itemName = "Salbutamol";
        dose.itemFound = true;
        dose.amount = {2, "puff"};
        const QByteArray ics = plans::exportCalendar({dose}, localZone());
        QVERIFY(ics.contains("DESCRIPTION:2 puffs\r\n"));
        QVERIFY(ics.contains("X-VANTREL-AMOUNT:2\r\n") && ics.contains("X-VANTREL-UNIT:puff\r\n"));
        const auto back = plans::parseCalendar(ics);
        QCOMPARE(back.events.size(), 1);
        QCOMPARE(back.events.first().plan->amount.text(), QStringLiteral("2 puffs"));
        for (const QByteArray& bad : {QByteArray("-5"), QByteArray("lots"), QByteArray("1e9"), QByteArray("0")}) {
            QByteArray hostile = ics;
            hostile.replace("X-VANTREL-AMOUNT:2", "X-VANTREL-AMOUNT:" + bad);
            QVERIFY2(!plans::parseCalendar(hostile).events.first().plan->amount.said(), bad.constData());
        }
    }

    // Our own export of a profile, read into an empty store, gives back the same plans, and
    // the doctors and medicines they need.
    void roundTrip() {
        Store from("from");
        const int amox = test::addMedicine(from.db, "Amoxicillin");
        test::addLink(from.db, "mlref", 1, amox);
        const int house = test::addDoctor(from.db, "Gregory", "House");
        test::addLink(from.db, "dlref", 1, house);
        Plan a = plan("M", dt::encode(2026, 12, 11, 8, 0), "D", {}, dt::encode(2027, 3, 1));
        a.MEDREF = amox;
        plans::Reminder pop;
        pop.NOTIFTYPE = plans::ReminderType::Popup;
        pop.NOTIFMIN = 10;
        pop.NOTIFTEXT = "Take <b>two</b>,\nwith food";
        pop.PLAYAUDIO = true;
        pop.AUDIOFILE = "/usr/share/sounds/alarm.wav";
        a.reminder = pop;
        Plan b = plan("M", dt::encode(2026, 12, 12, 21, 45), "W", 17);
        b.MEDREF = amox;
        Plan c = plan("D", dt::encode(2026, 12, 20, 14, 30), "N");
        c.DRREF = house;
        plans::Reminder both;
        both.NOTIFTYPE = plans::ReminderType::Both;
        both.NOTIFMIN = 60;
        both.NOTIFTEXT = "See Dr. House";
        both.SENDEMAIL = true;
        both.EMAILFROM = "planner@example.org";
        // A quoted name with a comma, a name alone and a bare address: the box comes back as it left.
        both.EMAILTO = "\"Smith, Ann\" <ann@example.org>; Dr. Who; bob@example.org";
        both.EMAILSUBJECT = "Appointment";
        both.EMAILMESSAGE = "Dr. House at 2:30 PM";
        c.reminder = both;
        Plan d = plan("D", dt::encode(2026, 12, 11, 7, 0), "X", 14, dt::encode(2027, 6, 30));
        d.DRREF = house;
        for (Plan* p : {&a, &b, &c, &d}) {
            if (!p->reminder) p->reminder = plans::Reminder{};
            plans::PlanStore(from.db).save(*p);
        }
        const QByteArray ics = plans::exportCalendar(plans::PlanStore(from.db).loadAll(1), localZone());

        Store to("to");
        const auto parsed = plans::parseCalendar(ics);
        QVERIFY(parsed.problem.isEmpty());
        const auto report = plans::importCalendar(to.db, parsed, 1, dt::encode(2026, 12, 11, 6, 0));
        QCOMPARE(report.written, 4);
        QVERIFY(report.refused.isEmpty());
        QCOMPARE(report.medicinesAdded, 1);
        QCOMPARE(report.doctorsAdded, 1);
        const QList<Plan> back = plans::PlanStore(to.db).loadAll(1);
        const QList<Plan> orig = plans::PlanStore(from.db).loadAll(1);
        QCOMPARE(back.size(), orig.size());
        for (int i = 0; i < orig.size(); ++i) {
            const Plan& o = orig[i];
            const Plan& n = back[i];
            QCOMPARE(n.APPTTYPE, o.APPTTYPE);
            QCOMPARE(n.itemName, o.itemName);
            QCOMPARE(n.REPTYPE, o.REPTYPE);
            QCOMPARE(n.repeatDays(), o.repeatDays());
            QCOMPARE(n.REPEND, o.REPEND);
            QCOMPARE(startsOf(n, kYearStart, kYearEnd + 365), startsOf(o, kYearStart, kYearEnd + 365));
            QCOMPARE(dt::roundToSecond(n.ENDTIME - n.STARTTIME), dt::roundToSecond(o.ENDTIME - o.STARTTIME));
            const plans::Reminder& orr = *o.reminder;
            const plans::Reminder& nr = *n.reminder;
            QCOMPARE(nr.NOTIFTYPE, orr.NOTIFTYPE);
            if (!orr.none()) QCOMPARE(nr.NOTIFMIN, orr.NOTIFMIN);
            if (orr.popup()) {
                QCOMPARE(nr.NOTIFTEXT, orr.NOTIFTEXT);
                QCOMPARE(nr.PLAYAUDIO, orr.PLAYAUDIO);
                QCOMPARE(nr.AUDIOFILE, orr.AUDIOFILE);
            }
            if (orr.mail()) {
                QCOMPARE(nr.EMAILFROM, orr.EMAILFROM);
                QCOMPARE(nr.EMAILTO, orr.EMAILTO);
                QCOMPARE(nr.EMAILSUBJECT, orr.EMAILSUBJECT);
                QCOMPARE(nr.EMAILMESSAGE, orr.EMAILMESSAGE);
            }
            // Imported plans count from the import: nothing earlier is caught up as missed.
            QCOMPARE(n.CHANGEDAT, dt::encode(2026, 12, 11, 6, 0));
        }
        // Each plan keeps its UID across the round trip.
        for (int i = 0; i < orig.size(); ++i)
            QCOMPARE(back[i].UID, orig[i].UID);
        // A second import of the same file updates those plans: no second copy of any plan, its
        // reminder, its doctor or its medicine.
        const auto again = plans::importCalendar(to.db, parsed, 1, dt::encode(2026, 12, 11, 7, 0));
        QCOMPARE(again.written, 0);
        QCOMPARE(again.updated, 4);
        QCOMPARE(again.medicinesAdded + again.doctorsAdded, 0);
        QCOMPARE(test::count(to.db, "planlist"), 4);
        QCOMPARE(test::count(to.db, "notif"), 4);
        QCOMPARE(test::count(to.db, "medicine"), 1);
        QCOMPARE(test::count(to.db, "doctor"), 1);
        QVERIFY(test::orphanRows(to.db).isEmpty());
        QCOMPARE(plans::PlanStore(to.db).loadAll(1)[0].CHANGEDAT, dt::encode(2026, 12, 11, 7, 0));
        // The export of the imported plans, imported once more, is the same four plans again.
        const auto third = plans::importCalendar(
            to.db, plans::parseCalendar(plans::exportCalendar(plans::PlanStore(to.db).loadAll(1), localZone())), 1,
            dt::encode(2026, 12, 11, 8, 0));
        QCOMPARE(third.updated, 4);
        QCOMPARE(test::count(to.db, "planlist"), 4);
        // Another profile makes its own copy.
        to.db.run("INSERT INTO patient (NAME) VALUES ('Ben')");
        const auto ben = plans::importCalendar(to.db, parsed, 2, dt::encode(2026, 12, 11, 9, 0));
        QCOMPARE(ben.written, 4);
        QCOMPARE(test::count(to.db, "planlist"), 8);
        // ... with the household's doctor and medicine, linked, not a second record of each.
        QCOMPARE(ben.doctorsAdded, 1);
        QCOMPARE(ben.medicinesAdded, 1);
        QCOMPARE(test::count(to.db, "medicine"), 1);
        QCOMPARE(test::count(to.db, "doctor"), 1);
        QCOMPARE(test::count(to.db, "dlref WHERE PATIENTREF = 2"), 1);
        QCOMPARE(test::count(to.db, "mlref WHERE PATIENTREF = 2"), 1);

        // A plan removed leaves its UID as a tombstone.
        const Plan gone = plans::PlanStore(to.db).loadAll(1)[0];
        plans::PlanStore(to.db).remove(gone.APPTID);
        QSqlQuery& t = to.db.run("SELECT UID, PATIENTREF FROM planremoved");
        QVERIFY(t.next());
        QCOMPARE(t.value(0).toString(), gone.UID);
        QCOMPARE(t.value(1).toInt(), 1);
        QVERIFY(!t.next());
        t.finish();
    }

    // An import through the household's writer, with no window anywhere: one change notice that
    // says the plans (and the lists, a medicine added) of that profile changed.
    void anImportEndsInOneChangeNotice() {
        Store s("notice");
        Plan p = plan("M", dt::encode(2026, 12, 11, 8, 0), "D");
        p.itemName = "Aspirin";
        p.itemFound = true;
        p.reminder = plans::Reminder{};
        p.UID = "aspirin@test";
        const auto parsed = plans::parseCalendar(plans::exportCalendar({p}, localZone()));
        plans::Household household(s.db);
        QList<plans::Household::Change> notices;
        QObject::connect(&household, &plans::Household::changed,
                         [&](const plans::Household::Change& c) { notices << c; });
        QCOMPARE(household.importCalendar(parsed, 1, dt::encode(2026, 12, 11, 6, 0)).written, 1);
        QCOMPARE(notices.size(), 1);
        QCOMPARE(notices[0].patientRef, 1);
        QCOMPARE(notices[0].what, plans::Household::Plans | plans::Household::Lists);
        QCOMPARE(household.importCalendar(parsed, 1, dt::encode(2026, 12, 11, 7, 0)).updated, 1);
        QCOMPARE(notices.size(), 2);
        QCOMPARE(notices[1].what, int(plans::Household::Plans)); // nothing new to list
    }

    // The To box read once, whatever separates its people; and a calendar of another program
    // whose attendee's name has a comma gives a box that reads back as that one person.
    void recipientsAreReadOnce() {
        const plans::Recipients r =
            plans::parseRecipients("\"Smith, Ann\" <ann@example.org>, ben@example.org; Carl Jones;; <dora@example.org>");
        QCOMPARE(r.people.size(), 4);
        QCOMPARE(r.people[0].name, QStringLiteral("Smith, Ann"));
        QCOMPARE(r.people[0].address, QStringLiteral("ann@example.org"));
        QCOMPARE(r.people[1].address, QStringLiteral("ben@example.org"));
        QCOMPARE(r.people[2].name, QStringLiteral("Carl Jones"));
        QVERIFY(r.people[2].address.isEmpty());
        QCOMPARE(r.people[3].address, QStringLiteral("dora@example.org"));
        QVERIFY(r.unusable.isEmpty());
        QCOMPARE(plans::recipientsText(r.people),
                 QStringLiteral("\"Smith, Ann\" <ann@example.org>; ben@example.org; Carl Jones; dora@example.org"));
        QCOMPARE(plans::parseRecipients("\"Smith, Ann <ann@example.org>").unusable.size(), 1);
        QCOMPARE(plans::parseRecipients("ann@").unusable, QStringList({"ann@"}));

        QByteArray ics = kHeader;
        ics += "BEGIN:VEVENT\r\nUID:other@test\r\nDTSTAMP:20261201T000000Z\r\nSUMMARY:Visit\r\n"
               "DTSTART;TZID=America/New_York:20261214T090000\r\n"
               "BEGIN:VALARM\r\nACTION:EMAIL\r\nTRIGGER:-PT15M\r\nSUMMARY:Visit\r\nDESCRIPTION:Go\r\n"
               "ATTENDEE;CN=\"Smith, Ann\":mailto:ann@example.org\r\nEND:VALARM\r\n"
               "END:VEVENT\r\nEND:VCALENDAR\r\n";
        const auto parsed = plans::parseCalendar(ics);
        QVERIFY2(parsed.problem.isEmpty(), qPrintable(parsed.problem));
        QVERIFY(parsed.events.value(0).plan);
        const QString box = parsed.events[0].plan->reminder->EMAILTO;
        QCOMPARE(box, QStringLiteral("\"Smith, Ann\" <ann@example.org>"));
        QCOMPARE(plans::parseRecipients(box).people.size(), 1);
        QCOMPARE(parsed.events[0].plan->UID, QStringLiteral("other@test"));
    }

    // Every kind the planner has no repeat for is refused with its reason; the rest is written.
    void refusedKinds() {
        const QByteArray start = "DTSTART;TZID=America/New_York:20261214T090000\r\n";
        QByteArray ics = kHeader;
        ics += vevent("Good", start + "RRULE:FREQ=WEEKLY;BYDAY=MO,TH\r\n");
        ics += vevent("Monthly", start + "RRULE:FREQ=MONTHLY\r\n");
        ics += vevent("Monthday", start + "RRULE:FREQ=DAILY;BYMONTHDAY=1,15\r\n");
        ics += vevent("Counted", start + "RRULE:FREQ=DAILY;COUNT=5\r\n");
        ics += vevent("Excepted", start + "RRULE:FREQ=DAILY\r\nEXDATE;TZID=America/New_York:20261215T090000\r\n");
        ics += vevent("Extra", start + "RDATE;TZID=America/New_York:20261225T090000\r\n");
        ics += vevent("Floating", "DTSTART:20261214T090000\r\n");
        ics += vevent("Allday", "DTSTART;VALUE=DATE:20261214\r\n");
        ics += vevent("Fortnight", start + "RRULE:FREQ=WEEKLY;INTERVAL=2;BYDAY=MO\r\n");
        ics += vevent("Nthmonday", start + "RRULE:FREQ=WEEKLY;BYDAY=1MO\r\n");
        ics += vevent("Unknownzone", "DTSTART;TZID=Mars/Olympus:20261214T090000\r\n");
        ics += vevent("Early", start + "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:x\r\nTRIGGER:-P2D\r\nEND:VALARM\r\n");
        ics += vevent("Fixed", start + "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:x\r\n"
                                      "TRIGGER;VALUE=DATE-TIME:20261214T080000Z\r\nEND:VALARM\r\n");
        ics += vevent("Yearly", start + "RRULE:FREQ=YEARLY\r\n");
        ics += "END:VCALENDAR\r\n";
        const auto parsed = plans::parseCalendar(ics);
        QVERIFY(parsed.problem.isEmpty());
        Store s("refused");
        const auto report = plans::importCalendar(s.db, parsed, 1, dt::encode(2026, 12, 11));
        QCOMPARE(report.written, 2); // the good one, and the floating one read on this computer's clock
        QMap<QString, QString> why;
        for (const auto& [summary, reason] : report.refused)
            why[summary] = reason;
        const QMap<QString, QString> expected{
            {"Monthly", "monthly"},          {"Monthday", "BYMONTHDAY"},   {"Counted", "COUNT"},
            {"Excepted", "EXDATE"},          {"Extra", "RDATE"},
            {"Allday", "whole days"},        {"Fortnight", "every 2 weeks"}, {"Nthmonday", "numbered weekday"},
            {"Unknownzone", "Mars/Olympus"}, {"Early", "2880 minutes"},    {"Fixed", "fixed time"},
            {"Yearly", "yearly"}};
        QCOMPARE(why.keys(), expected.keys());
        for (auto it = expected.begin(); it != expected.end(); ++it)
            QVERIFY2(why[it.key()].contains(it.value()), qPrintable(it.key() + ": " + why[it.key()]));
        // The good one: an appointment with a doctor named as its summary, on Mondays and Thursdays.
        const QList<Plan> kept = plans::PlanStore(s.db).loadAll(1);
        QCOMPARE(kept.size(), 2);
        QCOMPARE(kept[1].STARTTIME, dt::encode(2026, 12, 14, 9, 0));
        QCOMPARE(kept[0].APPTTYPE, plans::Kind::Appointment);
        QCOMPARE(kept[0].REPTYPE, plans::Repeat::Weekly);
        QCOMPARE(kept[0].repeatDays(), QString("25"));
        QCOMPARE(kept[0].itemName, QString("Other")); // the summary names no doctor
        QCOMPARE(kept[0].TITLE, QString("Good"));
        QVERIFY(std::any_of(report.refused.begin(), report.refused.end(), [](const auto& r) {
            return r.first == QLatin1String("Monthly") && r.second.startsWith(QLatin1String("it repeats monthly"));
        }));
    }

    // Files that are no calendar: a message, and nothing written.
    void malformedFiles() {
        QByteArray good = kHeader;
        good += vevent("One", "DTSTART;TZID=America/New_York:20261214T090000\r\nRRULE:FREQ=DAILY\r\n");
        good += "END:VCALENDAR\r\n";
        QByteArray big = good;
        big.insert(big.indexOf("END:VCALENDAR"), QByteArray(50 * 1024 * 1024, 'x').replace(0, 9, "X-FILL:aa"));
        const QList<std::pair<const char*, QByteArray>> bad{
            {"cut", good.left(good.size() / 2)},
            {"binary", QByteArray("BEGIN:VCALENDAR\r\n\0\x01\x02\xff", 21) + "END:VCALENDAR\r\n"},
            {"not utf-8", QByteArray(kHeader) + "X-A:\xe9\xe9\r\nEND:VCALENDAR\r\n"},
            {"50 MB", big},
            {"empty", QByteArray()},
            {"no events", QByteArray("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nEND:VCALENDAR\r\n")},
            {"a web page", QByteArray("<html><body>BEGIN:VCALENDAR</body></html>")},
        };
        for (const auto& [name, bytes] : bad) {
            const auto parsed = plans::parseCalendar(bytes);
            QVERIFY2(!parsed.problem.isEmpty(), name);
        }
        // Line ends of any kind are read alike.
        for (const QByteArray& ends : {QByteArray("\n"), QByteArray("\r")}) {
            QByteArray other = good;
            other.replace("\r\n", ends);
            const auto parsed = plans::parseCalendar(other);
            QVERIFY(parsed.problem.isEmpty());
            QCOMPARE(parsed.events.size(), 1);
            QVERIFY(parsed.events[0].plan);
            QCOMPARE(parsed.events[0].plan->REPTYPE, plans::Repeat::Daily);
            QCOMPARE(parsed.events[0].plan->STARTTIME, dt::encode(2026, 12, 14, 9, 0));
        }
    }

    // A dose at a time the clock skips comes back from its own file at that time, not an hour
    // early; a floating UNTIL and the end of a series that began in winter keep their last day.
    void theDayTheClockSkipsSurvivesARoundTrip() {
        Plan once = plan("M", dt::encode(2027, 3, 14, 2, 30), "N");
        once.itemName = "Amoxicillin";
        once.itemFound = true;
        Plan series = plan("M", dt::encode(2027, 2, 1, 21, 0), "X", 3, dt::encode(2027, 6, 30));
        series.itemName = "Vitamin D";
        series.itemFound = true;
        once.UID = "once@test";
        series.UID = "series@test";
        const auto parsed = plans::parseCalendar(plans::exportCalendar({once, series}, localZone()));
        QCOMPARE(parsed.events.size(), 2);
        QVERIFY2(parsed.events[0].plan, qPrintable(parsed.events[0].refusal));
        QCOMPARE(parsed.events[0].plan->STARTTIME, once.STARTTIME);
        QVERIFY2(parsed.events[1].plan, qPrintable(parsed.events[1].refusal));
        QCOMPARE(parsed.events[1].plan->REPEND, series.REPEND);
        QCOMPARE(startsOf(*parsed.events[1].plan, 0, 1e6), startsOf(series, 0, 1e6));
    }

    // An event of another zone keeps its moment. A repeat keeps its time of day here only where
    // the two clocks stay the same distance apart all year (its weekdays follow the day it falls
    // on here); where they part, as Tokyo's and New York's do in summer, it is refused.
    void otherZone() {
        const QByteArray tokyo = "BEGIN:VTIMEZONE\r\nTZID:Asia/Tokyo\r\nBEGIN:STANDARD\r\nDTSTART:19700101T000000\r\n"
                                 "TZOFFSETFROM:+0900\r\nTZOFFSETTO:+0900\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\n";
        QByteArray ics = kHeader + tokyo;
        // Monday 10:00 in Tokyo is Sunday 20:00 in New York (winter).
        ics += vevent("Once", "DTSTART;TZID=Asia/Tokyo:20261214T100000\r\n");
        ics += vevent("Weekly", "DTSTART;TZID=Asia/Tokyo:20261214T100000\r\nRRULE:FREQ=WEEKLY;BYDAY=MO,WE\r\n");
        // Chicago keeps New York's changes an hour behind: Monday 23:30 there is Tuesday 0:30 here.
        ics += vevent("Chicago", "DTSTART;TZID=America/Chicago:20261214T233000\r\nRRULE:FREQ=WEEKLY;BYDAY=MO,WE\r\n");
        ics += vevent("Utc", "DTSTART:20270110T130000Z\r\nRRULE:FREQ=DAILY\r\n");
        ics += vevent("UtcWinter", "DTSTART:20270110T130000Z\r\nRRULE:FREQ=DAILY;UNTIL=20270301T000000Z\r\n");
        ics += "END:VCALENDAR\r\n";
        const auto parsed = plans::parseCalendar(ics);
        QCOMPARE(parsed.events.size(), 5);
        QVERIFY(parsed.events[0].plan);
        QCOMPARE(parsed.events[0].plan->STARTTIME, dt::encode(2026, 12, 13, 20, 0));
        QVERIFY(!parsed.events[1].plan);
        QVERIFY2(parsed.events[1].refusal.contains("Asia/Tokyo"), qPrintable(parsed.events[1].refusal));
        QVERIFY2(parsed.events[2].plan, qPrintable(parsed.events[2].refusal));
        QCOMPARE(parsed.events[2].plan->STARTTIME, dt::encode(2026, 12, 15, 0, 30));
        QCOMPARE(parsed.events[2].plan->repeatDays(), QString("35")); // Tuesday and Thursday here
        QVERIFY(!parsed.events[3].plan);
        QVERIFY2(parsed.events[3].refusal.contains("UTC"), qPrintable(parsed.events[3].refusal));
        // Over a winter only, UTC keeps one distance from New York's clock: 8:00 here.
        QVERIFY(parsed.events[4].plan);
        QCOMPARE(parsed.events[4].plan->STARTTIME, dt::encode(2027, 1, 10, 8, 0));
    }
};

QTEST_GUILESS_MAIN(TestICalendar)
#include "test_icalendar.moc"
