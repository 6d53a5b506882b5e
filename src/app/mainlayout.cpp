// The main window's parts: the navigation bar, the profile bar, the pages and the status bar,
// the page host that lets the pages reach the wizards and the user, and the icon in the
// notification area. The window's behaviour is in mainwindow.cpp.
#include "app/mainwindow.h"

#include "app/profilebar.h"
#include "app/trayicon.h"
#include "app/welcomepage.h"
#include "base/logging.h"
#include "core/colorschemes.h"
#include "notify/missedreminders.h"
#include "notify/reminderdispatcher.h"
#include "records/doctorspage.h"
#include "records/historypage.h"
#include "records/logdose.h"
#include "records/medicinespage.h"
#include "schedule/appointmentwizard.h"
#include "schedule/calendarpage.h"
#include "schedule/dosingwizard.h"
#include "ui/dialogs.h"
#include "ui/messages.h"
#include "widgets/navbar.h"
#include "widgets/textfit.h"

#include <QHBoxLayout>
#include <QShortcut>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace vantrel {

// What the pages and the reminders reach the window by; needed before any part is built.
void TfrmMain::wireHost() {
    m_host.window = this;
    m_host.household = m_household.get();
    m_host.tellWithoutWaiting = [this](const QString& text) {
        if (m_starting)
            m_ctx.tellAtStart(text);
        else
            Messages::warningWithoutWaiting(this, text);
    };
    m_reminders->tellWithoutWaiting = m_host.tellWithoutWaiting;
    m_host.openAppointmentWizard = [this](int drRef, int apptId) {
        TfrmAppointment wizard(m_ctx, *m_household, apptId < 0 ? PlanWizard::Mode::Add : PlanWizard::Mode::Edit, drRef,
                               apptId, this);
        return wizard.exec() == QDialog::Accepted;
    };
    m_host.openDosingWizard = [this](int medRef, int apptId) {
        TfrmDosing wizard(m_ctx, *m_household, apptId < 0 ? PlanWizard::Mode::Add : PlanWizard::Mode::Edit, medRef, apptId,
                          this);
        return wizard.exec() == QDialog::Accepted;
    };
}

void TfrmMain::buildLayout() {
    auto* central = new QWidget(this);
    auto* outer = new QHBoxLayout(central);
    outer->setContentsMargins(0, 0, 0, 0);
    Splitter1 = new QSplitter(Qt::Horizontal, central);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->setHandleWidth(3);
    Splitter1->setChildrenCollapsible(false);
    outer->addWidget(Splitter1);

    Panel1 = new QWidget(Splitter1);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setMinimumWidth(90);
    Panel1->setMaximumWidth(150);
    auto* navLayout = new QVBoxLayout(Panel1);
    navLayout->setContentsMargins(0, 0, 0, 0);
    dxSideBar1 = new NavBar(tr("Functions"), Panel1);
    dxSideBar1->setObjectName(QStringLiteral("dxSideBar1"));
    dxSideBar1->addItem(programIcon(QStringLiteral("doctors")), tr("Doctors"));
    dxSideBar1->addItem(programIcon(QStringLiteral("medicines")), tr("Medicines"));
    dxSideBar1->addItem(programIcon(QStringLiteral("calendar")), tr("Calendar"));
    dxSideBar1->addItem(programIcon(QStringLiteral("history")), tr("History"));
    navLayout->addWidget(dxSideBar1);
    // As wide as the items' captions need, in the language and text size in use.
    Panel1->setMinimumWidth(std::max(90, dxSideBar1->sizeHint().width() + 4));
    Panel1->setMaximumWidth(std::max(150, Panel1->minimumWidth()));
    connect(dxSideBar1, &NavBar::itemClicked, this, &TfrmMain::dxSideBar1ItemClick);
    // Ctrl+1 to Ctrl+4 show the pages from the keyboard, as a click on their items does.
    for (int i = 0; i < dxSideBar1->count(); ++i) {
        auto* go = new QShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_1 + i)), this);
        go->setObjectName(QStringLiteral("goToPage%1").arg(i + 1));
        connect(go, &QShortcut::activated, this, [this, i] { dxSideBar1->item(i)->click(); });
        dxSideBar1->item(i)->setToolTip(
            tr("%1 (%2)").arg(dxSideBar1->item(i)->text(), go->key().toString(QKeySequence::NativeText)));
    }

    auto* right = new QWidget(Splitter1);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->setSpacing(0);

    Panel40 = new ProfileBar(m_host, Panel1, right);
    rightLayout->addWidget(Panel40);
    connect(Panel40, &ProfileBar::profileChanged, this, &TfrmMain::profileChanged);

    PageControlEx1 = new QStackedWidget(right);
    PageControlEx1->setObjectName(QStringLiteral("PageControlEx1"));
    PageControlEx1->setMinimumSize(420, 311);
    TabSheet4 = new WelcomePage(PageControlEx1);
    PageControlEx1->addWidget(TabSheet4);
    rightLayout->addWidget(PageControlEx1, 1);

    Splitter1->addWidget(Panel1);
    Splitter1->addWidget(right);
    Splitter1->setStretchFactor(1, 1);
    Splitter1->setSizes({92, 600});
    setCentralWidget(central);

    auto* status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("StatusBar1"));
    status->setFixedHeight(grown(18, status));
    setStatusBar(status);
}

