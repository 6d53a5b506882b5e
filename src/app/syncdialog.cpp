/*
 * Sets up the sync settings dialog, tests the connection and saves what the person chose. The
 * constructor builds the widgets and fills them from ctx.settings. "Test Connection" and OK each
 * build their own sync::CalDav from the current boxes, with the URL trimmed, and hand it m_aside
 * so that the server's requests run through it. OK reaches the server only when syncing is
 * switched on. Nothing is written to the settings unless that contact succeeds.
 */
#include "app/syncdialog.h"

#include "base/errors.h"
#include "session/context.h"
#include "sync/caldav.h"
#include "sync/profilesync.h"
#include "ui/dialogs.h"
#include "ui/messages.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace vantrel {

namespace {
// Builds a line edit owned by parent and gives it both an object name and an accessible name,
// because these boxes are placed in a form row without a label of their own.
QLineEdit* edit(const char* name, const QString& accessible, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setAccessibleName(accessible);
    return e;
}
} // namespace

TfrmHouseholdSync::TfrmHouseholdSync(Context& ctx, std::function<void(const std::function<void()>&)> aside,
                                     QWidget* mainWindow)
    : QDialog(mainWindow), m_ctx(ctx), m_aside(std::move(aside)) {
    makeFixedDialog(this, "TfrmHouseholdSync", tr("Household Sync"));
    auto* layout = new QVBoxLayout(this);
    cbSyncOn = new QCheckBox(tr("&Keep the household's plans in step with a calendar server"), this);
    cbSyncOn->setObjectName(QStringLiteral("cbSyncOn"));
    layout->addWidget(cbSyncOn);
    layout->addWidget(dialogNote(tr("Each profile's plans go to a calendar of its own on the server, \"Alice (Vantrel "
                              "Planner)\", which phones and other computers can show; a change made there comes "
                              "back here. A plan removed there is kept here until you remove it."),
                           this));
    auto* server = new QGroupBox(tr("Calendar Server (CalDAV)"), this);
    auto* form = new QFormLayout(server);
    teSyncUrl = edit("teSyncUrl", tr("Server address"), server);
    teSyncUser = edit("teSyncUser", tr("User name"), server);
    teSyncPass = edit("teSyncPass", tr("Password"), server);
    teSyncPass->setEchoMode(QLineEdit::Password);
    auto* urlLabel = new QLabel(tr("Server &Address:"), server);
    urlLabel->setBuddy(teSyncUrl);
    form->addRow(urlLabel, teSyncUrl);
    form->addRow(dialogNote(tr("For example https://cal.example.org/ . The address begins with https://; plain http:// "
                         "is used only for a server on this computer."),
                      server));
    auto* userLabel = new QLabel(tr("&User Name:"), server);
    userLabel->setBuddy(teSyncUser);
    form->addRow(userLabel, teSyncUser);
    auto* passLabel = new QLabel(tr("&Password:"), server);
    passLabel->setBuddy(teSyncPass);
    form->addRow(passLabel, teSyncPass);
    // The text is chosen once, from ctx.passwordsInKeyring() when the dialog is built, and is not
    // updated while the dialog is open.
    auto* where = dialogNote(ctx.passwordsInKeyring()
                                 ? tr("The password is kept in the desktop's keyring.")
                                 : tr("No keyring answers: the password is kept in this user's private settings file."),
                             server);
    where->setObjectName(QStringLiteral("lblPasswordKept"));
    form->addRow(where);
    btnTestConnection = new QPushButton(tr("&Test Connection"), server);
    btnTestConnection->setObjectName(QStringLiteral("btnTestConnection"));
    lblConnection = new QLabel(server);
    lblConnection->setObjectName(QStringLiteral("lblConnection"));
    lblConnection->setWordWrap(true);
    // The label shows the server's error texts, so plain text keeps any markup in them from being
    // read as rich text.
    lblConnection->setTextFormat(Qt::PlainText);
    form->addRow(btnTestConnection, lblConnection);
    layout->addWidget(server);
    cbSyncReminders = new QCheckBox(tr("Put &reminders on the server"), this);
    cbSyncReminders->setObjectName(QStringLiteral("cbSyncReminders"));
    layout->addWidget(cbSyncReminders);
    layout->addWidget(dialogNote(tr("Phones then ring the reminders too. E-mail reminders are never put there: "
                                    "Vantrel Planner sends them itself."),
                                 this));
    auto* tasksRow = new QHBoxLayout;
    auto* tasksLabel = new QLabel(tr("Doses as &tasks for the next"), this);
    seSyncTaskDays = new QSpinBox(this);
    seSyncTaskDays->setObjectName(QStringLiteral("seSyncTaskDays"));
    // QSpinBox clamps setValue to this range, so a stored SyncTaskDays outside
    // 1..kMostSyncTaskDays shows, and is saved, as the nearest bound.
    seSyncTaskDays->setRange(1, Settings::kMostSyncTaskDays);
    seSyncTaskDays->setAccessibleName(tr("Days of doses as tasks"));
    tasksLabel->setBuddy(seSyncTaskDays);
    tasksRow->addWidget(tasksLabel);
    tasksRow->addWidget(seSyncTaskDays);
    tasksRow->addWidget(new QLabel(tr("days"), this));
    tasksRow->addStretch(1);
    layout->addLayout(tasksRow);
    layout->addWidget(dialogNote(tr("A phone's task list shows each coming dose; a dose ticked off there is taken "
                                    "here."),
                                 this));
    // Only the OK button is wired to a slot here; it does not accept the dialog directly, because
    // BitBtn1Click decides whether to close.
    QPushButton* ok = addDialogButtons(this, layout, "BitBtn1", "BitBtn2");
    connect(ok, &QPushButton::clicked, this, &TfrmHouseholdSync::BitBtn1Click);
    connect(btnTestConnection, &QPushButton::clicked, this, &TfrmHouseholdSync::btnTestConnectionClick);

    // The boxes are filled after all widgets exist; the password box gets the password held in
    // settings, so an unchanged dialog saves it back as it was.
    cbSyncOn->setChecked(ctx.settings.SyncOn);
    cbSyncReminders->setChecked(ctx.settings.SyncReminders);
    seSyncTaskDays->setValue(ctx.settings.SyncTaskDays);
    teSyncUrl->setText(ctx.settings.SyncURL);
    teSyncUser->setText(ctx.settings.SyncUser);
    teSyncPass->setText(ctx.settings.SyncPass);
    setMinimumWidth(440);
    // The dialog's size is fixed at its size hint, widened to at least 440 pixels.
    setFixedSize(sizeHint().expandedTo(QSize(440, 0)));
    placeDialog(this, mainWindow, Placement::Centred);
}

