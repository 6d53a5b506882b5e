/*
 * Wraps a system tray icon with its context menu and turns each menu choice, and a double click on
 * the icon, into a signal of this object for the owner to handle. The menu holds five actions,
 * with a separator before the exit action. showMessage and setMissed put text in a balloon and in
 * the tooltip, and every balloon is echoed through messageShown.
 */
#include "app/trayicon.h"

#include "core/settings.h"

#include <QAction>
#include <QMenu>

namespace vantrel {

TrayIcon::TrayIcon(const QIcon& icon, QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("TrayIconOwner"));
    m_tray = new QSystemTrayIcon(icon, this);
    m_tray->setObjectName(QStringLiteral("TrayIcon"));
    m_tray->setToolTip(QString::fromLatin1(kAppTitle));
    // The menu is made without a parent, so the connection below deletes it once this object is
    // destroyed.
    PopupMenu1 = new QMenu();
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    connect(this, &QObject::destroyed, PopupMenu1, &QObject::deleteLater);
    // The actions belong to this object, so they are found among the window's children.
    auto* view = new QAction(tr("&View Vantrel Planner Window"), this);
    view->setObjectName(QStringLiteral("ViewAlarmWindow1"));
    PopupMenu1->addAction(view);
    connect(view, &QAction::triggered, this, &TrayIcon::ViewAlarmWindow1Click);
    auto* dismiss = new QAction(tr("Dismiss All Reminders"), this);
    dismiss->setObjectName(QStringLiteral("DismissAllReminders1"));
    PopupMenu1->addAction(dismiss);
    connect(dismiss, &QAction::triggered, this, &TrayIcon::DismissAllRemindersClick);
    auto* syncNow = new QAction(tr("&Sync Now"), this);
    syncNow->setObjectName(QStringLiteral("SyncNow1"));
    PopupMenu1->addAction(syncNow);
    connect(syncNow, &QAction::triggered, this, &TrayIcon::SyncNow1Click);
    auto* logDose = new QAction(tr("&Log a Dose..."), this);
    logDose->setObjectName(QStringLiteral("LogDose1"));
    PopupMenu1->addAction(logDose);
    connect(logDose, &QAction::triggered, this, &TrayIcon::LogDose1Click);
    PopupMenu1->addSeparator();
    auto* exit = new QAction(tr("E&xit Vantrel Planner"), this);
    exit->setObjectName(QStringLiteral("ExitVantrelPlanner1"));
    PopupMenu1->addAction(exit);
    connect(exit, &QAction::triggered, this, &TrayIcon::ExitVantrelPlanner1Click);
    m_tray->setContextMenu(PopupMenu1);
    // Only activations of the icon reach IconTray; the menu is opened by the tray itself through
    // setContextMenu.
    connect(m_tray, &QSystemTrayIcon::activated, this, &TrayIcon::IconTray);
}

void TrayIcon::show() {
    m_tray->show();
}

void TrayIcon::hide() {
    m_tray->hide();
}

void TrayIcon::showMessage(const QString& text, bool warning) {
    m_tray->showMessage(QString::fromLatin1(kAppTitle), text,
                        warning ? QSystemTrayIcon::Warning : QSystemTrayIcon::Information);
    // The signal carries the text alone, without the title added above.
    emit messageShown(text);
}

void TrayIcon::setMissed(int count) {
    const QString title = QString::fromLatin1(kAppTitle);
    // Zero or a negative count restores the plain title tooltip and shows no message.
    if (count <= 0) {
        m_tray->setToolTip(title);
        return;
    }
    // With count 3 the tooltip reads the title, then ": 3 missed reminders", and a warning balloon
    // says 3 reminders were missed; a count of 1 takes the singular forms.
    const QString text = count == 1
                             ? tr("1 reminder was missed while %1 was not running.").arg(title)
                             : tr("%1 reminders were missed while %2 was not running.").arg(count).arg(title);
    m_tray->setToolTip(title + QStringLiteral(": ") +
                       (count == 1 ? tr("1 missed reminder") : tr("%1 missed reminders").arg(count)));
    showMessage(text, true);
}

void TrayIcon::IconTray(QSystemTrayIcon::ActivationReason reason) {
    if (reason == QSystemTrayIcon::DoubleClick) emit ViewAlarmWindow1Click();
}

} // namespace vantrel