// The pages behind the welcome page, with the layout and colours they were left in, showing the
// chosen profile.
void TfrmMain::makePages() {
    if (m_calendar) return;
    fillPages(); // a profile chosen now switches no page, since none is made yet
    m_calendar = new CalendarPage(m_host, PageControlEx1);
    m_medicines = new MedicinesPage(m_host, PageControlEx1);
    m_doctors = new DoctorsPage(m_host, PageControlEx1);
    m_history = new HistoryPage(m_host, PageControlEx1);
    for (QWidget* page : {static_cast<QWidget*>(m_calendar), static_cast<QWidget*>(m_medicines),
                          static_cast<QWidget*>(m_doctors), static_cast<QWidget*>(m_history)})
        PageControlEx1->addWidget(page);

    const Settings& s = m_ctx.settings;
    runStep([&] {
        m_calendar->showDay(m_ctx.clock->now().date());
        m_calendar->UpdateHeaders();
    });
    m_medicines->setPanelHeights(s.medpan1h, s.medpan2h);
    m_doctors->setPanelHeights(s.docpan1h, s.docpan2h);
    m_calendar->restorePrecision(s.precision);
    m_calendar->restoreVisibleDays(s.dayview);
    // A stored scheme out of range keeps the designed colours.
    applyColorSchemeColours(isValidScheme(s.colorscheme) ? s.colorscheme : Pastel);

    // The profile's lists and calendar; without a profile the calendar is built empty.
    if (m_ctx.CurrentPatientRef >= 0)
        runStep([&] { profileChanged(m_ctx.CurrentPatientRef); });
    else
        runStep([&] { PopulateCalendar(); });
    runStep([&] { sortLists(); });
    runStep([&] { showFirstListRows(); });
    startupStep("pages made");
}

void TfrmMain::buildTray() {
    m_tray = new TrayIcon(windowIcon(), this);
    connect(m_tray, &TrayIcon::ViewAlarmWindow1Click, this, &TfrmMain::ViewAlarmWindow1Click);
    connect(m_tray, &TrayIcon::ExitVantrelPlanner1Click, this, &TfrmMain::ExitVantrelPlanner1Click);
    connect(m_tray, &TrayIcon::DismissAllRemindersClick, m_reminders.get(), &ReminderDispatcher::dismissAll);
    connect(m_tray, &TrayIcon::SyncNow1Click, this, &TfrmMain::syncNow);
    connect(m_tray, &TrayIcon::LogDose1Click, this, [this] {
        if (!m_ctx.db.isOpen()) return;
        TfrmLogDose dialog(m_ctx, *m_household, this);
        dialog.exec();
    });
    connect(m_reminders.get(), &ReminderDispatcher::refillNeeded, this, [this](const QString& text) {
        if (trayAvailable())
            m_tray->showMessage(text, false);
        else
            Messages::warningWithoutWaiting(this, text);
    });
    connect(m_reminders.get(), &ReminderDispatcher::missedAtStart, this, [this](int count) {
        m_tray->setMissed(count);
        // Once the list is closed the icon no longer counts them.
        connect(m_reminders->missedWindow(), &QObject::destroyed, m_tray, [this] { m_tray->setMissed(0); });
    });
    m_tray->show();
}

} // namespace vantrel
