/*
 * DataGrid is a read-only table with single-row selection. Its m_map links each shown row
 * (1-based) to that row's position in the list last loaded (1-based), so sorting can move cells
 * while callers still find their data. loadRows fills the cells, keeping each cell's sort key in
 * Qt::UserRole, then re-sorts and fits the columns. sortBy rewrites the cells in the new order and
 * reorders m_map to match. clickHeader flips the order and keeps the highlight on the same row
 * number. Row numbers in the public calls are 1-based, and dataRowOf returns 0 for no row. When
 * onRowChanging is set, it can refuse a move to another row.
 */
#include "widgets/datagrid.h"

#include "core/shared.h"
#include "widgets/textfit.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolTip>
#include <algorithm>
#include <numeric>
#include <vector>

namespace vantrel {

DataGrid::DataGrid(QWidget* parent) : QTableWidget(parent) {
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    // Tab leaves the list for the buttons beside it; the arrows move among the rows.
    setTabKeyNavigation(false);
    // Row height follows the chosen text size through grown().
    verticalHeader()->setDefaultSectionSize(grown(20, this));
    verticalHeader()->setFixedWidth(12);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setSortIndicatorShown(true);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setStretchLastSection(true);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &DataGrid::clickHeader);
    connect(this, &QTableWidget::currentCellChanged, this, &DataGrid::onCurrentCellChanged);
    // Double-clicked cells are reported 1-based in both row and column.
    connect(this, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int column) { emit dblClickCell(row + 1, column + 1); });
    loadRows({});
}

// Setting columns empties the rows; each column's width is the least that fitColumns will give it.
void DataGrid::setColumns(const QList<Column>& columns) {
    m_columns = columns;
    setColumnCount(static_cast<int>(columns.size()));
    QStringList captions;
    for (const Column& c : columns)
        captions << c.caption;
    setHorizontalHeaderLabels(captions);
    for (int i = 0; i < columns.size(); ++i)
        setColumnWidth(i, columns[i].width);
    loadRows({});
}

void DataGrid::loadRows(const QList<QStringList>& rows, const QList<QVariantList>& sortKeys) {
    // Signals stay blocked while rebuilding, so currentCellChanged does not reach onRowChanging
    // halfway through a reload.
    const QSignalBlocker block(this);
    m_map.clear();
    clearContents();
    // An empty list still shows one blank row, e.g. 0 rows gives rowCount 1 with m_map empty; that
    // row is never counted as data.
    setRowCount(std::max<int>(1, static_cast<int>(rows.size())));
    for (int r = 0; r < rows.size(); ++r) {
        m_map << r + 1;
        for (int c = 0; c < columnCount(); ++c) {
            // A row shorter than the column count fills the missing cells with empty text, and a
            // missing sort key stores an invalid QVariant, so that cell sorts by text.
            auto* cell = new QTableWidgetItem(displayText(rows[r].value(c), kShortDisplay));
            cell->setData(Qt::UserRole, sortKeys.value(r).value(c));
            setItem(r, c, cell);
        }
    }
    for (int r = 0; r < rowCount(); ++r)
        setVerticalHeaderItem(r, new QTableWidgetItem(QString()));
    resort();
    fitColumns();
}

void DataGrid::fitColumns() {
    QList<int> widths;
    int total = 0;
    // Each column is at least its configured width, widened to its longest measured text plus
    // padding.
    const int padding = 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 8;
    // Only the longest texts of a column are measured: measuring is slow, and a list may hold a
    // hundred thousand rows.
    constexpr int kMeasured = 64;
    for (int c = 0; c < columnCount(); ++c) {
        int w = m_columns.value(c).width;
        std::vector<const QTableWidgetItem*> items;
        items.reserve(static_cast<size_t>(m_map.size()));
        // Only m_map.size() rows are read, so the blank placeholder row is never measured.
        for (int r = 0; r < m_map.size(); ++r)
            if (const QTableWidgetItem* i = item(r, c)) items.push_back(i);
        const auto longer = [](const QTableWidgetItem* a, const QTableWidgetItem* b) {
            return a->text().size() > b->text().size();
        };
        if (items.size() > kMeasured) {
            // nth_element moves the 64 longest texts to the front, in no order, in linear time;
            // the rest are dropped before measuring.
            std::nth_element(items.begin(), items.begin() + kMeasured, items.end(), longer);
            items.resize(kMeasured);
        }
        for (const QTableWidgetItem* i : items)
            w = std::max(w, fontMetrics().horizontalAdvance(i->text()) + padding);
        widths << w;
        total += w;
    }
    // Fitted widths apply when they all fit the viewport, or while the grid is hidden and its
    // width means nothing yet; otherwise each column falls back to its configured width.
    // resizeEvent runs this again.
    const bool room = total <= viewport()->width() || !isVisible();
    for (int c = 0; c < columnCount(); ++c)
        setColumnWidth(c, room ? widths[c] : m_columns.value(c).width);
}

void DataGrid::resizeEvent(QResizeEvent* e) {
    QTableWidget::resizeEvent(e);
    fitColumns();
}

