/*
 * Shows the window for reminders that came due while the program was not running or the computer
 * slept. The table has one row for each occurrence, in the order given. A dose row has a "Taken
 * at" editor and Taken and Skipped buttons. An appointment row has empty cells in those two
 * columns. m_takenAt and m_answered run in parallel with the rows. m_takenAt holds nullptr for
 * rows that are not doses. answerRow emits `answered` with the log row, then turns the buttons
 * into a text cell. unanswered() gives the rows that were never marked.
 */
#include "notify/missedreminders.h"

#include "core/datetime.h"
#include "core/shared.h"
#include "ui/dialogs.h"
#include "ui/windowkeys.h"
#include "widgets/accessible.h"
#include "widgets/textfit.h"

#include <QDateTimeEdit>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QShortcut>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vantrel {

namespace {

// Each cell shows the short form of its text, with the long form as a tooltip. It is not editable.
QTableWidgetItem* cell(const QString& text) {
    auto* item = new QTableWidgetItem(displayText(text, kShortDisplay));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setToolTip(displayText(text, kLongDisplay));
    return item;
}

QString whenText(double v) {
    return dt::shownDate(v) + QLatin1Char(' ') + dt::shownTime(v);
}

} // namespace

TfrmMissedReminders::TfrmMissedReminders(const QList<ReminderOccurrence>& missed, double now, bool afterSleep)
    : QWidget(nullptr), m_missed(missed), m_answered(missed.size(), false) {
    // This runs before any widget is created, so each widget made afterwards can be given its
    // accessible interface.
    installAccessibleInterfaces();
    makeFixedDialog(this, "TfrmMissedReminders", tr("Missed Reminders"),
                    Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    auto* intro =
        new QLabel(afterSleep ? tr("These reminders came due while the computer was asleep:")
                              : tr("These reminders came due while Vantrel Planner was not running:"),
                   this);
    intro->setObjectName(QStringLiteral("lblMissed"));
    layout->addWidget(intro);

    // The row count matches `missed`. Row r always describes missed[r].
    grdMissed = new QTableWidget(static_cast<int>(missed.size()), ColCount, this);
    grdMissed->setObjectName(QStringLiteral("grdMissed"));
    grdMissed->setAccessibleName(tr("Missed reminders"));
    grdMissed->setHorizontalHeaderLabels(
        {tr("For"), tr("Medicine / Doctor"), tr("Time"), tr("Reminder"), tr("Taken at"), QString()});
    grdMissed->verticalHeader()->hide();
    grdMissed->setSelectionMode(QAbstractItemView::NoSelection);
    grdMissed->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdMissed->setWordWrap(false);
    for (int r = 0; r < missed.size(); ++r) {
        const ReminderOccurrence& o = missed[r];
        grdMissed->setItem(r, ColFor, cell(o.personName));
        // An appointment shows its doctor with "Dr. " in front.
        grdMissed->setItem(r, ColItem, cell(o.dose() ? o.itemName : QStringLiteral("Dr. ") + o.itemName));
        // The reminder came, but its time is still in the future. The row is marked "(due)", and
        // its taken time starts at now.
        const bool ahead = o.eventTime > now;
        grdMissed->setItem(r, ColTime, cell(ahead ? tr("%1 (due)").arg(whenText(o.eventTime)) : whenText(o.eventTime)));
        grdMissed->setItem(r, ColText, cell(o.reminder.NOTIFTEXT.simplified()));
        QDateTimeEdit* takenAt = nullptr;
        if (o.dose()) {
            // The editor starts at the dose's own time, or at now rounded to the second for a dose
            // still ahead.
            takenAt = new QDateTimeEdit(dt::toQDateTime(ahead ? dt::roundToSecond(now) : o.eventTime), grdMissed);
            takenAt->setObjectName(QStringLiteral("dtTakenAt%1").arg(r));
            takenAt->setDisplayFormat(QStringLiteral("M/d/yyyy hh:mm AP"));
            grdMissed->setCellWidget(r, ColTakenAt, takenAt);
            auto* answers = new QWidget(grdMissed);
            auto* row = new QHBoxLayout(answers);
            row->setContentsMargins(2, 0, 2, 0);
            row->setSpacing(4);
            for (const auto& [name, text, state] :
                 {std::tuple{"btnTaken%1", QT_TR_NOOP("Taken"), plans::Answer::Taken},
                  std::tuple{"btnSkipped%1", QT_TR_NOOP("Skipped"), plans::Answer::Skipped}}) {
                auto* b = new QPushButton(tr(text), answers);
                b->setObjectName(QString::fromLatin1(name).arg(r));
                b->setProperty(kNoLetterProperty, true); // every row has both
                // Heard apart by a screen reader: which dose of which time.
                b->setAccessibleName(QStringLiteral("%1: %2, %3").arg(b->text(), o.itemName, whenText(o.eventTime)));
                b->setMinimumWidth(b->sizeHint().width());
                row->addWidget(b);
                // The row and answer are captured by value, so each button marks only its own row.
                connect(b, &QPushButton::clicked, this, [this, r, state] { answerRow(r, state); });
            }
            grdMissed->setCellWidget(r, ColAnswer, answers);
        } else {
            grdMissed->setItem(r, ColTakenAt, cell(QString()));
            grdMissed->setItem(r, ColAnswer, cell(QString()));
        }
        // A nullptr is appended for an appointment row, which keeps m_takenAt in step with the
        // rows.
        m_takenAt << takenAt;
    }
    grdMissed->resizeColumnsToContents();
    grdMissed->resizeRowsToContents();
    grdMissed->horizontalHeader()->setStretchLastSection(false);
    // The reminder-text column is capped at 220 pixels, and the full text stays in the tooltip.
    grdMissed->setColumnWidth(ColText, std::min(grdMissed->columnWidth(ColText), 220));
    // The 4 pixels allow for the frame. The widths of all six columns are added to it.
    int width = 4;
    for (int c = 0; c < ColCount; ++c)
        width += grdMissed->columnWidth(c);
    // Past eight rows the list scrolls: its bar must not take the width of the buttons.
    if (grdMissed->rowCount() > 8) width += grdMissed->verticalScrollBar()->sizeHint().width();
    // The height covers the header and at most eight rows, so a longer list scrolls instead of
    // growing.
    int height = grdMissed->horizontalHeader()->height() + 4;
    for (int r = 0; r < std::min<int>(8, grdMissed->rowCount()); ++r)
        height += grdMissed->rowHeight(r);
    // As wide as its columns, up to 900 pixels at the normal text (more at a larger one), and never
    // wider than the screen.
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The screen width minus 40 leaves a margin. If there is no primary screen, 900 is used as the
    // limit.
    const int most = std::min(grown(900, this), screen ? screen->availableGeometry().width() - 40 : 900);
    // The table is at least as wide as its columns, up to `most`. Beyond that limit it scrolls
    // sideways.
    grdMissed->setMinimumSize(std::min(width, most), height);
    // The horizontal bar is turned off only when all columns fit.
    if (width <= most) grdMissed->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(grdMissed, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("btnClose"));
    close->setDefault(true);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // Escape closes it, as it closes any dialog (the rows stay as they were answered).
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setObjectName(QStringLiteral("scEscape"));
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    adjustSize();
    // In the middle of the screen: it is the first thing the person sees after the start.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TfrmMissedReminders::answerRow(int row, plans::Answer state) {
    // Out-of-range rows and appointment rows (which have no editor) are ignored.
    if (row < 0 || row >= m_missed.size() || !m_takenAt[row]) return;
    // Taken uses the edited time rounded to the second. Skipped records the dose's own due time.
    const double at = state == plans::Answer::Taken ? dt::roundToSecond(dt::fromQDateTime(m_takenAt[row]->dateTime()))
                                     : m_missed[row].eventTime;
    // The answer is emitted before the row changes, so the listener writes it while the row still
    // shows its buttons.
    emit answered(m_missed[row].LOGID, state, at);
    m_answered[row] = true;
    m_takenAt[row]->setEnabled(false);
    if (QWidget* buttons = grdMissed->cellWidget(row, ColAnswer)) buttons->hide();
    grdMissed->removeCellWidget(row, ColAnswer);
    // The buttons are replaced by a plain "Taken" or "Skipped" cell.
    grdMissed->setItem(row, ColAnswer, cell(state == plans::Answer::Taken ? tr("Taken") : tr("Skipped")));
}

// The rows come back in table order. An empty list means every row was answered.
QList<ReminderOccurrence> TfrmMissedReminders::unanswered() const {
    QList<ReminderOccurrence> out;
    for (int r = 0; r < m_missed.size(); ++r)
        if (!m_answered[r]) out << m_missed[r];
    return out;
}

} // namespace vantrel
