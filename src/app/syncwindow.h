#pragma once
// "Sync": what the syncs with the calendar server left for the person. Events on the server
// that no plan here can repeat as written (with the reason; they are left as they are on both
// sides), plans whose event was removed on the server (kept here, and reminded, until the person
// removes them or sends them back), and what the recent syncs replaced or noted.
#include <QDialog>

#include <functional>

class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace vantrel {

struct Context;
namespace plans {
class Household;
}

class TfrmSync : public QDialog {
    Q_OBJECT
public:
    // `status` gives the status bar's sync line and the recent notes; `syncNow` runs one sync.
    TfrmSync(Context& ctx, plans::Household& household, std::function<QString()> status,
             std::function<QStringList()> notes, std::function<void()> syncNow, QWidget* mainWindow);

    void refresh();

public slots:
    void btnRemovePlanClick();
    void btnSendAgainClick();
    void btnSyncNowClick();

private:
    int chosenRow() const;

    Context& m_ctx;
    plans::Household& m_household;
    std::function<QString()> m_status;
    std::function<QStringList()> m_notes;
    std::function<void()> m_syncNow;
    QLabel* lblSyncStatus;
    QTableWidget* grdSyncHeld;
    QListWidget* lstSyncNotes;
    QPushButton *btnRemovePlan, *btnSendAgain, *btnSyncNow;
};

} // namespace vantrel
