/*
 * Implements what the two-list record pages share, while each subclass supplies its cursors, list
 * query, statement, plan cells and wizard through virtual methods. A profile switch refilters the
 * link cursor, gives the query its new statement, reloads the grid and selects the first shown
 * row. The subclass's rowChanging then fills the details and the plans through showPlans.
 * Household changes arrive in follow, which reopens the affected cursors and re-selects a row.
 * While change runs a write, it sets m_rowAfterChange so follow can pick the row that write asked
 * for. m_shownPlans maps plan-grid rows to APPTIDs for selectedPlan.
 */
#include "records/recordspage.h"

#include "core/datetime.h"
#include "data/listquery.h"
#include "data/table.h"
#include "ui/messages.h"
#include "widgets/datagrid.h"

#include <QPushButton>
#include <QSplitter>

namespace vantrel {

RecordsPage::RecordsPage(PageHost& host, QWidget* parent) : QWidget(parent), m_host(host) {}

void RecordsPage::switchProfile(int patientRef) {
    data::Table& links = linkCursor();
    links.setFilter(QStringLiteral("patientref = %1").arg(patientRef));
    links.setFiltered(true);
    links.reopen();
    // The query is closed before its statement is replaced, and the sort column is reset before
    // reloadList reopens and fills it, so the new profile's rows arrive in the first column's
    // order.
    listQuery().close();
    listQuery().setSql(listSql(patientRef));
    listGrid()->resetSortColumn();
    reloadList();
    listGrid()->selectShownRow(1);
    rowChanging(1);
}

void RecordsPage::sortLists() {
    listGrid()->resort();
    planGrid()->resort();
}

void RecordsPage::showFirstRow() {
    listGrid()->selectShownRow(1);
    rowChanging(1);
}

void RecordsPage::setPanelHeights(int list, int plans) {
    // The page's real height is unknown here, so 0 is passed as the room to fit into; showEvent
    // fits the stored pair again to the splitter's actual height.
    m_stored = fitListHeights({list, plans}, 0);
    setListHeights(m_page, m_stored.upper, m_stored.lower);
}

ListHeights RecordsPage::panelHeights() const {
    // Before the first show the panels have no real height, so the stored pair is returned
    // unchanged.
    if (!m_shown) return m_stored;
    return {listPanel()->height(), planPanel()->height()};
}

void RecordsPage::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Only the first show fits the stored heights; later shows keep whatever the splitter was
    // dragged to.
    if (m_shown) return;
    m_shown = true;
    const ListHeights h = fitListHeights(m_stored, m_page.splitter->height());
    setListHeights(m_page, h.upper, h.lower);
}

void RecordsPage::reloadList() {
    fillGrid(listGrid(), listQuery());
}

void RecordsPage::applyColorScheme(int scheme) {
    paintTwoListPage(m_page, scheme);
}

void RecordsPage::fillGrid(DataGrid* grid, data::ListQuery& query) {
    query.reopen();
    QList<QStringList> rows;
    // Each query row becomes one grid row, with a cell per grid column read from that column's
    // field as text, so the grid's column list decides which fields are read and in what order.
    for (int r = 0; r < query.rowCount(); ++r) {
        QStringList cells;
        for (const DataGrid::Column& c : grid->columns())
            cells << query.value(r, c.field).toString();
        rows << cells;
    }
    grid->loadRows(rows);
}

int RecordsPage::queryRowOf(DataGrid* grid, int shownRow, const data::ListQuery& query) const {
    if (!query.active()) return -1;
    const int r = grid->dataRowOf(shownRow);
    // dataRowOf gives a 1-based data row, turned into a 0-based query row only inside 1..rowCount:
    // a shown row mapped to data row 3 gives 2, while 0 or a row past the end gives -1.
    return r >= 1 && r <= query.rowCount() ? r - 1 : -1;
}

