#pragma once
// A calendar file's events written as plans of one profile. Each plan lands whole, together with
// the doctor or medicine it needs where the profile lacks one of that name, in batches of plans
// that each land in one transaction: an import cut short keeps whole plans only, and a large file
// does not wait for the disk after every plan.
#include "plans/icalendar.h"

#include <QList>
#include <QString>
#include <functional>
#include <utility>

namespace vantrel::data {
class Database;
}

namespace vantrel::plans {

struct ImportReport {
    int written = 0; // plans added
    int updated = 0; // plans the profile had already (by their UID), written again
    QList<std::pair<QString, QString>> refused; // each event not taken (its summary) and why
    int doctorsAdded = 0;
    int medicinesAdded = 0;
    int notReached = 0; // events left when the import was cancelled
};

// Plans written to one transaction.
constexpr qsizetype kImportBatch = 500;

// Told between batches how many events were gone through of how many; returning false cancels
// the rest (what was written stays).
using ImportProgress = std::function<bool(qsizetype done, qsizetype total)>;

// Writes every event of `calendar` that maps to a plan; `now` becomes each plan's CHANGEDAT, so
// none of its earlier reminders is taken for one missed. A fault of the store ends the import
// with the plans written so far kept, and is thrown.
ImportReport importCalendar(data::Database& db, const ParsedCalendar& calendar, int patientRef, double now,
                            const ImportProgress& progress = {});

} // namespace vantrel::plans
