#pragma once
// The kinds a plan, its reminder and a dose answer take. The tables keep them as letters; the
// letters are read and written here and nowhere else, and a letter that is none of them (a row
// another program wrote) reads as Unknown.
#include <QChar>
#include <QString>

namespace vantrel::plans {

enum class Kind : char { Appointment = 'D', Dose = 'M', Unknown = '?' };
enum class Repeat : char { Once = 'N', Daily = 'D', EveryNDays = 'X', Weekly = 'W', Unknown = '?' };
enum class ReminderType : char { None = 'N', Popup = 'P', Email = 'E', Both = 'B', Unknown = '?' };
// "R" raised and not answered, "T" taken (an appointment: attended), "S" skipped, "Z" snoozed,
// "M" missed: its time went by with no answer.
enum class Answer : char { Raised = 'R', Taken = 'T', Skipped = 'S', Snoozed = 'Z', Missed = 'M', Unknown = '?' };

template <typename E>
QString letter(E value) {
    return value == E::Unknown ? QString() : QString(QChar(static_cast<char>(value)));
}

namespace detail {
template <typename E>
constexpr bool known(char c);
template <>
constexpr bool known<Kind>(char c) {
    return c == 'D' || c == 'M';
}
template <>
constexpr bool known<Repeat>(char c) {
    return c == 'N' || c == 'D' || c == 'X' || c == 'W';
}
template <>
constexpr bool known<ReminderType>(char c) {
    return c == 'N' || c == 'P' || c == 'E' || c == 'B';
}
template <>
constexpr bool known<Answer>(char c) {
    return c == 'R' || c == 'T' || c == 'S' || c == 'Z' || c == 'M';
}
} // namespace detail

// The value a table's letter stands for; Unknown for anything else.
template <typename E>
E fromLetter(const QString& text) {
    if (text.size() != 1) return E::Unknown;
    const char c = text.front().toLatin1();
    return detail::known<E>(c) ? static_cast<E>(c) : E::Unknown;
}

} // namespace vantrel::plans