void RecordsPage::showPlans(data::Table& plans, int row) {
    QList<QStringList> rows;
    QList<QVariantList> keys; // what each cell sorts by: date-times by time, not by their text
    // Cleared first, so an inactive plan cursor leaves both the grid and the APPTID map empty.
    m_shownPlans.clear();
    if (plans.active()) {
        const std::vector<data::Row> all = plans.rows(planFields());
        preparePlanCells(all);
        rows.reserve(static_cast<qsizetype>(all.size()));
        keys.reserve(static_cast<qsizetype>(all.size()));
        for (const data::Row& plan : all) {
            PlanCells cells = planCells(plan);
            rows << std::move(cells.text);
            keys << std::move(cells.keys);
            // Kept in the same order as the rows loaded into the grid, which lets selectedPlan go
            // from a data row back to an APPTID.
            m_shownPlans << plan.integer(QStringLiteral("APPTID"));
        }
    }
    planGrid()->loadRows(rows, keys);
    planGrid()->selectShownRow(row);
    const bool any = !m_shownPlans.isEmpty();
    m_page.lower.buttons[1]->setEnabled(any);
    m_page.lower.buttons[2]->setEnabled(any);
}

QStringList RecordsPage::planFields() const {
    return {QStringLiteral("APPTID"),  QStringLiteral("STARTTIME"), QStringLiteral("ENDTIME"),
            QStringLiteral("REPTYPE"), QStringLiteral("REPDAYS"),   QStringLiteral("REPEND")};
}

RecordsPage::PlanCells RecordsPage::planCells(const data::Row& plan) const {
    const double start = plan.number(QStringLiteral("STARTTIME"));
    const double end = plan.number(QStringLiteral("ENDTIME"));
    return {{dt::formatDateTime(start), dt::formatDateTime(end)}, {start, end}};
}

int RecordsPage::selectedPlan(data::Table& plans) const {
    const int r = planGrid()->dataRowOf(planGrid()->selectedRow());
    // The data row indexes m_shownPlans 1-based; locate then checks that the plan is still in the
    // cursor and moves the cursor onto it.
    if (!plans.active() || r < 1 || r > m_shownPlans.size()) return -1;
    const int id = m_shownPlans[r - 1];
    return plans.locate(QStringLiteral("APPTID"), id) ? id : -1;
}

void RecordsPage::addPlan() {
    openWizard(false, -1);
}

void RecordsPage::editPlan() {
    const int id = selectedPlan(planCursor());
    if (id >= 0) openWizard(true, id);
}

void RecordsPage::removePlan(const QString& question) {
    if (!Messages::confirm(m_host.window, question)) return;
    const int id = selectedPlan(planCursor());
    if (id < 0) return;
    // Row 0 keeps the list on the row selected now, because removing a plan leaves the list itself
    // unchanged.
    change(0, [&] { m_host.household->removePlan(id); });
}

bool RecordsPage::showRowOf(const QString& field, int key) {
    data::ListQuery& query = listQuery();
    // Shown rows are walked in display order, so the first match in the current sort is selected;
    // rows with no query row behind them are skipped.
    for (int shown = 1; shown <= listGrid()->shownRows(); ++shown) {
        const int r = queryRowOf(listGrid(), shown, query);
        if (r < 0 || query.value(r, field).toInt() != key) continue;
        listGrid()->selectShownRow(shown);
        rowChanging(shown);
        return true;
    }
    return false;
}

void RecordsPage::change(int rowAfter, const std::function<void()>& write) {
    // The row is set only while write() runs, so a follow reached from inside it can use it; it is
    // reset to 0 afterwards, and also before an exception from write is passed on.
    m_rowAfterChange = rowAfter;
    try {
        write();
    } catch (...) {
        m_rowAfterChange = 0;
        throw;
    }
    m_rowAfterChange = 0;
}

void RecordsPage::follow(const plans::Household::Change& change) {
    // A change for another profile is ignored; a patientRef below 0 is taken as touching every
    // profile.
    if (change.patientRef >= 0 && change.patientRef != m_host.ctx.CurrentPatientRef) return;
    if (!linkCursor().active()) return; // no profile shown yet
    if (change.what & plans::Household::Lists) {
        for (data::Table* t : {&linkCursor(), &rowCursor(), &m_host.c().tbnotif})
            t->reopen();
        // A page's own change can ask for a row, such as 1 for the first; otherwise the selected
        // row is kept, and max(1, …) falls back to the first row when none was selected.
        const int row = m_rowAfterChange > 0 ? m_rowAfterChange : listGrid()->selectedRow();
        reloadList();
        listGrid()->selectShownRow(std::max(1, row));
        rowChanging(listGrid()->selectedRow());
    } else if (change.what & plans::Household::Plans) {
        for (data::Table* t : {&planCursor(), &m_host.c().tbnotif})
            t->reopen();
        rowChanging(listGrid()->selectedRow());
    }
}

} // namespace vantrel
