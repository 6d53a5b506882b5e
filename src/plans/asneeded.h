#pragma once
// A medicine a person takes only when needed: at most so many doses a day and at least so many
// hours apart, where those limits are set (0: none). A dose logged against them is said first,
// and written only where the person still wants it.
#include <QString>
#include <optional>

namespace vantrel::data {
class Database;
}

namespace vantrel::plans {

struct AsNeeded {
    bool on = false;
    int maxPerDay = 0; // 0: no limit
    int minHours = 0;  // 0: no limit
};

constexpr int kMostAsNeededPerDay = 24;
constexpr int kMostAsNeededHours = 72;

AsNeeded asNeededOf(data::Database& db, int patientRef, int medRef);

// The advice a dose at `at` goes against, as a question, or nothing: "The last dose of Ibuprofen
// was 2 hours ago; at least 6 hours are advised. Log it anyway?"
std::optional<QString> asNeededWarning(data::Database& db, int patientRef, int medRef, const QString& medicine,
                                       double at);

} // namespace vantrel::plans
