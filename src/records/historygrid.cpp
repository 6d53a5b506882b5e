/*
 * Shows one profile's dose log for a period as a lazily read table. HistoryModel keeps only the
 * row count after setQuery, setOrder or refresh. rowAt reads rows from the log in fixed slices and
 * keeps the few slices most recently used, evicting the oldest. HistoryGrid is a QTableView over
 * that model: a click on a column title goes through clickHeader, which sets the indicator and the
 * model's order and so drops every cached slice. On each resize, fitColumns spreads the viewport
 * width over the columns.
 */
#include "records/historygrid.h"

#include "core/datetime.h"
#include "core/shared.h"
#include "data/database.h"
#include "plans/history.h"
#include "widgets/textfit.h"

#include <QHeaderView>
#include <QLocale>

namespace vantrel {

namespace {

// The captions are translated as they are shown, in the language chosen at start.
const struct {
    // Source text only; the context string must match HistoryModel so that HistoryModel::tr finds
    // the translation. The rows are indexed by the Column enum, so their order must follow it.
    const char* caption;
    int width;
} kColumns[] = {{QT_TRANSLATE_NOOP("vantrel::HistoryModel", "Date"), 80},
                {QT_TRANSLATE_NOOP("vantrel::HistoryModel", "Time"), 80},
                {QT_TRANSLATE_NOOP("vantrel::HistoryModel", "Medicine / Doctor"), 150},
                {QT_TRANSLATE_NOOP("vantrel::HistoryModel", "Answer"), 100},
                {QT_TRANSLATE_NOOP("vantrel::HistoryModel", "Answered"), 140},
                {QT_TRANSLATE_NOOP("vantrel::HistoryModel", "Note"), 120}};

// The column is not range-checked; callers pass 0 to ColCount-1.
QString captionOf(int column) {
    return HistoryModel::tr(kColumns[column].caption);
}

QString shortTime(double v) {
    return dt::shownTime(v);
}

// Date, Time and any unknown column all sort by the event time, so clicking Date or Time gives the
// same row order.
plans::DoseLog::Order orderOf(int column) {
    using O = plans::DoseLog::Order;
    switch (column) {
    case HistoryModel::ColItem:
        return O::Item;
    case HistoryModel::ColAnswer:
        return O::Answer;
    case HistoryModel::ColAnswered:
        return O::Answered;
    case HistoryModel::ColNote:
        return O::Note;
    default:
        return O::Time;
    }
}

} // namespace

// Only stores the query; refresh then reads the row count and nothing else.
void HistoryModel::setQuery(data::Database* db, int patientRef, double from, double to) {
    m_db = db;
    m_patientRef = patientRef;
    m_from = from;
    m_to = to;
    refresh();
}

// Slices hold rows in a given order, so a new order must drop them all, which refresh does.
void HistoryModel::setOrder(int column, Qt::SortOrder order) {
    m_order = orderOf(column);
    m_descending = order == Qt::DescendingOrder;
    refresh();
}

// The reset brackets tell attached views to drop their indexes and selection. With no database, a
// closed one or a negative profile, the count stays 0 and the list is empty.
void HistoryModel::refresh() {
    beginResetModel();
    m_slices.clear();
    m_recent.clear();
    m_count = 0;
    if (m_db && m_db->isOpen() && m_patientRef >= 0)
        m_count = plans::DoseLog(*m_db).historyCount(m_patientRef, m_from, m_to);
    endResetModel();
}

int HistoryModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_count;
}

int HistoryModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColCount;
}

// Row 345 lies in slice 3 at place 45, so the read covers offsets 300 to 399. A failed read is not
// cached, so the next call tries again.
std::optional<plans::DoseLogRow> HistoryModel::rowAt(int row) const {
    if (row < 0 || row >= m_count || !m_db || !m_db->isOpen()) return std::nullopt;
    const int slice = row / kSlice;
    auto it = m_slices.find(slice);
    if (it == m_slices.end()) {
        QList<plans::DoseLogRow> rows;
        try {
            rows = plans::DoseLog(*m_db).historySlice(m_patientRef, m_from, m_to, m_order, m_descending,
                                                      slice * kSlice, kSlice);
        } catch (const std::exception&) {
            return std::nullopt; // a locked table: the row is read at the next paint
        }
        // Only the slices last looked at stay: the memory does not grow with the log.
        if (m_recent.size() >= kSlicesKept) m_slices.remove(m_recent.takeFirst());
        it = m_slices.insert(slice, rows);
    }
    // Moves the slice to the end of m_recent, whether it was just read or already held.
    m_recent.removeAll(slice);
    m_recent << slice;
    const int at = row % kSlice;
    // A slice can be shorter than the count promised if the log lost rows since the last refresh.
    if (at >= it->size()) return std::nullopt;
    return it->at(at);
}

