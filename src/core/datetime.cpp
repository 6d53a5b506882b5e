#include "core/datetime.h"

#include <QLocale>
#include <QTimeZone>
#include <cmath>

namespace vantrel::dt {

namespace {
// 12/30/1899, set at compile time: a value written before main() (a constant of another file)
// is converted right, which a date made at start-up would not yet be there for.
constexpr QDate kEpoch = QDate::fromJulianDay(2415019);
constexpr qint64 kMsPerDay = 86400000;
} // namespace

double fromQDateTime(const QDateTime& t) {
    const QDateTime local = t.toLocalTime();
    const double day = static_cast<double>(kEpoch.daysTo(local.date()));
    return day + local.time().msecsSinceStartOfDay() / static_cast<double>(kMsPerDay);
}

namespace {
// The day and the time of day the value says, as the clock shows them, before any time zone:
// read without asking the system's zone (which it re-reads from disk at every question).
std::pair<QDate, QTime> wallClock(double value) {
    const double day = std::floor(value);
    qint64 ms = std::llround((value - day) * kMsPerDay);
    QDate date = kEpoch.addDays(static_cast<qint64>(day));
    if (ms >= kMsPerDay) {
        date = date.addDays(1);
        ms -= kMsPerDay;
    }
    return {date, QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms))};
}
} // namespace

QDateTime toQDateTime(double value) {
    const auto [date, time] = wallClock(value);
    const QDateTime t(date, time);
    if (!t.isValid()) {
        // A time the clock skips that day (2:30 when 2:00 becomes 3:00) is read with the offset
        // before the skip, as RFC 5545 reads it: 3:30.
        const QDateTime wall(date, time, QTimeZone::utc());
        for (int back = 1; back <= 12; ++back) {
            const QDateTime w = wall.addSecs(-back * 15 * 60);
            const QDateTime before(w.date(), w.time());
            if (before.isValid()) return wall.addSecs(-before.offsetFromUtc()).toLocalTime();
        }
        return t;
    }
    // A time the clock shows twice that day (1:30 when 2:00 becomes 1:00) is the first of the two.
    const QDateTime earlier = t.addSecs(-3600);
    if (earlier.time() == time && earlier.date() == date) return earlier;
    return t;
}

double encode(int year, int month, int day, int hour, int minute, int second) {
    return static_cast<double>(kEpoch.daysTo(QDate(year, month, day))) +
           (hour * 3600 + minute * 60 + second) / 86400.0;
}

double roundToSecond(double v) {
    const double day = std::floor(v);
    const double seconds = std::round((v - day) * 86400.0);
    return day + seconds / 86400.0;
}

double timeOf(double v) {
    return v - std::floor(v);
}

int dayOfWeek(double v) {
    // Qt counts Monday 1 ... Sunday 7.
    return kEpoch.addDays(static_cast<qint64>(std::floor(v))).dayOfWeek() % 7 + 1;
}

QString formatDate(double v) {
    // A day is the same day whatever its clock skips or repeats.
    return QLocale::c().toString(wallClock(v).first, QStringLiteral("M/d/yyyy"));
}

QString formatTimeOfDay(double v) {
    return QLocale::c().toString(wallClock(v).second, QStringLiteral("hh:mm:ss AP"));
}

QString formatTime(double v) {
    return QLocale::c().toString(toQDateTime(v).time(), QStringLiteral("hh:mm:ss AP"));
}

namespace {
bool shownInEnglish() {
    return QLocale().language() == QLocale::English || QLocale().language() == QLocale::C;
}
} // namespace

QString shownDate(double v, const QString& englishForm) {
    const QDate d = toQDateTime(v).date();
    if (shownInEnglish()) return QLocale::c().toString(d, englishForm);
    const QString day = QLocale().toString(d, QLocale::ShortFormat);
    // A form that names the weekday keeps it, in the language's own short name.
    return englishForm.startsWith(QLatin1String("ddd")) ? QLocale().toString(d, QStringLiteral("ddd ")) + day
                                                        : day;
}

QString shownTime(double v, const QString& englishForm) {
    const QTime t = toQDateTime(v).time();
    if (shownInEnglish()) return QLocale::c().toString(t, englishForm);
    return QLocale().toString(t, QLocale::ShortFormat);
}

bool shownHoursAreTwelve() {
    return shownInEnglish() ||
           QLocale().timeFormat(QLocale::ShortFormat).contains(QLatin1String("AP"), Qt::CaseInsensitive);
}

QString formatDateTime(double v) {
    // As the general date-time text: the time is left out at midnight.
    if (timeOf(v) == 0.0) return formatDate(v);
    return formatDate(v) + QLatin1Char(' ') + formatTime(v);
}

QString floatToText(double v) {
    return QLocale::c().toString(v, 'g', 15);
}

double textToFloat(const QString& text, bool* ok) {
    return QLocale::c().toDouble(text.trimmed(), ok);
}

} // namespace vantrel::dt