QString DataGrid::toolTipFor(int shownRow, int column) const {
    const QTableWidgetItem* i = item(shownRow - 1, column);
    if (!i || i->text().isEmpty()) return {};
    // A tip is shown only when the text, plus padding, is wider than its column, i.e. when it is
    // cut off.
    const int padding = 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 4;
    return fontMetrics().horizontalAdvance(i->text()) + padding > columnWidth(column) ? i->text() : QString();
}

bool DataGrid::viewportEvent(QEvent* e) {
    if (e->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(e);
        const QModelIndex index = indexAt(help->pos());
        const QString tip = index.isValid() ? toolTipFor(index.row() + 1, index.column()) : QString();
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, viewport(), visualRect(index));
        // The tooltip event is always consumed, so a cell that fits hides any tip still showing
        // instead of letting the default tooltip appear.
        return true;
    }
    return QTableWidget::viewportEvent(e);
}

int DataGrid::dataRowOf(int shownRow) const {
    // After sorting, shown row 1 may map to data row 3; a number outside 1..m_map.size() gives 0.
    return shownRow >= 1 && shownRow <= m_map.size() ? m_map[shownRow - 1] : 0;
}

QString DataGrid::cell(int shownRow, int column) const {
    const QTableWidgetItem* i = item(shownRow - 1, column);
    return i ? i->text() : QString();
}

int DataGrid::selectedRow() const {
    // With no current row this reports row 1.
    return currentRow() < 0 ? 1 : currentRow() + 1;
}

void DataGrid::selectShownRow(int shownRow) {
    const QSignalBlocker block(this);
    if (m_map.isEmpty()) { // the empty row is there to be seen, not chosen
        setCurrentCell(-1, -1);
        clearSelection();
        return;
    }
    // The row is clamped into range, e.g. 0 selects the first row and 99 in a 5-row grid selects
    // the fifth.
    const int row = std::clamp(shownRow, 1, std::max(1, rowCount())) - 1;
    setCurrentCell(row, 0);
    QTableWidget::selectRow(row);
}

void DataGrid::sortBy(int column, Qt::SortOrder order) {
    // The column is clamped and the header indicator set even when there are fewer than two rows,
    // so the chosen order shows before any data arrives.
    m_sortColumn = std::clamp(column, 0, std::max(0, columnCount() - 1));
    m_sortOrder = order;
    horizontalHeader()->setSortIndicator(m_sortColumn, m_sortOrder);
    if (m_map.size() < 2) return;
    // Read the rows, order them (a stable sort; by key where a cell has one, else by text with
    // letter case aside), and write them back.
    using Cell = std::pair<QString, QVariant>;
    QList<QList<Cell>> cells;
    for (int r = 0; r < rowCount(); ++r) {
        QList<Cell> row;
        for (int c = 0; c < columnCount(); ++c)
            row << Cell{item(r, c)->text(), item(r, c)->data(Qt::UserRole)};
        cells << row;
    }
    // Two cells that both have a key compare as numbers; if either lacks one, both compare by
    // text, ignoring case.
    const auto compare = [](const Cell& a, const Cell& b) {
        if (a.second.isValid() && b.second.isValid()) {
            const double x = a.second.toDouble(), y = b.second.toDouble();
            return x < y ? -1 : x > y ? 1 : 0;
        }
        return a.first.compare(b.first, Qt::CaseInsensitive);
    };
    QList<int> sorted(cells.size());
    std::iota(sorted.begin(), sorted.end(), 0);
    // A stable sort keeps rows with equal cells in their previous order, in either direction.
    std::stable_sort(sorted.begin(), sorted.end(), [&](int a, int b) {
        const int cmp = compare(cells[a][m_sortColumn], cells[b][m_sortColumn]);
        return m_sortOrder == Qt::AscendingOrder ? cmp < 0 : cmp > 0;
    });
    const QList<int> oldMap = m_map;
    const QSignalBlocker block(this);
    for (int r = 0; r < sorted.size(); ++r) {
        // Shown row r now holds the row that sorted[r] named, so its data row number moves with
        // it.
        m_map[r] = oldMap[sorted[r]];
        for (int c = 0; c < columnCount(); ++c) {
            item(r, c)->setText(cells[sorted[r]][c].first);
            item(r, c)->setData(Qt::UserRole, cells[sorted[r]][c].second);
        }
    }
}

void DataGrid::clickHeader(int column) {
    // Clicking the column already sorted ascending flips it to descending; any other click sorts
    // ascending.
    const Qt::SortOrder order = column == m_sortColumn && m_sortOrder == Qt::AscendingOrder
                                    ? Qt::DescendingOrder
                                    : Qt::AscendingOrder;
    const int selected = selectedRow();
    sortBy(column, order);
    selectShownRow(selected); // the highlight stays on the row number; the handler follows it
    emit clickSort(column);
}

void DataGrid::onCurrentCellChanged(int row, int, int oldRow, int) {
    if (m_quiet || row == oldRow || row < 0) return;
    // onRowChanging receives the new 1-based row; if it refuses, the grid returns to the old row,
    // or the first row when there was none. m_quiet keeps that move back from asking again.
    if (onRowChanging && !onRowChanging(row + 1)) {
        m_quiet = true;
        setCurrentCell(std::max(oldRow, 0), 0);
        m_quiet = false;
    }
}

} // namespace vantrel
