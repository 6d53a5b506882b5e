#pragma once
// "Household Sync": the calendar server the household's plans are kept in step with. A sibling
// of the e-mail settings: the server's address, the user name and the password, a test of the
// connection with a clear answer, and whether the planner syncs (at start, every 5 minutes, a few
// seconds after a change of plans, and on "Sync Now").
#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace vantrel {

struct Context;

class TfrmHouseholdSync : public QDialog {
    Q_OBJECT
public:
    // `aside` runs the server's requests off the event loop (see sync::CalDav::setAside).
    TfrmHouseholdSync(Context& ctx, std::function<void(const std::function<void()>&)> aside, QWidget* mainWindow);

public slots:
    void btnTestConnectionClick();
    void BitBtn1Click();

private:
    Context& m_ctx;
    std::function<void(const std::function<void()>&)> m_aside;
    QCheckBox *cbSyncOn, *cbSyncReminders;
    QSpinBox* seSyncTaskDays;
    QLineEdit *teSyncUrl, *teSyncUser, *teSyncPass;
    QPushButton* btnTestConnection;
    QLabel* lblConnection;
};

} // namespace vantrel
