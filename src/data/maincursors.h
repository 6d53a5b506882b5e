#pragma once
// The cursors and list queries the main window keeps for the whole run.
#include "data/listquery.h"
#include "data/table.h"

#include <memory>
#include <vector>

namespace vantrel::data {

class Database;

struct MainCursors {
    explicit MainCursors(Database& db);

    // Only the cursors something reads: the doctors' and medicines' plans, the calendar's plans,
    // the records and links the pages show, the profiles and the reminder rows.
    Table tbplanlist, tbplanlist2, tbplanlist3, tbmedicine, tbmlref, tbdlref, tbdoctor, tbpatient, tbnotif;
    ListQuery qrydoctor, qrymedicine;

    // Opens the nine cursors in their fixed order; the list queries wait for a profile.
    void openAll();
    void closeAll();
    std::vector<Table*> inOpeningOrder();
};

} // namespace vantrel::data
