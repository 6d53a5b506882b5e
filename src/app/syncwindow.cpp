/*
 * Shows the state of syncing and lets the person settle events the sync holds back. The caller
 * supplies the status line, the recent notes and the "Sync Now" action as callbacks. refresh()
 * rebuilds the status label, the held-events table and the notes list each time. Each table row
 * keeps its profile reference, uid and removed-on-server flag on its first cell. Both action
 * buttons use these values and then end in refresh().
 */
#include "app/syncwindow.h"

#include "base/errors.h"
#include "plans/household.h"
#include "plans/planstore.h"
#include "session/context.h"
#include "sync/profilesync.h"
#include "ui/dialogs.h"
#include "ui/messages.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vantrel {

namespace {

// The column indices of the held-events table; ColCount, being last, is the number of columns.
enum Col { ColFor, ColEvent, ColWhat, ColCount };

QTableWidgetItem* cell(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    // The cell is enabled and selectable but not editable.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    // The tooltip is HTML-escaped, so text that looks like markup is shown as written.
    item->setToolTip(text.toHtmlEscaped());
    return item;
}

QPushButton* button(const QString& text, const char* name, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

} // namespace

TfrmSync::TfrmSync(Context& ctx, plans::Household& household, std::function<QString()> status,
                   std::function<QStringList()> notes, std::function<void()> syncNow, QWidget* mainWindow)
    : QDialog(mainWindow), m_ctx(ctx), m_household(household), m_status(std::move(status)), m_notes(std::move(notes)),
      m_syncNow(std::move(syncNow)) {
    makeFixedDialog(this, "TfrmSync", tr("Sync"));
    auto* layout = new QVBoxLayout(this);
    lblSyncStatus = new QLabel(this);
    lblSyncStatus->setObjectName(QStringLiteral("lblSyncStatus"));
    lblSyncStatus->setTextFormat(Qt::PlainText);
    lblSyncStatus->setWordWrap(true);
    layout->addWidget(lblSyncStatus);

    auto* heldLabel = new QLabel(tr("&Waiting for you:"), this);
    layout->addWidget(heldLabel);
    // The table starts with no rows; refresh() sets the count.
    grdSyncHeld = new QTableWidget(0, ColCount, this);
    grdSyncHeld->setObjectName(QStringLiteral("grdSyncHeld"));
    grdSyncHeld->setAccessibleName(tr("Events waiting for you"));
    grdSyncHeld->setHorizontalHeaderLabels({tr("For"), tr("Event"), tr("What happened")});
    grdSyncHeld->verticalHeader()->hide();
    grdSyncHeld->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdSyncHeld->setSelectionMode(QAbstractItemView::SingleSelection);
    grdSyncHeld->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab then moves focus out of the table instead of from cell to cell.
    grdSyncHeld->setTabKeyNavigation(false);
    grdSyncHeld->setWordWrap(false);
    grdSyncHeld->horizontalHeader()->setStretchLastSection(true);
    grdSyncHeld->setMinimumSize(560, 150);
    heldLabel->setBuddy(grdSyncHeld);
    layout->addWidget(grdSyncHeld, 1);
    layout->addWidget(dialogNote(tr("A plan removed on the server is kept here, and reminded, until you remove it here "
                                    "or send it back. An event that Vantrel Planner cannot repeat as written is left "
                                    "as it is, here and on the server."),
                                 this));
    auto* actions = new QHBoxLayout;
    btnRemovePlan = button(tr("&Remove Plan"), "btnRemovePlan", this);
    btnSendAgain = button(tr("&Keep and Send Back"), "btnSendAgain", this);
    actions->addWidget(btnRemovePlan);
    actions->addWidget(btnSendAgain);
    actions->addStretch(1);
    layout->addLayout(actions);

    auto* notesLabel = new QLabel(tr("Recent &changes:"), this);
    layout->addWidget(notesLabel);
    lstSyncNotes = new QListWidget(this);
    lstSyncNotes->setObjectName(QStringLiteral("lstSyncNotes"));
    lstSyncNotes->setAccessibleName(tr("Recent changes"));
    lstSyncNotes->setMinimumHeight(90);
    lstSyncNotes->setWordWrap(true);
    lstSyncNotes->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    notesLabel->setBuddy(lstSyncNotes);
    layout->addWidget(lstSyncNotes);

    auto* buttons = new QHBoxLayout;
    btnSyncNow = button(tr("Sync &Now"), "btnSyncNow", this);
    buttons->addWidget(btnSyncNow);
    buttons->addStretch(1);
    auto* close = button(tr("&Close"), "btnClose", this);
    close->setDefault(true);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    connect(btnRemovePlan, &QPushButton::clicked, this, &TfrmSync::btnRemovePlanClick);
    connect(btnSendAgain, &QPushButton::clicked, this, &TfrmSync::btnSendAgainClick);
    connect(btnSyncNow, &QPushButton::clicked, this, &TfrmSync::btnSyncNowClick);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(grdSyncHeld, &QTableWidget::itemSelectionChanged, this, [this] {
        const int row = chosenRow();
        // Only rows whose removedThere flag is set enable the buttons; rows held for another
        // reason leave them disabled.
        const bool removed = row >= 0 && grdSyncHeld->item(row, ColFor)->data(Qt::UserRole + 2).toBool();
        btnRemovePlan->setEnabled(removed);
        btnSendAgain->setEnabled(removed);
    });
    refresh();
    placeDialog(this, mainWindow, Placement::Centred);
}

void TfrmSync::refresh() {
    lblSyncStatus->setText(m_status());
    const QList<sync::HeldObject> held = sync::heldObjects(m_ctx.db);
    // Resizing to the new count drops any extra old rows, and setItem replaces the items in the
    // rows that remain.
    grdSyncHeld->setRowCount(static_cast<int>(held.size()));
    for (int r = 0; r < held.size(); ++r) {
        const sync::HeldObject& h = held[r];
        auto* who = cell(h.profile);
        who->setData(Qt::UserRole, h.patientRef);
        who->setData(Qt::UserRole + 1, h.uid);
        who->setData(Qt::UserRole + 2, h.removedThere);
        grdSyncHeld->setItem(r, ColFor, who);
        grdSyncHeld->setItem(r, ColEvent, cell(h.summary));
        grdSyncHeld->setItem(r, ColWhat, cell(h.removedThere ? tr("Removed on the server; kept here")
                                                              : tr("Left as it is: %1").arg(h.reason)));
    }
    grdSyncHeld->resizeColumnToContents(ColFor);
    grdSyncHeld->resizeColumnToContents(ColEvent);
    // After a rebuild a row index may stand for a different event, so the selection is cleared and
    // both buttons are disabled again.
    grdSyncHeld->clearSelection();
    btnRemovePlan->setEnabled(false);
    btnSendAgain->setEnabled(false);
    lstSyncNotes->clear();
    const QStringList notes = m_notes();
    // An empty list gets a single explanatory line instead of staying blank.
    if (notes.isEmpty())
        lstSyncNotes->addItem(tr("Nothing was replaced or removed by the recent syncs."));
    else
        lstSyncNotes->addItems(notes);
}

int TfrmSync::chosenRow() const {
    const QList<QTableWidgetItem*> chosen = grdSyncHeld->selectedItems();
    // With single, whole-row selection, the first selected item gives the row; -1 means nothing is
    // selected.
    return chosen.isEmpty() ? -1 : chosen.first()->row();
}

void TfrmSync::btnRemovePlanClick() {
    const int row = chosenRow();
    if (row < 0) return;
    const int patientRef = grdSyncHeld->item(row, ColFor)->data(Qt::UserRole).toInt();
    const QString uid = grdSyncHeld->item(row, ColFor)->data(Qt::UserRole + 1).toString();
    // If no plan matches the uid, no question is asked and nothing is removed, but the table is
    // still refreshed.
    const auto plan = plans::PlanStore(m_ctx.db).findByUid(patientRef, uid);
    if (plan && Messages::confirm(this, tr("Remove %1 here too? Its reminders stop; its history stays.").arg(plan->subject()))) {
        try {
            // The plan is removed through the household by its APPTID; an error is shown and the
            // table is refreshed either way.
            m_household.removePlan(plan->APPTID);
        } catch (const std::exception& e) {
            Messages::error(this, errorText(e));
        }
    }
    refresh();
}

void TfrmSync::btnSendAgainClick() {
    const int row = chosenRow();
    if (row < 0) return;
    // The event is marked to be sent back, and an immediate sync follows, whose own refresh
    // updates the table.
    sync::sendAgain(m_ctx.db, grdSyncHeld->item(row, ColFor)->data(Qt::UserRole).toInt(),
                    grdSyncHeld->item(row, ColFor)->data(Qt::UserRole + 1).toString());
    btnSyncNowClick();
}

void TfrmSync::btnSyncNowClick() {
    // The button stays disabled while the supplied sync action runs, and the refresh afterwards
    // shows the held events and notes that the sync produced.
    btnSyncNow->setEnabled(false);
    m_syncNow();
    btnSyncNow->setEnabled(true);
    refresh();
}

} // namespace vantrel
