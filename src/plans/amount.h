#pragma once
// The amount of one dose, as a person says it: "1 tablet", "2 puffs", "5 ml", "10 units". The
// unit is kept as its English singular (or as typed, for one of the person's own), the number
// as typed; a dosing written before amounts were kept has none, and says none.
#include <QString>
#include <QStringList>
#include <optional>

namespace vantrel::plans {

constexpr double kMostAmount = 1000; // more in one dose is a slip of the keyboard

struct Amount {
    double value = 0; // 0: not said
    QString unit;

    bool said() const { return value > 0; }
    // "1 tablet", "2 tablets", "0.5 tablet", "5 ml"; empty where not said. On the screen in its
    // language; in files (`english`) always in English.
    QString text(bool english = false) const;
    // Whole tablets or capsules: what the pill count takes off for a dose.
    std::optional<int> pills() const;
};

// The units offered, as kept (English singular).
QStringList commonUnits();
// The unit as shown: the common ones in the language of the screen, one of the person's own as
// typed.
QString unitShown(const QString& unit, double value, bool english = false);

// The unit as kept: a common one (typed in its singular or plural, in English or in the language
// of the screen) as its English singular, one of the person's own as typed.
QString unitKey(const QString& typed);

// An amount typed by a person: a number more than 0 and at most kMostAmount, with at most two
// decimals (a point or a comma); the message where it is none.
std::optional<double> parseAmount(const QString& typed, QString* why);

} // namespace vantrel::plans
