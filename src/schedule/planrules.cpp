/*
 * Decides, without any window, what the wizards' reminder and plan pages accept and how they move
 * from page to page. nextPage and previousPage route through the reminder pages by type. Each
 * check function returns the message of the first failure or nothing, and checkAll runs them over
 * one ReminderValues snapshot. reminderFrom and valuesFrom convert between that snapshot and a
 * stored reminder row. The other helpers convert appointment lengths, weekday sets and day values;
 * none of them keeps state, so they can be called in any order.
 */
#include "schedule/planrules.h"

#include "core/datetime.h"
#include "plans/recipients.h"

#include <QCoreApplication>
#include <QLocale>
#include <cmath>

namespace vantrel::plans {

// Routes by type: Popup goes Type, Time, Popup, Finish; Email goes Type, Time, Email, Finish; Both
// goes Type, Time, Popup, Email, Finish; None goes straight from Type to Finish. previousPage
// walks the same routes backwards, so the two must be changed together.
ReminderPage nextPage(ReminderPage on, ReminderType type) {
    switch (on) {
    case ReminderPage::HostLast:
        return ReminderPage::Type;
    case ReminderPage::Type:
        return type == ReminderType::None ? ReminderPage::Finish : ReminderPage::Time;
    case ReminderPage::Time:
        return type == ReminderType::Email ? ReminderPage::Email : ReminderPage::Popup;
    case ReminderPage::Popup:
        return type == ReminderType::Popup ? ReminderPage::Finish : ReminderPage::Email;
    case ReminderPage::Email:
    case ReminderPage::Finish:
        return ReminderPage::Finish;
    }
    // Reached only for a value outside the enum's listed cases.
    return ReminderPage::Finish;
}

ReminderPage previousPage(ReminderPage on, ReminderType type) {
    switch (on) {
    case ReminderPage::HostLast:
    case ReminderPage::Type:
        return ReminderPage::HostLast;
    case ReminderPage::Time:
        return ReminderPage::Type;
    case ReminderPage::Popup:
        return ReminderPage::Time;
    case ReminderPage::Email:
        // Email is entered from Popup only on the Both route; on the Email route it follows Time.
        return type == ReminderType::Both ? ReminderPage::Popup : ReminderPage::Time;
    // Finish is entered from the last page of the type's route: Popup for Popup, Type for None,
    // and Email for Email and Both.
    case ReminderPage::Finish:
        if (type == ReminderType::Popup) return ReminderPage::Popup;
        if (type == ReminderType::None) return ReminderPage::Type;
        return ReminderPage::Email;
    }
    return ReminderPage::Type;
}

namespace {
// A whole number as typed: digits with an optional sign, blanks around them allowed.
std::optional<long long> wholeNumber(const QString& text) {
    // QString::toLongLong fails for empty text, letters, a decimal point or a value beyond long
    // long, and each of these gives nothing; for example " 30 " gives 30 and "3.5" gives nothing.
    bool ok = false;
    const long long v = text.trimmed().toLongLong(&ok);
    return ok ? std::optional(v) : std::nullopt;
}

bool hasLineBreak(const QString& s) {
    return s.contains(QLatin1Char('\n')) || s.contains(QLatin1Char('\r'));
}
} // namespace

std::optional<QString> checkMinutes(const QString& text) {
    const auto v = wholeNumber(text);
    if (!v) return QCoreApplication::translate("vantrel::planrules", "Invalid number of minutes");
    // 0 is refused because a stored 0 means "at the time" (see reminderFrom and valuesFrom); the
    // upper bound matches the spin box's range.
    if (*v < 1 || *v > 60)
        return QCoreApplication::translate("vantrel::planrules",
                                           "Number of minutes should be between 1 and 60");
    return std::nullopt;
}

std::optional<QString> checkPopupText(const QString& text) {
    if (text.size() > kMaxMessageLength)
        return QCoreApplication::translate("vantrel::planrules",
                                           "The pop-up text is too long: it may hold at most %1 characters.")
            .arg(kMaxMessageLength);
    return std::nullopt;
}

std::optional<QString> checkAudio(bool playAudio, const QString& path) {
    if (playAudio && path.isEmpty())
        return QCoreApplication::translate("vantrel::planrules", "Please select an audio file to play");
    return std::nullopt;
}

std::optional<QString> checkEmail(const QString& from, const QString& to, const QString& subject,
                                  const QString& message) {
    // Subject may stay empty; From, To and the message are required in that order, so the first
    // empty one decides the message shown.
    if (from.isEmpty())
        return QCoreApplication::translate("vantrel::planrules", "Please enter a from address");
    if (to.isEmpty())
        return QCoreApplication::translate("vantrel::planrules",
                                           "Please enter an address to send the message to");
    if (message.isEmpty()) return QCoreApplication::translate("vantrel::planrules", "Please enter a message");
    // Sizes are QString sizes, counted in UTF-16 code units.
    if (from.size() > kMaxLineLength || to.size() > kMaxLineLength || subject.size() > kMaxLineLength)
        return QCoreApplication::translate(
                   "vantrel::planrules",
                   "The From, To and Subject boxes may hold at most %1 characters each.")
            .arg(kMaxLineLength);
    if (message.size() > kMaxMessageLength)
        return QCoreApplication::translate("vantrel::planrules",
                                           "The message text is too long: it may hold at most %1 characters.")
            .arg(kMaxMessageLength);
    // These become header lines of the message: a line break there could add headers of its own.
    if (hasLineBreak(from) || hasLineBreak(to) || hasLineBreak(subject))
        return QCoreApplication::translate("vantrel::planrules",
                                           "The From, To and Subject boxes may not hold a line break");
    // Last, the rules for the To text decide, and their result, a message or nothing, is returned
    // as it is.
    return plans::recipientsProblem(to);
}

std::optional<QString> checkXDays(const QString& text) {
    const auto v = wholeNumber(text);
    if (!v) return QCoreApplication::translate("vantrel::planrules", "Invalid number of days");
    if (*v < 2 || *v > kMostDaysApart)
        return QCoreApplication::translate("vantrel::planrules", "Number of days must be between 2 and 14");
    return std::nullopt;
}

std::optional<QString> checkTimesOfDay(const QList<QTime>& times) {
    if (times.isEmpty()) return QCoreApplication::translate("PlanRules", "Please enter a time of day.");
    if (times.size() > kMostTimesADay)
        return QCoreApplication::translate("PlanRules", "A dosing has at most six times of day.");
    // Each pair is compared once, on hour and minute only, so 8:00:00 and 8:00:30 count as the
    // same time; the time reported is formatted in the C locale, for example "8:00 AM".
    for (qsizetype i = 0; i < times.size(); ++i)
        for (qsizetype j = i + 1; j < times.size(); ++j)
            if (times[i].hour() == times[j].hour() && times[i].minute() == times[j].minute())
                return QCoreApplication::translate("PlanRules", "%1 is twice among the times of day.")
                    .arg(QLocale::c().toString(times[i], QStringLiteral("h:mm AP")));
    return std::nullopt;
}

std::optional<QString> checkWeekdays(const std::array<bool, 7>& days) {
    // One selected day is enough; all seven false fails.
    for (bool d : days)
        if (d) return std::nullopt;
    return QCoreApplication::translate("vantrel::planrules", "Please select at least one day.");
}

const QStringList& lengthItems() {
    // lengthItemFor returns an index into this list, so the order matters: half-hour steps up to
    // 8, then whole hours up to 24.
    static const QStringList items{".5", "1",   "1.5", "2",   "2.5", "3",  "3.5", "4",  "4.5", "5",  "5.5",
                                   "6",  "6.5", "7",   "7.5", "8",   "9",  "10",  "11", "12",  "13", "14",
                                   "15", "16",  "17",  "18",  "19",  "20", "21",  "22", "23",  "24"};
    return items;
}

std::optional<double> lengthValue(const QString& item) {
    bool ok = false;
    // Zero and negative values give nothing as well as unparsable text, so a length read here is
    // always positive.
    const double v = QLocale::c().toDouble(item.trimmed(), &ok);
    return ok && v > 0 ? std::optional(v) : std::nullopt;
}

int lengthItemFor(double lengthDays) {
    // Days become tenths of an hour: 0.0625 days × 24 × 10 = 15, which matches "1.5" (1.5 × 10 =
    // 15) at index 2. Comparing whole tenths avoids an exact comparison of fractional doubles.
    const double tenths = std::nearbyint(lengthDays * 24.0 * 10.0); // halves to the even neighbour
    for (int i = 0; i < lengthItems().size(); ++i)
        if (std::nearbyint(*lengthValue(lengthItems()[i]) * 10.0) == tenths) return i;
    return -1;
}

QString weekdayDigits(const std::array<bool, 7>& days) {
    QString out;
    // Index 0 (Sunday) becomes '1', so Sunday and Tuesday together give "13".
    for (int d = 0; d < 7; ++d)
        if (days[static_cast<size_t>(d)]) out += QChar(u'1' + d);
    return out;
}

std::array<bool, 7> weekdaysFrom(const QString& digits) {
    std::array<bool, 7> days{};
    // Characters outside 1..7 are skipped and a repeat sets the same day again, so "1x11" gives
    // Sunday only.
    for (QChar c : digits)
        if (c >= u'1' && c <= u'7') days[static_cast<size_t>(c.unicode() - u'1')] = true;
    return days;
}

double dayAndTime(const QDate& day, const QTime& time) {
    // Midnight of the day is floored to drop any fraction left by the conversion. The time of day
    // is then added as a fraction of 86 400 000 ms, so 12:00 adds 0.5.
    const double d = std::floor(dt::fromQDateTime(QDateTime(day, QTime(0, 0))));
    return dt::roundToSecond(d + time.msecsSinceStartOfDay() / 86400000.0);
}

double endOfDay(double day) {
    // The result is one second before the next day starts: 45000.7 gives 45001 − kSecond, so every
    // moment of that day falls at or before it.
    return std::floor(day) + 1.0 - dt::kSecond;
}

double rhythmDayOnOrBefore(double firstDay, int everyXDays, double today) {
    const double first = std::floor(firstDay), now = std::floor(today);
    // A step below 1, or a today that is not after the first day, keeps the first day.
    if (everyXDays < 1 || now <= first) return first;
    // Counts the whole steps that fit: first 100, every 3, today 108 gives floor(8/3) = 2 and so
    // 106, and the days 106, 109, … stay three apart from 100.
    return first + std::floor((now - first) / everyXDays) * everyXDays;
}

std::optional<QString> checkAll(const ReminderValues& v) {
    // The checks run in page order, so the message shown belongs to the earliest page that fails.
    if (!v.atTime)
        if (auto m = checkMinutes(v.minutesText)) return m;
    if (v.type == ReminderType::Popup || v.type == ReminderType::Both) {
        if (auto m = checkPopupText(v.popupText)) return m;
        if (auto m = checkAudio(v.playAudio, v.audioFile)) return m;
    }
    if (v.type == ReminderType::Email || v.type == ReminderType::Both)
        if (auto m = checkEmail(v.from, v.to, v.subject, v.message)) return m;
    return std::nullopt;
}

plans::Reminder reminderFrom(const ReminderValues& v) {
    const bool popup = v.type == ReminderType::Popup || v.type == ReminderType::Both;
    const bool mail = v.type == ReminderType::Email || v.type == ReminderType::Both;
    plans::Reminder r;
    r.NOTIFTYPE = v.type;
    // Fields of pages the type skips are stored empty, even when their boxes still hold text.
    r.NOTIFTEXT = popup ? v.popupText : QString();
    r.PLAYAUDIO = popup && v.playAudio;
    r.AUDIOFILE = popup ? v.audioFile : QString();
    r.SENDEMAIL = mail;
    r.EMAILFROM = mail ? v.from : QString();
    r.EMAILTO = mail ? v.to : QString();
    r.EMAILSUBJECT = mail ? v.subject : QString();
    r.EMAILMESSAGE = mail ? v.message : QString();
    // In PlanWizard::finish this runs only after checkAll has passed, so when atTime is false the
    // text parses to 1..60. 0 is kept for "at the time", and valuesFrom reads it back as atTime.
    r.NOTIFMIN = v.atTime ? 0 : static_cast<int>(v.minutesText.trimmed().toLongLong());
    return r;
}

ReminderValues valuesFrom(const plans::Reminder& r) {
    ReminderValues v;
    // A row another program wrote with no type it knows shows as a pop-up, to be chosen anew.
    v.type = r.NOTIFTYPE == ReminderType::Unknown ? ReminderType::Popup : r.NOTIFTYPE;
    // With atTime set, the minutes box keeps its default text "15".
    v.atTime = r.NOTIFMIN == 0;
    if (!v.atTime) v.minutesText = QString::number(r.NOTIFMIN);
    v.popupText = r.NOTIFTEXT;
    v.playAudio = r.PLAYAUDIO;
    v.audioFile = r.AUDIOFILE;
    v.from = r.EMAILFROM;
    v.to = r.EMAILTO;
    v.subject = r.EMAILSUBJECT;
    v.message = r.EMAILMESSAGE;
    return v;
}

} // namespace vantrel::plans
