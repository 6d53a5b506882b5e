/*
 * Builds the History page and the small dialog it uses to edit one log row. HistoryPage takes a
 * standard list section and swaps its grid for a HistoryGrid, adds a period chooser, and fills a
 * details box with adherence lines, a square per day and a legend. reload sets the period start,
 * points the grid's model at the profile, selects the first row and recounts the summaries; it
 * runs on show, on a profile switch and on a period change. The Taken, Skipped and Note buttons
 * write through the household and then reload with the edited row kept selected. Export walks
 * every row of the period into a CSV file.
 */
#include "records/historypage.h"

#include "base/errors.h"
#include "core/colorschemes.h"
#include "core/datetime.h"
#include "core/geometry.h"
#include "core/shared.h"
#include "platform/qt/savefile.h"
#include "plans/history.h"
#include "plans/household.h"
#include "records/historygrid.h"
#include "ui/dialogs.h"
#include "ui/messages.h"
#include "widgets/datagrid.h"
#include "widgets/daysquares.h"
#include "widgets/navbar.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>

namespace vantrel {

namespace {

// Splits the packed scheme colour into its red, green and blue parts.
QColor colourOf(std::uint32_t c) {
    return QColor(redOf(c), greenOf(c), blueOf(c));
}

QString shortTime(double v) {
    return dt::shownTime(v);
}

} // namespace

// Only the widget for the given mode is created; takenAt and note check which one exists.
TfrmHistoryEntry::TfrmHistoryEntry(Mode mode, const plans::DoseLogRow& row, QWidget* mainWindow)
    : QDialog(mainWindow) {
    makeFixedDialog(this, "TfrmHistoryEntry", mode == Mode::TakenAt ? tr("Taken At") : tr("Note"));
    auto* layout = new QVBoxLayout(this);
    const QString what = QStringLiteral("%1, %2").arg(displayText(row.ITEMNAME, kShortDisplay),
                                                    dt::formatDateTime(row.EVENTTIME));
    auto* caption = new QLabel(what, this);
    caption->setTextFormat(Qt::PlainText);
    layout->addWidget(caption);
    if (mode == Mode::TakenAt) {
        layout->addWidget(new QLabel(tr("Taken at:"), this));
        // Starts at the recorded time when the row is already answered Taken with a time;
        // otherwise at the scheduled event time.
        dtTakenAt = new QDateTimeEdit(dt::toQDateTime(row.ACTEDAT > 0 && row.STATE == plans::Answer::Taken
                                                          ? row.ACTEDAT
                                                          : row.EVENTTIME),
                                      this);
        dtTakenAt->setObjectName(QStringLiteral("dtTakenAt"));
        dtTakenAt->setDisplayFormat(QStringLiteral("M/d/yyyy hh:mm AP"));
        dtTakenAt->setCalendarPopup(true);
        layout->addWidget(dtTakenAt);
    } else {
        layout->addWidget(new QLabel(tr("Note:"), this));
        // The stored note is cut to kMostNote so the prefilled text fits the edit's length limit.
        teNote = new QLineEdit(row.NOTE.left(kMostNote), this);
        teNote->setObjectName(QStringLiteral("teNote"));
        teNote->setMaxLength(kMostNote);
        teNote->setMinimumWidth(280);
        layout->addWidget(teNote);
    }
    QPushButton* ok = addDialogButtons(this, layout, "BitBtn1", "BitBtn2");
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    setFixedSize(sizeHint());
    placeDialog(this, mainWindow, Placement::SmallDialog);
}

double TfrmHistoryEntry::takenAt() const {
    // Rounded to whole seconds; 0 in note mode, where there is no time field.
    return dtTakenAt ? dt::roundToSecond(dt::fromQDateTime(dtTakenAt->dateTime())) : 0;
}

QString TfrmHistoryEntry::note() const {
    return teNote ? teNote->text() : QString();
}

HistoryPage::HistoryPage(PageHost& host, QWidget* parent) : QWidget(parent), m_host(host) {
    setObjectName(QStringLiteral("TabSheet5"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(makeTitleBar(tr("History"), this));
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->setObjectName(QStringLiteral("TabSheet5Splitter"));
    splitter->setChildrenCollapsible(false);
    splitter->setHandleWidth(3);
    m_list = buildListSection(splitter, {QStringLiteral("Panel50"),
                                         QStringLiteral("Panel51"),
                                         QStringLiteral("Panel52"),
                                         QStringLiteral("Panel53"),
                                         tr("Doses and Appointments"),
                                         QStringLiteral("DBAdvStringGrid5"),
                                         {{QStringLiteral("btnHistoryTaken"), tr("Taken At...")},
                                          {QStringLiteral("btnHistorySkipped"), tr("Skipped")},
                                          {QStringLiteral("btnHistoryNote"), tr("Note...")},
                                          {QStringLiteral("btnExportHistory"), tr("Export...")}}});
    // The list reads the log a screenful at a time, in place of the grid that holds every row.
    m_grid = new HistoryGrid(m_list.grid->parentWidget());
    m_grid->setObjectName(m_list.grid->objectName());
    // replaceWidget hands back the old layout item, which is deleted here; the old grid is then
    // deleted and its pointer nulled so nothing reaches it.
    delete m_list.grid->parentWidget()->layout()->replaceWidget(m_list.grid, m_grid);
    delete m_list.grid;
    m_list.grid = nullptr;
    // The period is chosen at the top of the buttons.
    auto* buttonsLayout = qobject_cast<QVBoxLayout*>(m_list.buttons.first()->parentWidget()->layout());
    cbHistoryPeriod = new QComboBox(this);
    cbHistoryPeriod->setObjectName(QStringLiteral("cbHistoryPeriod"));
    // A period of 0 days stands for the whole history.
    for (int days : kPeriods)
        cbHistoryPeriod->addItem(days ? tr("Last %1 days").arg(days) : tr("All"));
    // Opens on the second entry of kPeriods.
    cbHistoryPeriod->setCurrentIndex(1);
    buttonsLayout->insertWidget(0, new QLabel(tr("Period:"), this));
    buttonsLayout->insertWidget(1, cbHistoryPeriod);
    buttonsLayout->insertSpacing(2, 8);
    splitter->addWidget(m_list.panel);

    QWidget* details = buildDetailsBox(splitter, QStringLiteral("ScrollBox3"), tr("Doses Taken"));
    // Inside a QScrollArea the content widget sits in the viewport, hence the two steps up to
    // reach the scroll area.
    m_detailsBox = qobject_cast<QScrollArea*>(details->parentWidget()->parentWidget());
    m_detailsBox->setMinimumHeight(kMinDetailsBox);
    auto* detailsLayout = qobject_cast<QVBoxLayout*>(details->layout());
    lblAdherence = new QLabel(details);
    lblAdherence->setObjectName(QStringLiteral("lblAdherence"));
    lblAdherence->setTextFormat(Qt::PlainText);
    lblAdherence->setWordWrap(true);
    DoseDays = new DaySquares(details);
    DoseDays->setObjectName(QStringLiteral("DoseDays"));
    DoseDays->setAccessibleName(tr("Doses by day"));
    auto* legend = new QHBoxLayout;
    // Marked for translation here and translated by tr(text) when used, since the array holds
    // plain source text.
    const std::pair<DaySquares::Kind, const char*> kinds[] = {
        {DaySquares::Kind::AllTaken, QT_TR_NOOP("All taken")},
        {DaySquares::Kind::SomeTaken, QT_TR_NOOP("Some taken")},
        {DaySquares::Kind::NoneTaken, QT_TR_NOOP("None taken")},
        {DaySquares::Kind::NoDoses, QT_TR_NOOP("No doses")}};
    for (const auto& [kind, text] : kinds) {
        auto* square = new DaySquares(details);
        // Each legend entry is a one-square DaySquares that shows a single kind with no date.
        square->setDays({{QDate(), kind, QString()}});
        square->setFixedSize(DaySquares::kSquare, DaySquares::kSquare);
        square->setFocusPolicy(Qt::NoFocus); // a key to the colours and marks, told by its label
        square->setAccessibleName(tr(text));
        m_legend << square;
        legend->addWidget(square);
        legend->addWidget(new QLabel(tr(text), details));
        legend->addSpacing(10);
    }
    legend->addStretch(1);
    // Inserted after the box's first item, in the order lines, squares, legend.
    detailsLayout->insertWidget(1, lblAdherence);
    detailsLayout->insertWidget(2, DoseDays);
    detailsLayout->insertLayout(3, legend);
    splitter->addWidget(m_detailsBox);
    // Extra height goes to the list; the details box keeps its size.
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    layout->addWidget(splitter, 1);

    connect(cbHistoryPeriod, &QComboBox::currentIndexChanged, this, &HistoryPage::cbHistoryPeriodChange);
    connect(m_list.buttons[0], &QPushButton::clicked, this, &HistoryPage::btnHistoryTakenClick);
    connect(m_list.buttons[1], &QPushButton::clicked, this, &HistoryPage::btnHistorySkippedClick);
    connect(m_list.buttons[2], &QPushButton::clicked, this, &HistoryPage::btnHistoryNoteClick);
    connect(m_list.buttons[3], &QPushButton::clicked, this, &HistoryPage::btnExportHistoryClick);
    connect(m_grid, &HistoryGrid::selectionMoved, this, &HistoryPage::updateButtons);
    connect(m_grid, &HistoryGrid::dblClickCell, this, [this](int row, int) {
        // Row 0 means no cell; the note dialog opens only when the Note button would, that is when
        // the row can be read.
        if (row != 0 && m_list.buttons[2]->isEnabled()) btnHistoryNoteClick();
    });
    DoseDays->tooltipProvider = [this](const DaySquares::Day& d) { return dayTooltip(d.date); };
    // Gives the squares and panels their colours before the first paint; other schemes come
    // through later calls.
    applyColorScheme(Pastel);
    // Nothing is loaded yet, so the row buttons start disabled.
    updateButtons();
}

int HistoryPage::periodDays() const {
    // The clamp keeps an empty combo's index -1, or any stray index, inside kPeriods.
    return kPeriods[std::clamp(cbHistoryPeriod->currentIndex(), 0, int(std::size(kPeriods)) - 1)];
}

void HistoryPage::switchProfile(int patientRef) {
    m_patientRef = patientRef;
    reload();
}

void HistoryPage::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Reloads on every show, so answers given elsewhere appear here.
    reload();
}

void HistoryPage::reload() {
    const int days = periodDays();
    const double now = m_host.ctx.clock->nowValue();
    // With 7 days the start is today's day value minus 6, so today counts as one of the seven; 0
    // days starts at the beginning. The end is kLastUsable, so later rows show as well.
    m_from = days ? dt::dayOf(now) - (days - 1) : 0;
    const bool open = m_patientRef >= 0 && m_host.ctx.db.isOpen();
    // A null database leaves the model empty rather than querying a closed one.
    m_grid->historyModel()->setQuery(open ? &m_host.ctx.db : nullptr, m_patientRef, m_from, dt::kLastUsable);
    if (m_grid->shownRows() > 0) m_grid->selectShownRow(1);
    try {
        showSummaries();
    } catch (const std::exception& e) {
        Messages::error(m_host.window, errorText(e));
    }
    updateButtons();
}

// The summaries are counted by the tables, not from rows read here: a long log costs no memory.
void HistoryPage::showSummaries() {
    const int days = periodDays();
    // The per-medicine and per-day counts are only read when open holds.
    const bool open = m_patientRef >= 0 && m_host.ctx.db.isOpen();
    const plans::DoseLog log(m_host.ctx.db);
    QStringList lines;
    if (open)
        for (const auto& c : log.dosesByMedicine(m_patientRef, m_from, dt::kLastUsable))
            lines << plans::adherenceLine({c.item, c.taken, c.due}, days);
    lblAdherence->setText(lines.isEmpty() ? tr("No doses in this period.") : lines.join(QLatin1Char('\n')));
    // A square a day of the period; the whole history shows its last year at most.
    const QDate today = m_host.ctx.clock->now().date();
    // With no period the squares go back 365 days, today included, and start no earlier than the
    // oldest row, read as the first row in ascending time order.
    QDate first = today.addDays(-(days ? days : 365) + 1);
    if (!days && m_grid->shownRows() > 0) {
        const auto oldest = log.historySlice(m_patientRef, 0, dt::kLastUsable, plans::DoseLog::Order::Time, false, 0, 1);
        if (!oldest.isEmpty()) first = std::max(first, dt::toQDateTime(oldest.first().EVENTTIME).date());
    }
    QHash<qint64, plans::DoseLog::DoseCount> counts;
    if (open)
        for (const auto& [day, c] : log.dosesByDay(m_patientRef, dt::fromQDateTime(first.startOfDay()),
                                                   dt::fromQDateTime(today.addDays(1).startOfDay())))
            counts.insert(static_cast<qint64>(day), c);
    QList<DaySquares::Day> squares;
    for (QDate d = first; d <= today; d = d.addDays(1)) {
        // A day with no entry in counts takes QHash's default value for its count.
        const auto c = counts.value(static_cast<qint64>(dt::fromQDateTime(d.startOfDay())));
        // Due 0 is tested first, so a day with no doses is not read as all taken. Due 3 with 3
        // taken is AllTaken, with 0 taken NoneTaken, and with 1 taken SomeTaken.
        const DaySquares::Kind kind = c.due == 0          ? DaySquares::Kind::NoDoses
                                      : c.taken == c.due ? DaySquares::Kind::AllTaken
                                      : c.taken == 0     ? DaySquares::Kind::NoneTaken
                                                         : DaySquares::Kind::SomeTaken;
        squares.append({d, kind, QString()});
    }
    DoseDays->setDays(squares);
    // The box keeps room for its lines and squares, up to a third of the page.
    const int needed = m_detailsBox->widget()->sizeHint().height() + 4;
    // Example: on a page 900 high the cap is 300, so a box needing 420 gets 300. The cap never
    // drops below kMinDetailsBox.
    m_detailsBox->setMinimumHeight(std::clamp(needed, kMinDetailsBox, std::max(kMinDetailsBox, height() / 3)));
}

// "Fri 12/26/2025" and a line for each of the day's doses, read when someone points at the day.
QString HistoryPage::dayTooltip(const QDate& day) const {
    const QString date =
        dt::shownDate(dt::fromQDateTime(QDateTime(day, QTime(0, 0))), QStringLiteral("ddd M/d/yyyy"));
    QList<plans::DoseLogRow> doses;
    // Each dose row is put in front, so the tooltip lists them in the reverse of history's order;
    // rows of other kinds are left out.
    if (m_patientRef >= 0 && m_host.ctx.db.isOpen())
        for (const plans::DoseLogRow& r : plans::DoseLog(m_host.ctx.db)
                                              .history(m_patientRef, dt::fromQDateTime(day.startOfDay()),
                                                       dt::fromQDateTime(day.addDays(1).startOfDay())))
            if (r.APPTTYPE == plans::Kind::Dose) doses.prepend(r);
    if (doses.isEmpty()) return date + tr(": no doses");
    QStringList lines{date};
    for (const plans::DoseLogRow& r : doses)
        lines << QStringLiteral("%1 %2: %3").arg(shortTime(r.EVENTTIME), r.ITEMNAME, plans::answerText(r));
    return lines.join(QLatin1Char('\n'));
}

std::optional<plans::DoseLogRow> HistoryPage::rowAt(int shownRow) const {
    return m_grid->historyModel()->rowAt(shownRow - 1);
}

std::optional<plans::DoseLogRow> HistoryPage::selectedRow() const {
    // With no selection the shown row is 0, so rowAt reads row -1 and returns nothing.
    return rowAt(m_grid->selectedRow());
}

// Taken, Skipped and Note need a selected row that can be read; Export needs only one row in the
// list.
void HistoryPage::updateButtons() {
    const bool any = selectedRow().has_value();
    for (int i = 0; i < 3; ++i)
        m_list.buttons[i]->setEnabled(any);
    m_list.buttons[3]->setEnabled(m_grid->shownRows() > 0);
}

// The answered row stays selected: where it was, or (its place moved with its answer) found in
// the rows near the top.
void HistoryPage::reloadKeepingSelection(int logId) {
    const int was = m_grid->selectedRow();
    reload();
    if (const auto r = rowAt(was); r && r->LOGID == logId) {
        m_grid->selectShownRow(was);
        return;
    }
    // The search stops after the first 1000 rows, each read through the model's slices; past that,
    // reload's selection of row 1 stays.
    for (int shown = 1; shown <= std::min(m_grid->shownRows(), 1000); ++shown)
        if (const auto r = rowAt(shown); r && r->LOGID == logId) {
            m_grid->selectShownRow(shown);
            return;
        }
}

void HistoryPage::cbHistoryPeriodChange() {
    reload();
}

void HistoryPage::btnHistoryTakenClick() {
    const auto row = selectedRow();
    if (!row) return;
    TfrmHistoryEntry dialog(TfrmHistoryEntry::Mode::TakenAt, *row, m_host.window);
    if (dialog.exec() != QDialog::Accepted) return;
    // A failed write is reported, and the list still reloads to show what the log holds.
    try {
        m_host.household->setAnswer(row->LOGID, plans::Answer::Taken, dialog.takenAt());
    } catch (const std::exception& e) {
        Messages::error(m_host.window, errorText(e));
    }
    reloadKeepingSelection(row->LOGID);
}

void HistoryPage::btnHistorySkippedClick() {
    const auto row = selectedRow();
    if (!row) return;
    try {
        // A skip is stamped with the current time, not the dose's time.
        m_host.household->setAnswer(row->LOGID, plans::Answer::Skipped, m_host.ctx.clock->nowValue());
    } catch (const std::exception& e) {
        Messages::error(m_host.window, errorText(e));
    }
    reloadKeepingSelection(row->LOGID);
}

void HistoryPage::btnHistoryNoteClick() {
    const auto row = selectedRow();
    if (!row) return;
    TfrmHistoryEntry dialog(TfrmHistoryEntry::Mode::Note, *row, m_host.window);
    if (dialog.exec() != QDialog::Accepted) return;
    try {
        // Stored trimmed, so a note of only spaces is stored empty.
        m_host.household->setNote(row->LOGID, dialog.note().trimmed());
    } catch (const std::exception& e) {
        Messages::error(m_host.window, errorText(e));
    }
    reloadKeepingSelection(row->LOGID);
}

// The rows shown, as CSV, to a file the person chooses; readable by its owner only, as the
// household's data.
void HistoryPage::btnExportHistoryClick() {
    // Suggests a file in the home folder named with today's date.
    const QString suggested =
        QDir::home().filePath(QStringLiteral("history-%1.csv")
                                  .arg(m_host.ctx.clock->now().date().toString(QStringLiteral("yyyy-MM-dd"))));
    const QString file = saveFileName(m_host.window, suggested, tr("CSV files|*.csv|All files|*.*"));
    if (file.isEmpty()) return;
    try {
        QList<plans::DoseLogRow> rows;
        // Every row of the period is gathered in memory before the write, in the list's current
        // order; a read error lands in the catch below.
        m_grid->historyModel()->forEachRow([&](const plans::DoseLogRow& r) { rows << r; });
        platform::saveFileAtomically(file, plans::historyCsv(rows), platform::kOwnerOnly, tr("the history"));
        Messages::info(
            m_host.window,
            tr("%1 rows were written to %2.").arg(rows.size()).arg(QDir::toNativeSeparators(file)));
    } catch (const std::exception& e) {
        Messages::error(m_host.window, errorText(e));
    }
}

void HistoryPage::applyColorScheme(int scheme) {
    for (QWidget* w : m_list.coloured)
        paint(w, schemeColour(SchemeRole::List, scheme));
    for (QWidget* w : {static_cast<QWidget*>(m_detailsBox), m_detailsBox->viewport(), m_detailsBox->widget()})
        paint(w, schemeColour(SchemeRole::Details, scheme));
    // The squares in the scheme's own colour: darker for more taken.
    const QColor base = colourOf(schemeColour(SchemeRole::List, scheme));
    // The darker the square, the more doses were taken: darker(230) darkens more than darker(150).
    // None-taken is the details colour lightened a little, and days without doses take the
    // palette's base colour.
    const QColor all = base.darker(230), some = base.darker(150);
    const QColor none = colourOf(schemeColour(SchemeRole::Details, scheme)).lighter(105);
    const QColor empty = palette().color(QPalette::Base);
    DoseDays->setColours(all, some, none, empty);
    // The legend squares get the same colours, so the key matches the days.
    for (DaySquares* s : m_legend)
        s->setColours(all, some, none, empty);
}

} // namespace vantrel