// Returns an empty text when the row cannot be read; the view asks again at its next paint.
QString HistoryModel::cellText(int row, int column) const {
    const auto r = rowAt(row);
    if (!r) return {};
    switch (column) {
    case ColDate:
        return dt::shownDate(r->EVENTTIME);
    case ColTime:
        return shortTime(r->EVENTTIME);
    case ColItem:
        // The amount follows the name in parentheses only when one was given.
        return r->amount.said() ? QStringLiteral("%1 (%2)").arg(displayText(r->ITEMNAME, kShortDisplay), r->amount.text())
                                : displayText(r->ITEMNAME, kShortDisplay);
    case ColAnswer:
        return plans::answerText(*r);
    case ColAnswered:
        // An ACTEDAT of 0 or less means the row was never answered, so the cell stays blank.
        return r->ACTEDAT > 0 ? dt::shownDate(r->ACTEDAT) + QLatin1Char(' ') + shortTime(r->ACTEDAT)
                              : QString();
    case ColNote:
        return displayText(r->NOTE, kShortDisplay);
    default:
        return {};
    }
}

QVariant HistoryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    if (role == Qt::DisplayRole) return cellText(index.row(), index.column());
    // A text the column cuts shows whole in its tooltip.
    if (role == Qt::ToolTipRole) {
        // For the other columns the tooltip is the cell text; the item tooltip is the long name
        // without the amount.
        if (index.column() != ColItem && index.column() != ColNote) return cellText(index.row(), index.column());
        const auto r = rowAt(index.row());
        if (!r) return {};
        return displayText(index.column() == ColItem ? r->ITEMNAME : r->NOTE, kLongDisplay);
    }
    return {};
}

// Vertical sections and out-of-range sections get an empty string, so rows carry no numbers.
QVariant HistoryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal && section >= 0 && section < ColCount) return captionOf(section);
    return QString();
}

// At most kSlicesKept × kSlice rows, that is 800.
int HistoryModel::rowsHeld() const {
    int n = 0;
    for (const auto& slice : m_slices)
        n += static_cast<int>(slice.size());
    return n;
}

// Reads straight from the log and bypasses the slice cache, so a full walk does not evict the
// slices on screen. Read errors reach the caller.
void HistoryModel::forEachRow(const std::function<void(const plans::DoseLogRow&)>& each) const {
    if (!m_db || !m_db->isOpen() || m_patientRef < 0) return;
    const plans::DoseLog log(*m_db);
    for (int offset = 0;; offset += kSlice) {
        const auto rows = log.historySlice(m_patientRef, m_from, m_to, m_order, m_descending, offset, kSlice);
        for (const plans::DoseLogRow& r : rows)
            each(r);
        // A short slice is the last one. With 250 rows the reads return 100, 100 and 50; with
        // exactly 200 rows a third, empty read ends the walk.
        if (rows.size() < kSlice) break;
    }
}

// The model is parented to the view and lives as long as it does.
HistoryGrid::HistoryGrid(QWidget* parent) : QTableView(parent), m_model(new HistoryModel(this)) {
    setModel(m_model);
    setAccessibleName(tr("Doses and Appointments"));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    setTabKeyNavigation(false); // Tab moves on to the buttons; the arrows move among the rows
    setTextElideMode(Qt::ElideRight);
    // Every row has the same height, so the view never measures rows it does not show.
    verticalHeader()->setDefaultSectionSize(grown(20, this));
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setFixedWidth(12);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setSortIndicatorShown(true);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setStretchLastSection(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // the columns always fit the list's width
    // Date descending matches the model's initial order (Time, descending), so no reorder is
    // needed at start.
    horizontalHeader()->setSortIndicator(HistoryModel::ColDate, Qt::DescendingOrder);
    // Starting widths only; the first resize replaces them through fitColumns.
    for (int c = 0; c < HistoryModel::ColCount; ++c)
        setColumnWidth(c, kColumns[c].width);
    // Drops every receiver of the title click, so clickHeader alone decides how a click sorts.
    disconnect(horizontalHeader(), &QHeaderView::sectionClicked, nullptr, nullptr);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &HistoryGrid::clickHeader);
    // A reset clears the selection, so listeners are told as if the user had moved it.
    connect(m_model, &QAbstractItemModel::modelReset, this, &HistoryGrid::selectionMoved);
    connect(this, &QTableView::doubleClicked, this,
            [this](const QModelIndex& i) { emit dblClickCell(i.row() + 1, i.column() + 1); });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &HistoryGrid::selectionMoved);
}