void TfrmHouseholdSync::btnTestConnectionClick() {
    lblConnection->setText(tr("Connecting..."));
    // The button stays disabled while calendars() runs, so a second click cannot start another
    // test. Success and SyncError both fall through to the lines that enable it again.
    btnTestConnection->setEnabled(false);
    QString answer;
    try {
        sync::CalDav server({teSyncUrl->text().trimmed(), teSyncUser->text(), teSyncPass->text()});
        server.setAside(m_aside);
        const QList<sync::RemoteCalendar> all = server.calendars();
        // Counts only the calendars whose events flag is set. For example, three calendars with
        // two flagged give "Connected: 2 calendars found", and a single one gives the singular
        // text.
        const int found = static_cast<int>(std::count_if(all.begin(), all.end(), [](const auto& c) { return c.events; }));
        answer = found == 1 ? tr("Connected: 1 calendar found") : tr("Connected: %1 calendars found").arg(found);
    } catch (const sync::SyncError& e) {
        // The server's own error text takes the place of the count in the label.
        answer = e.text();
    }
    btnTestConnection->setEnabled(true);
    lblConnection->setText(answer);
}

void TfrmHouseholdSync::BitBtn1Click() {
    // With syncing switched off, no server is contacted and the remaining settings are saved as
    // they stand.
    const bool on = cbSyncOn->isChecked();
    if (on) {
        // Each profile's calendar is found or made now, so that a wrong address is said here.
        try {
            sync::CalDav server({teSyncUrl->text().trimmed(), teSyncUser->text(), teSyncPass->text()});
            server.setAside(m_aside);
            // A SyncError leaves the dialog open with the error in the label and in a warning, and
            // nothing in settings has been changed yet.
            sync::connectProfiles(m_ctx.db, server);
        } catch (const sync::SyncError& e) {
            lblConnection->setText(e.text());
            Messages::warning(this, e.text());
            return;
        }
    }
    // From here on, the in-memory settings hold the new values even if saving fails below.
    m_ctx.settings.SyncOn = on;
    m_ctx.settings.SyncReminders = cbSyncReminders->isChecked();
    m_ctx.settings.SyncTaskDays = seSyncTaskDays->value();
    // A password written into the address goes to its own box (and so to the keyring).
    const sync::Account account =
        sync::accountFrom(teSyncUrl->text(), teSyncUser->text(), teSyncPass->text());
    // Unlike the server built above, the address passed to accountFrom here is not trimmed first.
    sync::keepAccount(m_ctx.settings, account);
    try {
        // A failed save shows its error and keeps the dialog open; accept() is reached only after
        // a successful save.
        m_ctx.saveSettings();
    } catch (const std::exception& e) {
        Messages::error(this, errorText(e));
        return;
    }
    accept();
}

} // namespace vantrel
