#include "plans/icalendar.h"

#include "core/datetime.h"
#include "plans/occurrences.h"
#include "plans/recipients.h"
#include "platform/moduleinterface.h"
#include "platform/stderrcapture.h"

#include <QDateTime>
#include <QLocale>
#include <QLoggingCategory>
#include <QSet>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringList>
#include <QTimeZone>
#include <cmath>
#include <memory>

extern "C" {
#include <libical/ical.h>
}

namespace vantrel::plans {

namespace {

Q_LOGGING_CATEGORY(lcCalendar, "vantrel.calendar", QtInfoMsg)

// libical hands out the zone of a time as const, and takes it in its queries as not.
icaltimezone* zoneOf(const icaltimetype& t) {
    return const_cast<icaltimezone*>(t.zone);
}

constexpr const char* kPerson = "X-VANTREL-PERSON";
constexpr const char* kItem = "X-VANTREL-ITEM";
constexpr const char* kKind = "X-VANTREL-KIND";
constexpr const char* kAudioFile = "X-VANTREL-AUDIOFILE";
constexpr const char* kMailFrom = "X-VANTREL-EMAILFROM";
constexpr const char* kMailTo = "X-VANTREL-EMAILTO";
constexpr const char* kTitle = "X-VANTREL-TITLE";
constexpr const char* kAmount = "X-VANTREL-AMOUNT"; // of each dose: "1", with its unit "tablet"
constexpr const char* kUnit = "X-VANTREL-UNIT";

struct FreeComponent {
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using Component = std::unique_ptr<icalcomponent, FreeComponent>;

QString text(const char* s) {
    return s ? QString::fromUtf8(s) : QString();
}

// The zone the calendar is written in: the local one where libical knows it, else UTC.
struct Zone {
    icaltimezone* zone = nullptr; // null: UTC
    QByteArray id;
};

// The IANA name of this computer's zone where the system names it by a rule
// ("CET-1CEST,M3.5.0,M10.5.0/3") or a name libical does not know: the first zone libical knows
// whose clock is this computer's at every change of the next five years and the last one.
QByteArray ianaNameOfLocalClock() {
    const QTimeZone local = QTimeZone::systemTimeZone();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QDateTime from = now.addYears(-1), to = now.addYears(5);
    QList<QDateTime> moments{now};
    for (const QTimeZone::OffsetData& d : local.transitions(from, to))
        moments << d.atUtc << d.atUtc.addSecs(-1);
    const auto sameClock = [&](const QTimeZone& z) {
        if (z.transitions(from, to).size() * 2 + 1 != moments.size()) return false;
        return std::all_of(moments.begin(), moments.end(),
                           [&](const QDateTime& at) { return z.offsetFromUtc(at) == local.offsetFromUtc(at); });
    };
    // The zones of the computer's country first: Berlin for a German computer, not Ceuta.
    QList<QByteArray> ids = QTimeZone::availableTimeZoneIds(QLocale::system().territory());
    ids += QTimeZone::availableTimeZoneIds();
    for (const QByteArray& id : ids)
        if (id.contains('/') && !id.startsWith("Etc/") && icaltimezone_get_builtin_timezone(id.constData()) &&
            sameClock(QTimeZone(id)))
            return id;
    return QByteArray();
}

Zone localZone(const QString& zoneId) {
    Zone z;
    // A computer on UTC writes UTC times: libical's zone of that name would write them with a
    // TZID and a "Z" both, which readers refuse.
    static const QStringList utc{QStringLiteral("UTC"), QStringLiteral("Etc/UTC"), QStringLiteral("Etc/UCT"),
                                 QStringLiteral("UCT"), QStringLiteral("Etc/Universal"), QStringLiteral("Universal"),
                                 QStringLiteral("Etc/Zulu"), QStringLiteral("Zulu")};
    if (utc.contains(zoneId)) return z;
    z.id = zoneId.toUtf8();
    z.zone = zoneId.isEmpty() ? nullptr : icaltimezone_get_builtin_timezone(z.id.constData());
    if (!z.zone) {
        z.id = ianaNameOfLocalClock();
        if (!z.id.isEmpty()) z.zone = icaltimezone_get_builtin_timezone(z.id.constData());
    }
    return z;
}

// The wall-clock fields of a local date-time value, on a whole second.
icaltimetype wallClock(double value) {
    const double v = dt::roundToSecond(value);
    const QDate date = QDate(1899, 12, 30).addDays(static_cast<qint64>(std::floor(v)));
    const int seconds = std::min(86399, static_cast<int>(std::lround(dt::timeOf(v) * 86400.0)));
    icaltimetype t = icaltime_null_time();
    t.year = date.year();
    t.month = date.month();
    t.day = date.day();
    t.hour = seconds / 3600;
    t.minute = seconds / 60 % 60;
    t.second = seconds % 60;
    return t;
}

icaltimetype utcOf(double value) {
    const QDateTime u = dt::toQDateTime(dt::roundToSecond(value)).toUTC();
    return icaltime_from_timet_with_zone(static_cast<time_t>(u.toSecsSinceEpoch()), 0,
                                         icaltimezone_get_utc_timezone());
}

// A DTSTART or DTEND in the calendar's zone: its wall clock with the zone's TZID, or UTC.
icalproperty* timeProperty(icalproperty* (*make)(icaltimetype), double value, const Zone& z) {
    if (!z.zone) return make(utcOf(value));
    icalproperty* p = make(wallClock(value));
    icalproperty_add_parameter(p, icalparameter_new_tzid(z.id.constData()));
    return p;
}

icalproperty* xProperty(const char* name, const QString& value) {
    icalproperty* p = icalproperty_new_x(value.toUtf8().constData());
    icalproperty_set_x_name(p, name);
    return p;
}

void addRule(icalcomponent* event, const Plan& plan) {
    icalrecurrencetype r;
    icalrecurrencetype_clear(&r);
    if (plan.REPTYPE == Repeat::Weekly) {
        r.freq = ICAL_WEEKLY_RECURRENCE;
        int n = 0;
        for (int day = 1; day <= 7; ++day)
            if (plan.repeatDays().contains(QChar(u'0' + day)))
                r.by_day[n++] = static_cast<short>(day); // libical counts 1 = Sunday, as we do
        r.by_day[n] = ICAL_RECURRENCE_ARRAY_MAX;
    } else {
        r.freq = ICAL_DAILY_RECURRENCE;
        if (plan.REPTYPE == Repeat::EveryNDays) r.interval = static_cast<short>(plan.repeatDays().trimmed().toInt());
    }
    // The end day counts whole: UNTIL is its last second, so that a reader whose clock has changed
    // since the start (winter to summer) still finds the last occurrence before it.
    if (plan.REPEND != 0) r.until = utcOf(std::floor(plan.REPEND) + 1 - dt::kSecond);
    icalcomponent_add_property(event, icalproperty_new_rrule(r));
}

icalcomponent* alarm(icalproperty_action action, int minutesBefore) {
    icalcomponent* a = icalcomponent_new_valarm();
    icalcomponent_add_property(a, icalproperty_new_action(action));
    icaltriggertype trigger;
    trigger.time = icaltime_null_time();
    trigger.duration = icaldurationtype_from_int(-minutesBefore * 60);
    icalcomponent_add_property(a, icalproperty_new_trigger(trigger));
    return a;
}

void addAlarms(icalcomponent* event, const Plan& plan, const QString& summary, Alarms alarms) {
    if (!plan.reminder || alarms == Alarms::None) return;
    const Reminder& r = *plan.reminder;
    if (r.popup()) {
        icalcomponent* a = alarm(ICAL_ACTION_DISPLAY, r.NOTIFMIN);
        const QString shown = r.NOTIFTEXT.isEmpty() ? summary : r.NOTIFTEXT;
        icalcomponent_add_property(a, icalproperty_new_description(shown.toUtf8().constData()));
        if (r.PLAYAUDIO && !r.AUDIOFILE.isEmpty()) icalcomponent_add_property(a, xProperty(kAudioFile, r.AUDIOFILE));
        icalcomponent_add_component(event, a);
    }
    if (r.mail() && alarms == Alarms::All) {
        icalcomponent* a = alarm(ICAL_ACTION_EMAIL, r.NOTIFMIN);
        icalcomponent_add_property(a, icalproperty_new_summary(r.EMAILSUBJECT.toUtf8().constData()));
        icalcomponent_add_property(a, icalproperty_new_description(r.EMAILMESSAGE.toUtf8().constData()));
        // Only recipients with an address can be written as attendees; a name alone stays in
        // the planner's own property, so the box comes back as it left.
        for (const Recipient& person : parseRecipients(r.EMAILTO).people) {
            if (person.address.isEmpty()) continue;
            icalproperty* p = icalproperty_new_attendee(("mailto:" + person.address).toUtf8().constData());
            if (!person.name.isEmpty())
                icalproperty_add_parameter(p, icalparameter_new_cn(person.name.toUtf8().constData()));
            icalcomponent_add_property(a, p);
        }
        icalcomponent_add_property(a, xProperty(kMailTo, r.EMAILTO));
        if (!r.EMAILFROM.isEmpty()) icalcomponent_add_property(a, xProperty(kMailFrom, r.EMAILFROM));
        icalcomponent_add_component(event, a);
    }
}

QString summaryOf(const Plan& plan) {
    QString what = plan.subject();
    if (what.isEmpty()) what = plan.dose() ? QStringLiteral("Dose") : QStringLiteral("Appointment");
    return plan.personName.isEmpty() ? what : QStringLiteral("%1 (%2)").arg(what, plan.personName);
}

icalcomponent* eventOf(const Plan& plan, double first, const Zone& z, Alarms alarms) {
    icalcomponent* e = icalcomponent_new_vevent();
    const QString uid =
        plan.UID.isEmpty() ? QStringLiteral("vantrel-plan-%1@vantrel-planner").arg(plan.APPTID) : plan.UID;
    icalcomponent_add_property(e, icalproperty_new_uid(uid.toUtf8().constData()));
    icalcomponent_add_property(
        e, icalproperty_new_dtstamp(icaltime_current_time_with_zone(icaltimezone_get_utc_timezone())));
    // When the plan was last changed here: what a calendar kept in step compares with its own.
    if (plan.CHANGEDAT > 0 && dt::usable(plan.CHANGEDAT))
        icalcomponent_add_property(e, icalproperty_new_lastmodified(utcOf(plan.CHANGEDAT)));
    const double end = dt::usable(plan.ENDTIME) && plan.ENDTIME >= plan.STARTTIME ? plan.ENDTIME : plan.STARTTIME;
    icalcomponent_add_property(e, timeProperty(icalproperty_new_dtstart, first, z));
    icalcomponent_add_property(e, timeProperty(icalproperty_new_dtend, first + (end - plan.STARTTIME), z));
    if (plan.REPTYPE != Repeat::Once) addRule(e, plan);
    const QString summary = summaryOf(plan);
    icalcomponent_add_property(e, icalproperty_new_summary(summary.toUtf8().constData()));
    icalcomponent_add_property(e, xProperty(kKind, plan.dose() ? QStringLiteral("dose") : QStringLiteral("appointment")));
    if (!plan.personName.isEmpty()) icalcomponent_add_property(e, xProperty(kPerson, plan.personName));
    if (plan.itemFound) icalcomponent_add_property(e, xProperty(kItem, plan.itemName));
    if (!plan.TITLE.isEmpty()) icalcomponent_add_property(e, xProperty(kTitle, plan.TITLE));
    if (plan.dose() && plan.amount.said()) {
        // Said in words for every calendar, and by value and unit for this program's reading.
        icalcomponent_add_property(e, icalproperty_new_description(plan.amount.text(true).toUtf8().constData()));
        icalcomponent_add_property(e, xProperty(kAmount, QString::number(plan.amount.value, 'g', 6)));
        icalcomponent_add_property(e, xProperty(kUnit, plan.amount.unit));
    }
    addAlarms(e, plan, summary, alarms);
    return e;
}

// ---- reading ----

struct Refused {
    QString why;
};

QString xValue(icalcomponent* c, const char* name) {
    for (icalproperty* p = icalcomponent_get_first_property(c, ICAL_X_PROPERTY); p;
         p = icalcomponent_get_next_property(c, ICAL_X_PROPERTY))
        if (qstricmp(icalproperty_get_x_name(p), name) == 0) return text(icalproperty_get_x(p));
    return QString();
}

int countOf(icalcomponent* c, icalproperty_kind kind) {
    return icalcomponent_count_properties(c, kind);
}

// The doctor a summary names ("Dr. Ann Berger", "Dr Berger: check-up", "Doctor Lee - eyes"),
// or nothing when it names none.
QString doctorNamedIn(const QString& summary) {
    static const QRegularExpression named(QStringLiteral("^\\s*(?:dr\\.?|doctor)\\s+([^-:,(\u2013]+)"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = named.match(summary);
    return m.hasMatch() ? m.captured(1).simplified() : QString();
}

// The first reading problem libical noted in the event or its alarms.
QString readingError(icalcomponent* c) {
    if (icalproperty* p = icalcomponent_get_first_property(c, ICAL_XLICERROR_PROPERTY))
        return text(icalproperty_get_xlicerror(p));
    for (icalcomponent* s = icalcomponent_get_first_component(c, ICAL_ANY_COMPONENT); s;
         s = icalcomponent_get_next_component(c, ICAL_ANY_COMPONENT)) {
        const QString inner = readingError(s);
        if (!inner.isEmpty()) return inner;
    }
    return QString();
}

// A time of the file as the instant it names, in seconds since 1970 (a floating time is read on
// this computer's clock).
qint64 instantOf(const icaltimetype& t) {
    if (!t.zone && !icaltime_is_utc(t))
        return QDateTime(QDate(t.year, t.month, t.day), QTime(t.hour, t.minute, t.second)).toSecsSinceEpoch();
    return static_cast<qint64>(icaltime_as_timet_with_zone(t, t.zone));
}

// A time of the file as a local date-time value: the moment it names, on this computer's clock.
double localValue(const icaltimetype& t) {
    return dt::fromQDateTime(QDateTime::fromSecsSinceEpoch(instantOf(t)));
}

// A time of the file as the wall clock it shows, whatever its zone.
double wallValue(const icaltimetype& t) {
    return dt::encode(t.year, t.month, t.day, t.hour, t.minute, t.second);
}

// The fields name a day and a time that exist: no month 13, no 25:60, no February 30.
bool fieldsExist(const icaltimetype& t) {
    if (!QDate::isValid(t.year, t.month, t.day)) return false;
    return t.is_date || (t.hour >= 0 && t.hour < 24 && t.minute >= 0 && t.minute < 60 && t.second >= 0 && t.second < 60);
}

// The zone of a time as Qt knows it, by its TZID: an IANA name, perhaps after a prefix of the
// program that wrote it ("/freeassociation.sourceforge.net/America/New_York"), or a Windows
// name. Invalid where the name is none of those.
QTimeZone knownZone(const icaltimetype& t) {
    if (icaltime_is_utc(t)) return QTimeZone::utc();
    if (!t.zone) return QTimeZone::systemTimeZone();
    QString id = text(icaltimezone_get_tzid(zoneOf(t)));
    if (id.isEmpty()) id = text(icaltimezone_get_location(zoneOf(t)));
    const QStringList parts = id.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (qsizetype n = parts.size(); n >= 1; --n) {
        const QByteArray candidate = parts.mid(parts.size() - n).join(QLatin1Char('/')).toUtf8();
        if (candidate.contains('/') || n == parts.size())
            if (QTimeZone::isTimeZoneIdAvailable(candidate)) return QTimeZone(candidate);
    }
    const QByteArray iana = QTimeZone::windowsIdToDefaultIanaId(id.toUtf8());
    return iana.isEmpty() ? QTimeZone() : QTimeZone(iana);
}

// How the times of an event become the planner's local times.
enum class TimeReading {
    WallClock, // floating, or a zone whose clock is this computer's over the event's span
    Converted, // another zone, always the same hours apart from this computer's over the span
};

// Whether the event's zone keeps this computer's clock, or the same distance from it, at every
// occurrence from `from` to `to` (seconds since 1970). The distance can only change on the days
// either clock changes, so the occurrences on and about those days are the ones compared.
std::optional<TimeReading> readingOf(const icaltimetype& start, qint64 from, qint64 to) {
    if (!start.zone && !icaltime_is_utc(start)) return TimeReading::WallClock;
    const QTimeZone local = QTimeZone::systemTimeZone();
    const QTimeZone theirs = knownZone(start);
    const QTime wall(start.hour, start.minute, start.second);
    const QDateTime a = QDateTime::fromSecsSinceEpoch(from, QTimeZone::utc());
    const QDateTime b = QDateTime::fromSecsSinceEpoch(to, QTimeZone::utc());
    // The distance between the clocks at the occurrence of that day (in the event's zone).
    const auto apartOn = [&](QDate day) {
        qint64 at = 0;
        int offset = 0;
        if (theirs.isValid()) {
            QDateTime t(day, wall, theirs);
            // A time the clock skips that day is read as the moment after the skip, as it comes.
            for (int more = 1; !t.isValid() && more <= 8; ++more)
                t = QDateTime(day, wall.addSecs(more * 15 * 60), theirs);
            at = t.toSecsSinceEpoch();
            offset = t.offsetFromUtc();
        } else {
            icaltimetype t = start;
            t.year = day.year();
            t.month = day.month();
            t.day = day.day();
            at = static_cast<qint64>(icaltime_as_timet_with_zone(t, t.zone));
            icaltimetype u = icaltime_from_timet_with_zone(static_cast<time_t>(at), 0, icaltimezone_get_utc_timezone());
            offset = icaltimezone_get_utc_offset_of_utc_time(zoneOf(start), &u, nullptr);
        }
        return local.offsetFromUtc(QDateTime::fromSecsSinceEpoch(at, QTimeZone::utc())) - offset;
    };
    const QDate first(start.year, start.month, start.day);
    const QDate last = first.addDays((to - from) / 86400 + 1);
    QList<QDate> days{first};
    if (theirs.isValid()) {
        for (const QTimeZone& z : {local, theirs})
            for (const QTimeZone::OffsetData& d : z.transitions(a, b))
                for (int near = -1; near <= 1; ++near)
                    days << d.atUtc.toTimeZone(theirs).date().addDays(near);
    } else { // a zone only the file describes: day by day
        for (QDate d = first; d <= last; d = d.addDays(1))
            days << d;
    }
    std::optional<int> apart;
    for (const QDate& day : days) {
        if (day < first || day > last) continue;
        const int d = apartOn(day);
        if (apart && *apart != d) return std::nullopt;
        apart = d;
    }
    return apart.value_or(0) == 0 ? TimeReading::WallClock : TimeReading::Converted;
}

double planTime(const icaltimetype& t, TimeReading reading) {
    return reading == TimeReading::WallClock && !icaltime_is_utc(t) ? wallValue(t) : localValue(t);
}

// The day of the week, 1 = Sunday, of a time as its own zone tells it.
int ownWeekday(const icaltimetype& t) {
    return icaltime_day_of_week(t);
}

bool anyBy(const short* values) {
    return values[0] != ICAL_RECURRENCE_ARRAY_MAX;
}

// The parts of a rule the planner has no repeat kind for, by their names in the file.
QString unmappedRuleParts(const icalrecurrencetype& r, bool weekly) {
    QStringList parts;
    if (anyBy(r.by_second)) parts << QStringLiteral("BYSECOND");
    if (anyBy(r.by_minute)) parts << QStringLiteral("BYMINUTE");
    if (anyBy(r.by_hour)) parts << QStringLiteral("BYHOUR");
    if (!weekly && anyBy(r.by_day)) parts << QStringLiteral("BYDAY");
    if (anyBy(r.by_month_day)) parts << QStringLiteral("BYMONTHDAY");
    if (anyBy(r.by_year_day)) parts << QStringLiteral("BYYEARDAY");
    if (anyBy(r.by_week_no)) parts << QStringLiteral("BYWEEKNO");
    if (anyBy(r.by_month)) parts << QStringLiteral("BYMONTH");
    if (anyBy(r.by_set_pos)) parts << QStringLiteral("BYSETPOS");
    return parts.join(QStringLiteral(", "));
}

QString frequencyName(icalrecurrencetype_frequency f) {
    switch (f) {
    case ICAL_SECONDLY_RECURRENCE: return QStringLiteral("every second");
    case ICAL_MINUTELY_RECURRENCE: return QStringLiteral("by the minute");
    case ICAL_HOURLY_RECURRENCE: return QStringLiteral("hourly");
    case ICAL_MONTHLY_RECURRENCE: return QStringLiteral("monthly");
    case ICAL_YEARLY_RECURRENCE: return QStringLiteral("yearly");
    default: return QStringLiteral("in an unknown way");
    }
}

// libical's own zone of an IANA name, perhaps written after a prefix; null where it has none.
icaltimezone* builtinZone(const QString& tzid) {
    const QStringList parts = tzid.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (qsizetype n = parts.size(); n >= 2; --n)
        if (icaltimezone* z = icaltimezone_get_builtin_timezone(parts.mid(parts.size() - n).join(QLatin1Char('/')).toUtf8().constData()))
            return z;
    return tzid == QLatin1String("UTC") ? icaltimezone_get_utc_timezone() : nullptr;
}

// Offsets from UTC beyond these hours are no clock's.
constexpr int kMostOffsetHours = 18;

// What is wrong with the zone a time is written in, as its VTIMEZONE describes it: no rules
// (libical would read every time of it as UTC), or an offset no clock has.
QString zoneProblem(const icaltimetype& t) {
    if (!t.zone || icaltime_is_utc(t)) return QString();
    icalcomponent* vtz = icaltimezone_get_component(zoneOf(t));
    if (!vtz) return QString(); // one of libical's own
    const QString name = text(icaltimezone_get_tzid(zoneOf(t)));
    int rules = 0;
    for (icalcomponent* c = icalcomponent_get_first_component(vtz, ICAL_ANY_COMPONENT); c;
         c = icalcomponent_get_next_component(vtz, ICAL_ANY_COMPONENT)) {
        const icalcomponent_kind k = icalcomponent_isa(c);
        if (k != ICAL_XSTANDARD_COMPONENT && k != ICAL_XDAYLIGHT_COMPONENT) continue;
        ++rules;
        for (icalproperty_kind pk : {ICAL_TZOFFSETFROM_PROPERTY, ICAL_TZOFFSETTO_PROPERTY}) {
            icalproperty* p = icalcomponent_get_first_property(c, pk);
            if (!p) return QStringLiteral("its time zone \"%1\" has a rule without its offset").arg(name);
            const int offset = pk == ICAL_TZOFFSETFROM_PROPERTY ? icalproperty_get_tzoffsetfrom(p) : icalproperty_get_tzoffsetto(p);
            if (std::abs(offset) > kMostOffsetHours * 3600)
                return QStringLiteral("its time zone \"%1\" is %2%3:%4 hours from UTC, which no clock is")
                    .arg(name, offset < 0 ? QStringLiteral("-") : QStringLiteral("+"))
                    .arg(std::abs(offset) / 3600, 2, 10, QLatin1Char('0'))
                    .arg(std::abs(offset) / 60 % 60, 2, 10, QLatin1Char('0'));
        }
    }
    if (rules == 0) return QStringLiteral("its time zone \"%1\" has no rules").arg(name);
    return QString();
}

// The event's repeat rule, checked for what the planner can keep; nothing when it has none.
std::optional<icalrecurrencetype> ruleOf(icalcomponent* e) {
    const int rules = countOf(e, ICAL_RRULE_PROPERTY);
    if (rules == 0) return std::nullopt;
    if (rules > 1) throw Refused{QStringLiteral("it has more than one repeat rule")};
    const icalrecurrencetype r = icalproperty_get_rrule(icalcomponent_get_first_property(e, ICAL_RRULE_PROPERTY));
    if (r.count > 0) throw Refused{QStringLiteral("it repeats a number of times (COUNT) rather than until a day")};
    const bool weekly = r.freq == ICAL_WEEKLY_RECURRENCE;
    if (!weekly && r.freq != ICAL_DAILY_RECURRENCE)
        throw Refused{QStringLiteral("it repeats %1").arg(frequencyName(r.freq))};
    const QString parts = unmappedRuleParts(r, weekly);
    if (!parts.isEmpty()) throw Refused{QStringLiteral("its repeat rule uses %1").arg(parts)};
    const int interval = std::max<int>(1, r.interval);
    if (weekly && interval != 1) throw Refused{QStringLiteral("it repeats every %1 weeks").arg(interval)};
    if (!weekly && interval > kMostDaysApart)
        throw Refused{QStringLiteral("it repeats every %1 days; every 2 to %2 days can be kept").arg(interval).arg(kMostDaysApart)};
    if (!icaltime_is_null_time(r.until) && !fieldsExist(r.until))
        throw Refused{QStringLiteral("its repeat ends on a day that does not exist")};
    return r;
}

// The repeat of the event as REPTYPE, REPDAYS and REPEND; `start` is DTSTART as read.
void readRule(const icalrecurrencetype& r, const icaltimetype& start, TimeReading reading, Plan& plan) {
    const int interval = std::max<int>(1, r.interval);
    if (r.freq == ICAL_WEEKLY_RECURRENCE) {
        // The weekdays are the file's own; where its zone puts the time on another local day,
        // every weekday moves with it.
        const int shift = dt::dayOfWeek(plan.STARTTIME) - ownWeekday(start);
        QString digits;
        QList<int> days;
        if (!anyBy(r.by_day)) days << ownWeekday(start);
        for (int i = 0; i < ICAL_BY_DAY_SIZE && r.by_day[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i) {
            if (icalrecurrencetype_day_position(r.by_day[i]) != 0)
                throw Refused{QStringLiteral("it repeats on a numbered weekday of the month or year")};
            days << static_cast<int>(icalrecurrencetype_day_day_of_week(r.by_day[i]));
        }
        for (int day = 1; day <= 7; ++day)
            for (int d : days)
                if ((d - 1 + shift + 7) % 7 + 1 == day && !digits.contains(QChar(u'0' + day)))
                    digits += QChar(u'0' + day);
        plan.REPTYPE = Repeat::Weekly;
        plan.REPDAYS = digits.toInt();
    } else if (interval == 1) {
        plan.REPTYPE = Repeat::Daily;
    } else {
        plan.REPTYPE = Repeat::EveryNDays;
        plan.REPDAYS = interval;
    }
    if (icaltime_is_null_time(r.until)) return;
    if (r.until.is_date) {
        plan.REPEND = dt::encode(r.until.year, r.until.month, r.until.day);
        return;
    }
    icaltimetype until = r.until;
    if (!until.zone && !icaltime_is_utc(until)) until.zone = start.zone; // a floating UNTIL is read as the start is
    const double u = planTime(until, reading);
    // The last day is the last one whose occurrence is not after the given moment.
    const double lastDay = dt::timeOf(u) + dt::kSecond / 2 >= dt::timeOf(plan.STARTTIME) ? std::floor(u) : std::floor(u) - 1;
    if (lastDay < std::floor(plan.STARTTIME)) throw Refused{QStringLiteral("its repeat ends before it begins")};
    plan.REPEND = lastDay;
}

// Where the event's zone and this computer's clock part during its span, the reason.
QString zoneReason(const icaltimetype& start) {
    if (icaltime_is_utc(start))
        return QStringLiteral("its times are written in UTC, and the time of day here would change with daylight "
                              "saving time");
    return QStringLiteral("its time zone \"%1\" changes its clock on other days than this computer's, so the time "
                          "of day here would change during the year")
        .arg(text(icaltimezone_get_tzid(zoneOf(start))));
}

struct AlarmRead {
    bool popup = false, mail = false;
    std::optional<int> minutes;
};

void readAlarm(icalcomponent* a, Reminder& r, AlarmRead& seen) {
    icalproperty* action = icalcomponent_get_first_property(a, ICAL_ACTION_PROPERTY);
    icalproperty* trig = icalcomponent_get_first_property(a, ICAL_TRIGGER_PROPERTY);
    if (!action || !trig) throw Refused{QStringLiteral("a reminder of it lacks its action or its moment")};
    if (countOf(a, ICAL_REPEAT_PROPERTY) > 0) throw Refused{QStringLiteral("a reminder of it repeats")};
    const icaltriggertype t = icalproperty_get_trigger(trig);
    icalparameter* related = icalproperty_get_first_parameter(trig, ICAL_RELATED_PARAMETER);
    if (!icaltime_is_null_time(t.time)) throw Refused{QStringLiteral("a reminder of it comes at a fixed time")};
    if (related && icalparameter_get_related(related) == ICAL_RELATED_END)
        throw Refused{QStringLiteral("a reminder of it is timed from its end")};
    const int seconds = -icaldurationtype_as_int(t.duration);
    if (seconds < 0) throw Refused{QStringLiteral("a reminder of it comes after it begins")};
    const int minutes = (seconds + 30) / 60;
    if (minutes > 60) throw Refused{QStringLiteral("a reminder of it comes %1 minutes before it; at most 60 can be kept").arg(minutes)};
    if (seen.minutes && *seen.minutes != minutes) throw Refused{QStringLiteral("its reminders come at different times")};
    seen.minutes = minutes;
    r.NOTIFMIN = minutes;
    switch (icalproperty_get_action(action)) {
    case ICAL_ACTION_DISPLAY:
    case ICAL_ACTION_AUDIO:
        if (seen.popup) throw Refused{QStringLiteral("it has more than one reminder window")};
        seen.popup = true;
        r.NOTIFTEXT = text(icalcomponent_get_description(a));
        r.AUDIOFILE = xValue(a, kAudioFile);
        r.PLAYAUDIO = !r.AUDIOFILE.isEmpty();
        break;
    case ICAL_ACTION_EMAIL: {
        if (seen.mail) throw Refused{QStringLiteral("it has more than one e-mail reminder")};
        seen.mail = true;
        r.EMAILSUBJECT = text(icalcomponent_get_summary(a));
        r.EMAILMESSAGE = text(icalcomponent_get_description(a));
        r.EMAILFROM = xValue(a, kMailFrom);
        QList<Recipient> to;
        for (icalproperty* p = icalcomponent_get_first_property(a, ICAL_ATTENDEE_PROPERTY); p;
             p = icalcomponent_get_next_property(a, ICAL_ATTENDEE_PROPERTY)) {
            QString address = text(icalproperty_get_attendee(p));
            if (address.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive)) address = address.mid(7);
            icalparameter* cn = icalproperty_get_first_parameter(p, ICAL_CN_PARAMETER);
            to.append({cn ? text(icalparameter_get_cn(cn)) : QString(), address});
        }
        // The planner's own copy of the box, where it is there and names the same addresses,
        // keeps names alone and the way it was written; else the attendees make the box.
        const QString ours = xValue(a, kMailTo);
        QStringList theirs, mine;
        for (const Recipient& person : to)
            theirs << person.address.toLower();
        for (const Recipient& person : parseRecipients(ours).people)
            if (!person.address.isEmpty()) mine << person.address.toLower();
        r.EMAILTO = !ours.isEmpty() && mine == theirs ? ours : recipientsText(to);
        break;
    }
    default:
        throw Refused{QStringLiteral("a reminder of it runs a procedure or an action of its own")};
    }
}

// An alarm that does nothing: some calendars write ACTION:NONE (with a trigger in 1976) as a
// placeholder for "no alarm".
bool placeholder(icalcomponent* a) {
    icalproperty* action = icalcomponent_get_first_property(a, ICAL_ACTION_PROPERTY);
    if (!action) return false;
    const icalproperty_action what = icalproperty_get_action(action);
    if (what == ICAL_ACTION_NONE) return true;
    return what == ICAL_ACTION_X && qstricmp(icalvalue_get_x(icalproperty_get_value(action)), "NONE") == 0;
}

void readAlarms(icalcomponent* e, Plan& plan) {
    Reminder r;
    AlarmRead seen;
    for (icalcomponent* a = icalcomponent_get_first_component(e, ICAL_VALARM_COMPONENT); a;
         a = icalcomponent_get_next_component(e, ICAL_VALARM_COMPONENT))
        if (!placeholder(a)) readAlarm(a, r, seen);
    r.NOTIFTYPE = seen.popup && seen.mail ? ReminderType::Both
                  : seen.popup           ? ReminderType::Popup
                  : seen.mail            ? ReminderType::Email
                                         : ReminderType::None;
    r.SENDEMAIL = seen.mail;
    plan.reminder = r;
}

Plan readEvent(icalcomponent* e, const QString& summary) {
    const QString error = readingError(e);
    if (!error.isEmpty()) throw Refused{QStringLiteral("it has a line that cannot be read (%1)").arg(error)};
    if (countOf(e, ICAL_RDATE_PROPERTY) > 0) throw Refused{QStringLiteral("it has extra dates (RDATE)")};
    if (countOf(e, ICAL_EXDATE_PROPERTY) > 0) throw Refused{QStringLiteral("it leaves out dates (EXDATE)")};
    if (countOf(e, ICAL_EXRULE_PROPERTY) > 0) throw Refused{QStringLiteral("it leaves out dates (EXRULE)")};
    if (countOf(e, ICAL_RECURRENCEID_PROPERTY) > 0)
        throw Refused{QStringLiteral("it changes one occurrence of another event (RECURRENCE-ID)")};
    if (icalproperty* status = icalcomponent_get_first_property(e, ICAL_STATUS_PROPERTY))
        if (icalproperty_get_status(status) == ICAL_STATUS_CANCELLED) throw Refused{QStringLiteral("it was cancelled")};
    icalproperty* startProperty = icalcomponent_get_first_property(e, ICAL_DTSTART_PROPERTY);
    if (!startProperty) throw Refused{QStringLiteral("it has no start")};
    icaltimetype start = icalcomponent_get_dtstart(e);
    if (icaltime_is_null_time(start) || !icaltime_is_valid_time(start) || !fieldsExist(start))
        throw Refused{QStringLiteral("its start is no date and time that exists")};
    if (start.is_date) throw Refused{QStringLiteral("it lasts whole days, without a time of day")};
    if (!start.zone)
        if (icalparameter* tz = icalproperty_get_first_parameter(startProperty, ICAL_TZID_PARAMETER)) {
            // A zone the file names without describing it, as some calendars do for the IANA
            // zones everyone knows.
            start.zone = builtinZone(text(icalparameter_get_tzid(tz)));
            if (!start.zone)
                throw Refused{QStringLiteral("its time zone \"%1\" is not described in the file").arg(text(icalparameter_get_tzid(tz)))};
        }
    const QString badZone = zoneProblem(start);
    if (!badZone.isEmpty()) throw Refused{badZone};

    // A repeat is kept in this computer's clock: the span it is checked over is the series, or
    // two years of it (both changes of the clock) where it has no end.
    const std::optional<icalrecurrencetype> rule = ruleOf(e);
    const qint64 from = instantOf(start);
    qint64 to = from;
    if (rule) {
        to = from + 2 * 366 * 86400LL;
        if (!icaltime_is_null_time(rule->until)) {
            icaltimetype until = rule->until;
            if (!until.zone && !icaltime_is_utc(until)) until.zone = start.zone;
            to = std::clamp(instantOf(until), from, to);
        }
    }
    const std::optional<TimeReading> reading = readingOf(start, from, to);
    if (!reading) throw Refused{zoneReason(start)};

    Plan plan;
    plan.STARTTIME = planTime(start, *reading);
    if (!dt::usable(plan.STARTTIME)) throw Refused{QStringLiteral("its start is not a date between 1900 and 9999")};
    plan.ENDTIME = plan.STARTTIME;
    icaltimetype end = icalcomponent_get_dtend(e);
    if (!icaltime_is_null_time(end)) {
        if (!fieldsExist(end)) throw Refused{QStringLiteral("its end is no date and time that exists")};
        if (!end.zone && !icaltime_is_utc(end)) end.zone = start.zone; // an end without a zone is read in the start's
        const qint64 seconds = instantOf(end) - from;
        if (seconds < 0) throw Refused{QStringLiteral("it ends before it begins")};
        if (seconds >= 86400) throw Refused{QStringLiteral("it lasts a day or longer")};
        plan.ENDTIME = dt::roundToSecond(plan.STARTTIME + seconds * dt::kSecond);
    }
    if (rule) readRule(*rule, start, *reading, plan);

    const QString kind = xValue(e, kKind).trimmed().toLower();
    if (kind.isEmpty() || kind == QLatin1String("appointment")) {
        plan.APPTTYPE = Kind::Appointment;
    } else if (kind == QLatin1String("dose")) {
        plan.APPTTYPE = Kind::Dose;
    } else {
        throw Refused{QStringLiteral("its kind \"%1\" is neither a dose nor an appointment").arg(kind)};
    }
    plan.itemName = xValue(e, kItem).trimmed();
    plan.TITLE = xValue(e, kTitle).trimmed();
    if (plan.itemName.isEmpty() && !plan.dose()) {
        // Another calendar's event: its doctor where the summary names one, else its place, else
        // "Other"; the summary, whole, is what the calendar shows of it.
        plan.itemName = doctorNamedIn(summary);
        if (plan.itemName.isEmpty()) {
            plan.itemName = text(icalcomponent_get_location(e)).simplified();
            if (plan.itemName.isEmpty()) plan.itemName = QStringLiteral("Other");
        }
        if (summary.simplified() != QStringLiteral("Dr. ") + plan.itemName) plan.TITLE = summary.simplified();
    }
    if (plan.itemName.isEmpty())
        throw Refused{plan.dose() ? QStringLiteral("it is a dose without its medicine's name")
                                  : QStringLiteral("it has no summary to name its doctor by")};
    plan.personName = xValue(e, kPerson);
    if (plan.dose())
        if (const auto value = parseAmount(xValue(e, kAmount), nullptr))
            plan.amount = {*value, xValue(e, kUnit).simplified().left(20)};
    readAlarms(e, plan);
    return plan;
}

// The file's lines as libical reads them: with any line ends, and each folded line joined again
// before its bytes are read as UTF-8, since a fold may fall inside a character.
QByteArray unfolded(const QByteArray& bytes) {
    QByteArray out = bytes;
    out.replace("\r\n", "\n").replace('\r', '\n');
    out.replace("\n ", "").replace("\n\t", "");
    return out;
}

// Time zones described with more rules than this are refused before they are read: no zone
// has a hundredth of it, and reading it would take minutes.
constexpr int kMostZoneRules = 2000;

// The file as text libical can read: UTF-8 without NUL bytes.
QString unreadable(const QByteArray& bytes, const QByteArray& lines) {
    if (bytes.size() > kMaxCalendarBytes)
        return QStringLiteral("The file is larger than %1 MB; a calendar of plans is far smaller.")
            .arg(kMaxCalendarBytes / (1024 * 1024));
    if (bytes.contains('\0')) return QStringLiteral("The file holds binary data, not calendar text.");
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8(lines);
    if (utf8.hasError()) return QStringLiteral("The file is not UTF-8 text.");
    const QString trimmed = decoded.trimmed();
    if (!trimmed.startsWith(QLatin1String("BEGIN:VCALENDAR"), Qt::CaseInsensitive))
        return QStringLiteral("The file does not begin as an iCalendar file (BEGIN:VCALENDAR).");
    if (!trimmed.endsWith(QLatin1String("END:VCALENDAR"), Qt::CaseInsensitive))
        return QStringLiteral("The file ends before its calendar does: it may have been cut short.");
    const QByteArray upper = lines.toUpper();
    const qsizetype rules = upper.count("BEGIN:STANDARD") + upper.count("BEGIN:DAYLIGHT");
    if (rules > kMostZoneRules)
        return QStringLiteral("The file describes its time zones with %1 rules; no time zone needs more than %2.")
            .arg(rules)
            .arg(kMostZoneRules);
    return QString();
}

} // namespace

QByteArray exportCalendar(const QList<Plan>& plans, const QString& zoneId, int* leftOut, Alarms alarms) {
    const Zone z = localZone(zoneId);
    Component cal(icalcomponent_new_vcalendar());
    icalcomponent_add_property(cal.get(), icalproperty_new_prodid("-//Vantrel//Vantrel Planner//EN"));
    icalcomponent_add_property(cal.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(cal.get(), icalproperty_new_calscale("GREGORIAN"));
    if (z.zone) {
        icalcomponent* vtz = icalcomponent_new_clone(icaltimezone_get_component(z.zone));
        // libical names its zones after its own database; the file names it as the system does.
        if (icalproperty* tzid = icalcomponent_get_first_property(vtz, ICAL_TZID_PROPERTY))
            icalproperty_set_tzid(tzid, z.id.constData());
        icalcomponent_add_component(cal.get(), vtz);
    }
    int skipped = 0;
    for (const Plan& plan : plans) {
        // A repeating plan starts at its first occurrence, so a weekly one starts on a chosen day.
        const auto first = unusableTimes(plan) ? std::nullopt : firstOccurrenceFrom(plan, std::floor(plan.STARTTIME));
        if (!first) {
            ++skipped;
            continue;
        }
        icalcomponent_add_component(cal.get(), eventOf(plan, first->start, z, alarms));
    }
    if (leftOut) *leftOut = skipped;
    char* out = icalcomponent_as_ical_string_r(cal.get());
    QByteArray bytes(out);
    icalmemory_free_buffer(out);
    return bytes;
}

ParsedCalendar parseCalendar(const QByteArray& bytes) {
    ParsedCalendar result;
    const QByteArray lines = unfolded(bytes);
    result.problem = unreadable(bytes, lines);
    if (!result.problem.isEmpty()) return result;
    Component root;
    {
        // libical says what it could not read on standard error; it goes to the trace.
        platform::StderrCapture said;
        root.reset(icalparser_parse_string(lines.constData()));
        const QString complaints = QString::fromUtf8(said.take()).trimmed();
        if (!complaints.isEmpty()) qCWarning(lcCalendar).noquote() << "libical:" << complaints;
    }
    // One calendar, or several one after the other (which libical holds under one root).
    QList<icalcomponent*> calendars;
    if (root && icalcomponent_isa(root.get()) == ICAL_VCALENDAR_COMPONENT) {
        calendars << root.get();
    } else if (root && icalcomponent_isa(root.get()) == ICAL_XROOT_COMPONENT) {
        for (icalcomponent* c = icalcomponent_get_first_component(root.get(), ICAL_VCALENDAR_COMPONENT); c;
             c = icalcomponent_get_next_component(root.get(), ICAL_VCALENDAR_COMPONENT))
            calendars << c;
    }
    if (calendars.isEmpty()) {
        result.problem = QStringLiteral("The file is not an iCalendar file that can be read.");
        return result;
    }
    QSet<QString> changedSeries; // UIDs of which one occurrence is written on its own
    for (icalcomponent* cal : calendars)
        for (icalcomponent* e = icalcomponent_get_first_component(cal, ICAL_VEVENT_COMPONENT); e;
             e = icalcomponent_get_next_component(cal, ICAL_VEVENT_COMPONENT)) {
            CalendarEvent ev;
            ev.summary = text(icalcomponent_get_summary(e));
            if (icalproperty* changed = icalcomponent_get_first_property(e, ICAL_LASTMODIFIED_PROPERTY)) {
                const icaltimetype t = icalproperty_get_lastmodified(changed);
                if (!icaltime_is_null_time(t) && fieldsExist(t)) ev.lastModified = localValue(t);
            }
            const QString uid = text(icalcomponent_get_uid(e)).trimmed().left(kMostUid);
            if (countOf(e, ICAL_RECURRENCEID_PROPERTY) > 0) changedSeries.insert(uid);
            try {
                ev.plan = readEvent(e, ev.summary);
                // The event keeps its identity: imported again, it is the same plan.
                ev.plan->UID = uid;
            } catch (const Refused& r) {
                ev.refusal = r.why;
            }
            result.events.append(ev);
        }
    // A series with an occurrence moved, changed or cancelled on its own would come back with that
    // day at its old time: the series is refused whole.
    for (CalendarEvent& ev : result.events)
        if (ev.plan && !ev.plan->UID.isEmpty() && changedSeries.contains(ev.plan->UID)) {
            ev.plan.reset();
            ev.refusal = QStringLiteral("one of its occurrences was moved, changed or cancelled on its own "
                                        "(RECURRENCE-ID), which a plan cannot keep");
        }
    if (result.events.isEmpty()) result.problem = QStringLiteral("The file holds no events.");
    return result;
}

} // namespace vantrel::plans

// This file is built into the module "vantrel-ical", which brings libical at the first export or
// import rather than at every start. Its only entries: the two functions above.
VANTREL_MODULE_INTERFACE

extern "C" Q_DECL_EXPORT void vantrelExportCalendar(const QList<vantrel::plans::Plan>& plans, const QString& zoneId,
                                                    int* leftOut, vantrel::plans::Alarms alarms, QByteArray& out) {
    out = vantrel::plans::exportCalendar(plans, zoneId, leftOut, alarms);
}

extern "C" Q_DECL_EXPORT void vantrelParseCalendar(const QByteArray& bytes, vantrel::plans::ParsedCalendar& out) {
    out = vantrel::plans::parseCalendar(bytes);
}
