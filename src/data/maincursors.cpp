/*
 * Builds the main window's cursors over one Database and opens or closes them as a set. The macro
 * passes each member's own name as its label, so tbplanlist2 reads planlist under the name
 * "tbplanlist2".
 */
#include "data/maincursors.h"

namespace vantrel::data {

#define VANTREL_CURSOR(name, table) name(db, QStringLiteral(table), QStringLiteral(#name))

MainCursors::MainCursors(Database& db)
    : VANTREL_CURSOR(tbplanlist, "planlist"), VANTREL_CURSOR(tbplanlist2, "planlist"),
      VANTREL_CURSOR(tbplanlist3, "planlist"), VANTREL_CURSOR(tbmedicine, "medicine"),
      VANTREL_CURSOR(tbmlref, "mlref"), VANTREL_CURSOR(tbdlref, "dlref"), VANTREL_CURSOR(tbdoctor, "doctor"),
      VANTREL_CURSOR(tbpatient, "patient"), VANTREL_CURSOR(tbnotif, "notif"),
      qrydoctor(db, QStringLiteral("qrydoctor")), qrymedicine(db, QStringLiteral("qrymedicine")) {}

#undef VANTREL_CURSOR

// Three cursors share planlist. openAll and closeAll both walk this list, so a cursor left out of
// it is neither opened nor closed.
std::vector<Table*> MainCursors::inOpeningOrder() {
    return {&tbplanlist, &tbplanlist2, &tbplanlist3, &tbmedicine, &tbmlref,
            &tbdlref,    &tbdoctor,    &tbpatient,   &tbnotif};
}

void MainCursors::openAll() {
    for (Table* t : inOpeningOrder())
        t->open();
}

void MainCursors::closeAll() {
    qrydoctor.close();
    qrymedicine.close();
    for (Table* t : inOpeningOrder())
        t->close();
}

} // namespace vantrel::data
