/*
 * Keeps a fixed table of common units, each with its singular, its plural and whether it counts as
 * pills, and uses it to show, key and count dose amounts. Units outside the table pass through as
 * typed, with whitespace simplified. Numbers are written in the C locale with up to six
 * significant digits, and a typed amount is checked against a pattern before it is converted.
 */
#include "plans/amount.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace vantrel::plans {

namespace {
// Only tablet and capsule set pills, so only their whole amounts come off a pill count.
struct Unit {
    const char* one;
    const char* many;
    bool pills;
};
constexpr Unit kUnits[] = {
    {QT_TRANSLATE_NOOP("Amount", "tablet"), QT_TRANSLATE_NOOP("Amount", "tablets"), true},
    {QT_TRANSLATE_NOOP("Amount", "capsule"), QT_TRANSLATE_NOOP("Amount", "capsules"), true},
    {QT_TRANSLATE_NOOP("Amount", "puff"), QT_TRANSLATE_NOOP("Amount", "puffs"), false},
    {QT_TRANSLATE_NOOP("Amount", "drop"), QT_TRANSLATE_NOOP("Amount", "drops"), false},
    {QT_TRANSLATE_NOOP("Amount", "ml"), QT_TRANSLATE_NOOP("Amount", "ml"), false},
    {QT_TRANSLATE_NOOP("Amount", "mg"), QT_TRANSLATE_NOOP("Amount", "mg"), false},
    {QT_TRANSLATE_NOOP("Amount", "unit"), QT_TRANSLATE_NOOP("Amount", "units"), false},
    {QT_TRANSLATE_NOOP("Amount", "patch"), QT_TRANSLATE_NOOP("Amount", "patches"), false},
    {QT_TRANSLATE_NOOP("Amount", "spray"), QT_TRANSLATE_NOOP("Amount", "sprays"), false},
    {QT_TRANSLATE_NOOP("Amount", "sachet"), QT_TRANSLATE_NOOP("Amount", "sachets"), false},
};

// Matches the English singular only, ignoring case; a plural or translated form gives nullptr, so
// callers pass the key that unitKey makes.
const Unit* common(const QString& unit) {
    for (const Unit& u : kUnits)
        if (unit.compare(QLatin1String(u.one), Qt::CaseInsensitive) == 0) return &u;
    return nullptr;
}

// The C locale keeps a point whatever the screen's language: 0.5 gives "0.5" and 2 gives "2".
QString number(double value) {
    return QLocale::c().toString(value, 'g', 6);
}
} // namespace

QString Amount::text(bool english) const {
    if (!said()) return QString();
    // A unit that simplifies to empty leaves the number alone, with no trailing space.
    const QString shown = unitShown(unit, value, english);
    return shown.isEmpty() ? number(value) : number(value) + QLatin1Char(' ') + shown;
}

std::optional<int> Amount::pills() const {
    const Unit* u = common(unit);
    // 2.0 tablets gives 2; 0.5 tablet, 5 ml or an amount not said give none.
    if (!said() || !u || !u->pills || value != std::floor(value)) return std::nullopt;
    return static_cast<int>(value);
}

QStringList commonUnits() {
    QStringList out;
    for (const Unit& u : kUnits)
        out << QString::fromLatin1(u.one);
    return out;
}

QString unitShown(const QString& unit, double value, bool english) {
    const Unit* u = common(unit);
    if (!u) return unit.simplified();
    // The plural is used only above 1: both 1 and 0.5 take the singular.
    const char* form = value > 1 ? u->many : u->one;
    return english ? QString::fromLatin1(form) : QCoreApplication::translate("Amount", form);
}

QString unitKey(const QString& typed) {
    const QString t = typed.simplified();
    // Each common unit is tried in both forms, in English and translated, and the first match
    // wins: "Tablets" gives "tablet".
    for (const Unit& u : kUnits)
        for (const char* form : {u.one, u.many})
            if (t.compare(QLatin1String(form), Qt::CaseInsensitive) == 0 ||
                t.compare(QCoreApplication::translate("Amount", form), Qt::CaseInsensitive) == 0)
                return QString::fromLatin1(u.one);
    return t;
}

std::optional<double> parseAmount(const QString& typed, QString* why) {
    // Up to four digits, then at most two decimals: "0,5" and "12.25" pass; ".5", "1." and "1e3"
    // fail.
    static const QRegularExpression form(QStringLiteral("^\\d{1,4}([.,]\\d{1,2})?$"));
    const QString t = typed.trimmed();
    if (!form.match(t).hasMatch()) {
        if (why) *why = QCoreApplication::translate("Amount", "Please enter the amount of each dose as a number, such as 1 or 0.5.");
        return std::nullopt;
    }
    const double value = QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    // The pattern lets through 0 and up to 9999.99, so the range is checked here: 0.00 and 1000.5
    // fail, 1000 passes.
    if (value <= 0 || value > kMostAmount) {
        if (why) *why = QCoreApplication::translate("Amount", "The amount of each dose must be more than 0 and at most 1000.");
        return std::nullopt;
    }
    return value;
}

} // namespace vantrel::plans