void HistoryGrid::resizeEvent(QResizeEvent* e) {
    QTableView::resizeEvent(e);
    fitColumns();
}

// Wide case, for example: date 80, time 70, answer 100, answered 150, item 90 and note 60 give a
// natural width of 550. A viewport 800 wide leaves rest 400, so the item column gets max(90, 240)
// = 240 and the note 160.
void HistoryGrid::fitColumns() {
    const QFontMetrics m = fontMetrics();
    const int pad = 12;
    const int date = m.horizontalAdvance(QStringLiteral("12/31/2026")) + pad;
    const int time = m.horizontalAdvance(QStringLiteral("08:00 PM")) + pad;
    const int answer = std::max(m.horizontalAdvance(tr("Not confirmed")),
                                m.horizontalAdvance(captionOf(HistoryModel::ColAnswer))) +
                       pad;
    const int answered = m.horizontalAdvance(QStringLiteral("12/31/2026 08:00 PM")) + pad;
    const int item = m.horizontalAdvance(captionOf(HistoryModel::ColItem)) + pad;
    const int note = 60;
    const int width = viewport()->width();
    const int natural = date + time + answer + answered + item + note;
    if (width >= natural) {
        // Room to spare: the names and the note share it.
        const int rest = width - date - time - answer - answered;
        setColumnWidth(HistoryModel::ColDate, date);
        setColumnWidth(HistoryModel::ColTime, time);
        setColumnWidth(HistoryModel::ColAnswer, answer);
        setColumnWidth(HistoryModel::ColAnswered, answered);
        setColumnWidth(HistoryModel::ColItem, std::max(item, rest * 3 / 5));
        setColumnWidth(HistoryModel::ColNote, rest - std::max(item, rest * 3 / 5));
        return;
    }
    // A narrow window: every column gives up its share, and a cut text shows whole in its tooltip.
    const int widths[] = {date, time, item, answer, answered, note};
    int used = 0;
    for (int c = 0; c < HistoryModel::ColCount - 1; ++c) {
        const int w = widths[c] * width / natural;
        setColumnWidth(c, w);
        used += w;
    }
    setColumnWidth(HistoryModel::ColNote, std::max(20, width - used));
}

// The base widths from kColumns, not the ones fitted to the window.
QList<HistoryGrid::Column> HistoryGrid::columns() const {
    QList<Column> out;
    for (int c = 0; c < HistoryModel::ColCount; ++c)
        out.append({captionOf(c), kColumns[c].width});
    return out;
}

int HistoryGrid::selectedRow() const {
    const QModelIndexList rows = selectionModel()->selectedRows();
    // 0 means no selection; otherwise the row is 1-based.
    return rows.isEmpty() ? 0 : rows.first().row() + 1;
}

void HistoryGrid::selectShownRow(int shownRow) {
    // Rows out of range, 0 included, are ignored.
    if (shownRow < 1 || shownRow > shownRows()) return;
    selectRow(shownRow - 1);
    scrollTo(m_model->index(shownRow - 1, 0));
}

void HistoryGrid::clickHeader(int column) {
    const QHeaderView* h = horizontalHeader();
    // The same column again turns the order round; another starts as its natural order (the
    // newest first for times, A to Z for texts).
    const bool times = column == HistoryModel::ColDate || column == HistoryModel::ColTime ||
                       column == HistoryModel::ColAnswered;
    Qt::SortOrder order = times ? Qt::DescendingOrder : Qt::AscendingOrder;
    if (h->sortIndicatorSection() == column)
        order = h->sortIndicatorOrder() == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    horizontalHeader()->setSortIndicator(column, order);
    // setOrder refreshes the model, which drops the cached slices and the selection. Example: with
    // Date descending, a click on Date gives ascending; a click on Time starts descending again,
    // because the indicator's section is different.
    m_model->setOrder(column, order);
}

} // namespace vantrel
