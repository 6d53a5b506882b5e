#include "app/mainwindow.h"

#include "app/about.h"
#include "app/additionaloptions.h"
#include "app/calendartransfer.h"
#include "app/helpwindow.h"
#include "app/mainmenus.h"
#include "app/profilebar.h"
#include "app/profiledialogs.h"
#include "app/syncdialog.h"
#include "app/syncwindow.h"
#include "app/wakecontroller.h"
#include "app/welcomepage.h"
#include "base/errors.h"
#include "base/logging.h"
#include "core/colorschemes.h"
#include "core/datetime.h"
#include "core/geometry.h"
#include "core/shared.h"
#include "notify/activenotif.h"
#include "notify/emaildialog.h"
#include "notify/reminderdispatcher.h"
#include "platform/sessionend.h"
#include "records/doctorspage.h"
#include "records/historypage.h"
#include "records/medicinespage.h"
#include "schedule/calendarpage.h"
#include "sync/caldav.h"
#include "sync/profilesync.h"
#include "ui/dialogs.h"
#include "ui/messages.h"
#include "ui/windowkeys.h"
#include "widgets/accessible.h"
#include "widgets/navbar.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QStackedWidget>
#include <QThread>
#include <QTimeZone>
#include <QTimer>
#include <cstdio>
#include <utility>

namespace vantrel {

namespace {
QTimer* makeTimer(QObject* parent, const char* name, int interval, bool singleShot = false) {
    auto* t = new QTimer(parent);
    t->setObjectName(QString::fromLatin1(name));
    t->setInterval(interval);
    t->setSingleShot(singleShot);
    return t;
}
} // namespace

TfrmMain::TfrmMain(Context& ctx, QWidget* parent) : QMainWindow(parent), m_ctx(ctx) {
    installWindowKeys();
    installAccessibleInterfaces();
    setObjectName(QStringLiteral("TfrmMain"));
    setWindowTitle(QString::fromLatin1(kAppTitle));
    setWindowIcon(programIcon(QStringLiteral("planner")));
    m_reminders = std::make_unique<ReminderDispatcher>(m_ctx, this);
    m_household = std::make_unique<plans::Household>(m_ctx.db);
    m_reminders->setHousehold(m_household.get());
    connect(m_household.get(), &plans::Household::changed, this, &TfrmMain::householdChanged);
    m_syncTimer = makeTimer(this, "syncTimer", 5 * 60 * 1000);
    m_syncSoon = makeTimer(this, "syncSoon", 5000, true);
    connect(m_syncTimer, &QTimer::timeout, this, &TfrmMain::syncNow);
    connect(m_syncSoon, &QTimer::timeout, this, &TfrmMain::syncNow);
    wireHost();

    // Every timer is off until the creation sequence or start-up turns it on.
    m_notiftimer = makeTimer(this, "notiftimer", 1000);
    STFix = makeTimer(this, "STFix", 100, true);
    m_sessionResume = makeTimer(this, "sessionResume", 30000, true);
    connect(m_notiftimer, &QTimer::timeout, this, &TfrmMain::notiftimerTimer);
    connect(STFix, &QTimer::timeout, this, &TfrmMain::STFixTimer);
    connect(m_sessionResume, &QTimer::timeout, this, &TfrmMain::resumeAfterCancelledSessionEnd);

    m_wake = new WakeController(
        m_ctx, [this] { return scheduler(); }, this);
    connect(m_wake, &WakeController::cannotWake, this, [this](const QString& text) {
        if (m_tray && trayAvailable())
            m_tray->showMessage(text);
        else
            Messages::warningWithoutWaiting(this, text);
    });
    connect(m_wake, &WakeController::mustEnd, this, [this](const QString& error) {
        // The program ends in order, as its exit from the notification area does.
        Messages::error(this, error);
        ExitVantrelPlanner1Click();
    });
    m_termination = new platform::TerminationWatcher(this);
    connect(m_termination, &platform::TerminationWatcher::terminationRequested, this,
            [this] { sessionEnding(true); });
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::commitDataRequest, this,
                [this](QSessionManager&) { sessionEnding(false); });
}

TfrmMain::~TfrmMain() {
    m_wake->Stop();
    // FormDestroy: the icon leaves the notification area with the window.
    if (m_tray) m_tray->hide();
    m_reminders.reset();
    m_cursors.reset();
}

bool TfrmMain::trayAvailable() const {
    return m_ctx.hooks.trayAvailable.value_or(QSystemTrayIcon::isSystemTrayAvailable());
}

// ---------------------------------------------------------------------------------------------
// Creation

// Once the tables are open, a step that fails is shown and the later steps still run: the
// reminder timer above all must start whatever happened to the calendar or the lists.
void TfrmMain::runStep(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& e) {
        if (m_starting)
            m_ctx.tellAtStart(errorText(e), true);
        else
            Messages::error(this, errorText(e));
    }
}

// What start-up had to say, shown once the first tick has raised whatever was due; no box waits.
void TfrmMain::showStartNotices() {
    m_starting = false;
    const QList<Context::Notice> notices = std::exchange(m_ctx.startNotices, {});
    for (const Context::Notice& n : notices) {
        if (n.error)
            Messages::errorWithoutWaiting(this, n.text);
        else
            Messages::warningWithoutWaiting(this, n.text);
    }
    // Reminder windows stay above what was said.
    for (TfrmActiveNotif* w : openReminders())
        w->raise();
}

void TfrmMain::FormCreate(PageFill fill) {
    buildWindow();
    loadWelcomePage();
    openStore();
    if (fill == PageFill::Now) makePages();
}

// The window's parts and the layout the user left them in. Nothing here reads a table, so a
// window can be on the screen while the tables are still being looked into.
void TfrmMain::buildWindow() {
    if (Splitter1) return;
    const Settings& s = m_ctx.settings;
    buildLayout();
    m_fileExit = MainMenus::build(*this);
    m_fileExit->setVisible(!trayAvailable());
    markColorScheme(s.colorscheme);
    restoreGeometryFromSettings();
    Splitter1->setSizes({s.sbwidth, std::max(width() - s.sbwidth, 420)});
    setProfileBarVisible(false);
    PageControlEx1->setCurrentWidget(TabSheet4);
    // Until the tables are open the window takes no input: a click could reach for them.
    if (!m_ctx.db.isOpen()) QCoreApplication::instance()->installEventFilter(this);
}

// The tables and what stands on them: the notification-area icon, the reminder timer, the watch
// on sleep and resume, and the auto-start entry. Throws when the tables cannot be opened.
void TfrmMain::openStore() {
    const Settings& s = m_ctx.settings;
    m_ctx.ProgramPath = QCoreApplication::applicationFilePath();
    openDataStore();
    QCoreApplication::instance()->removeEventFilter(this);
    startupStep("tables opened");
    // A stored scheme out of range keeps the designed colours and writes nothing.
    if (isValidScheme(s.colorscheme)) runStep([&] { applyColorScheme(s.colorscheme); });
    buildTray();
    m_notiftimer->start();
    if (m_ctx.settings.SyncOn) {
        m_syncSoon->start();
        m_syncTimer->start();
    }
    m_wake->watchPower();
    m_ctx.ShowCount = 1;
    writeAutoStartEntry();
    // A window painted before its tables were open chooses its profile now.
    if (m_painted) QTimer::singleShot(0, this, &TfrmMain::fillPages);
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* e) {
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
        if (auto* w = qobject_cast<QWidget*>(watched); w && w->window() == this && !m_ctx.db.isOpen()) return true;
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, e);
}

void TfrmMain::fillPages() {
    if (!m_pagesPending || !m_ctx.db.isOpen() || !Panel40) return;
    m_pagesPending = false;
    runStep([&] { Panel40->selectFirstProfile(); });
    startupStep("profile chosen");
}

void TfrmMain::openDataStore() {
    // The folder first, so that a data folder that cannot be used is named as such.
    data::Database::prepareFolder(m_ctx.DataDir);
    m_ctx.makeTempDir();
    m_ctx.clearTempDir();
    m_ctx.db.open(m_ctx.DataDir);
    m_cursors = std::make_unique<data::MainCursors>(m_ctx.db);
    m_cursors->openAll();
    m_host.cursors = m_cursors.get();
    m_reminders->attach();
}

void TfrmMain::closeDataStore() {
    if (m_cursors) m_cursors->closeAll();
    m_ctx.db.close();
    m_ctx.clearTempDir();
}

void TfrmMain::restoreGeometryFromSettings() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize size = screen ? screen->geometry().size() : QSize(1024, 768);
    const RestoredGeometry g = vantrel::restoreGeometry(m_ctx.settings, size);
    // The client area is placed and saved alike, so the window does not creep by its frame.
    setGeometry(g.normal);
    m_startMaximized = g.maximized;
    if (g.maximized) setWindowState(windowState() | Qt::WindowMaximized);
}

void TfrmMain::writeAutoStartEntry() {
    if (m_ctx.settings.AutoStart)
        runStep([&] { m_ctx.syncAutoStart(false); });
    else
        m_ctx.syncAutoStart(true);
}

void TfrmMain::startShown(bool shown) {
    if (shown) {
        m_ctx.ShowCount = 1;
        showMainWindow();
        return;
    }
    m_ctx.ShowCount = 0;
    if (IsNTPlatform()) STFix->start();
}

void TfrmMain::showEvent(QShowEvent* e) {
    m_ctx.MainShown = true;
    QMainWindow::showEvent(e);
}

bool TfrmMain::event(QEvent* e) {
    // Once the window is on the screen, the profile is chosen.
    if (e->type() == QEvent::Paint && !m_painted) {
        m_painted = true;
        if (m_pagesPending) QTimer::singleShot(0, this, &TfrmMain::fillPages);
    }
    return QMainWindow::event(e);
}

// ---------------------------------------------------------------------------------------------
// Navigation, menus, colours

void TfrmMain::setProfileBarVisible(bool visible) {
    Panel40->setControlsVisible(visible);
}

void TfrmMain::dxSideBar1ItemClick(int index) {
    makePages();
    setProfileBarVisible(true);
    dxSideBar1->setCurrent(index);
    // 0 doctors, 1 medicines, 2 calendar, 3 history; any other index leaves the page.
    const QList<QWidget*> pages{m_doctors, m_medicines, m_calendar, m_history};
    if (index >= 0 && index < pages.size()) PageControlEx1->setCurrentWidget(pages[index]);
}

void TfrmMain::ViewStartupPage1Click() {
    setProfileBarVisible(false);
    dxSideBar1->setCurrent(-1);
    loadWelcomePage();
    PageControlEx1->setCurrentWidget(TabSheet4);
}

void TfrmMain::loadWelcomePage() {
    TabSheet4->load(m_ctx.PagesDir);
}

void TfrmMain::Contents1Click() {
    TfrmHelp::open(m_help, m_ctx.PagesDir, this);
}

void TfrmMain::About1Click() {
    auto* about = new TfrmAbout2(this);
    about->exec();
}

void TfrmMain::AdditionalOptions1Click() {
    TfrmAdditionalOptions dialog(m_ctx, this);
    dialog.exec();
}

void TfrmMain::emailSettings1Click() {
    Tfrmemail dialog(m_ctx, this);
    dialog.exec();
}

void TfrmMain::ExportCalendar1Click() {
    fillPages(); // the profile they work on
    CalendarTransfer::exportCalendar(m_host);
}

// New plans, and perhaps new doctors and medicines: the writer's notice refreshes what shows them.
void TfrmMain::ImportCalendar1Click() {
    makePages(); // the lists that follow
    CalendarTransfer::importCalendar(m_host);
}

void TfrmMain::householdChanged(const plans::Household::Change& change) {
    if (change.what & plans::Household::Plans) {
        m_host.followPlans();
        // A change of plans goes to the server a few seconds later (one sync for a burst).
        if (m_ctx.settings.SyncOn && !m_syncing) m_syncSoon->start();
    }
    // The lists of the profile shown; "On hand" follows a dose taken, skipped or corrected.
    for (RecordsPage* page : {static_cast<RecordsPage*>(m_medicines), static_cast<RecordsPage*>(m_doctors)})
        if (page) runStep([&] { page->follow(change); });
    if (change.what & plans::Household::Log) {
        // A dose answered on another device: its reminder here closes, and the status bar says so.
        if (m_reminders)
            if (const QStringList closed = m_reminders->closeAnsweredElsewhere(); !closed.isEmpty()) {
                m_answeredElsewhere << closed;
                if (!m_syncing) statusBar()->showMessage(closed.join(QStringLiteral("; ")));
            }
        if (m_history && m_history->isVisible()) m_history->reload();
        if (m_medicines && (change.patientRef < 0 || change.patientRef == m_ctx.CurrentPatientRef))
            runStep([&] { m_medicines->showDetails(); });
    }
}

namespace {
// Runs a blocking piece of work on a worker while the event loop turns.
void runAside(const std::function<void()>& work) {
    QEventLoop waiting;
    std::unique_ptr<QThread> worker(QThread::create(work));
    QObject::connect(worker.get(), &QThread::finished, &waiting, &QEventLoop::quit);
    worker->start();
    waiting.exec();
    worker->wait();
}
} // namespace

void TfrmMain::HouseholdSync1Click() {
    TfrmHouseholdSync dialog(m_ctx, runAside, this);
    if (dialog.exec() != QDialog::Accepted) return;
    m_syncRefusalTold = false; // a new password is tried at once, and a refusal said again
    if (m_ctx.settings.SyncOn) {
        m_syncTimer->start();
        syncNow();
    } else {
        m_syncTimer->stop();
        m_syncSoon->stop();
    }
}

void TfrmMain::syncNow() {
    if (!m_ctx.settings.SyncOn || m_syncing || !m_ctx.db.isOpen()) return;
    m_syncing = true;
    const QString at = QLocale::c().toString(QTime::currentTime(), QStringLiteral("h:mm AP"));
    QStringList problems;
    bool refused = false;
    int notSent = 0;
    m_syncCancelled = false;
    try {
        sync::Account account{m_ctx.settings.SyncURL, m_ctx.settings.SyncUser, m_ctx.settings.SyncPass};
        account.cancelled = &m_syncCancelled;
        sync::CalDav server(account);
        server.setAside(runAside);
        for (const sync::ProfileOutcome& o : sync::syncProfiles(m_ctx.db, *m_household, server,
                                                                 QString::fromUtf8(QTimeZone::systemTimeZoneId()),
                                                                 m_ctx.clock->nowValue(), m_ctx.settings.SyncReminders,
                                                                 m_ctx.settings.SyncTaskDays)) {
            if (!o.error.isEmpty()) problems << QStringLiteral("%1: %2").arg(o.name, o.error);
            refused = refused || o.refused;
            for (const QString& l : o.report.leftOut + o.report.notes)
                qCInfo(lcStartup).noquote() << "sync:" << o.name << l;
            for (const QString& n : o.report.notes + o.report.notSent)
                m_syncNotes.prepend(QStringLiteral("%1  %2: %3").arg(at, o.name, n));
            notSent += static_cast<int>(o.report.notSent.size());
        }
    } catch (const sync::SyncError& e) {
        problems << e.text();
        refused = e.kind() == sync::SyncError::Kind::Refused;
    } catch (const std::exception& e) {
        problems << errorText(e);
    }
    if (m_ctx.SessionEnding) {
        // The program is ending: the sync was given up, and nothing more is said or written.
        m_syncing = false;
        return;
    }
    while (m_syncNotes.size() > 200)
        m_syncNotes.removeLast();
    m_syncing = false;
    if (problems.isEmpty()) {
        m_syncFailures = 0;
        m_syncFailingSince.clear();
        m_syncRefusalTold = false;
    } else {
        if (m_syncFailures++ == 0) m_syncFailingSince = at;
        if (refused) {
            // A refused password does not mend itself: said once, in a box, and tried again only
            // with the 5-minute sync (the status bar keeps saying it).
            if (!m_syncRefusalTold)
                Messages::warningWithoutWaiting(this, tr("The calendar server refused the user name or password. Check them "
                                                         "in Options, Household Sync."));
            m_syncRefusalTold = true;
        } else if (m_syncFailures <= 4) {
            // Tried again after 30 s, 1, 2, 4 minutes, then with the 5-minute sync.
            m_syncSoon->start(30000 << (m_syncFailures - 1));
        }
    }
    int leftOut = 0, removedThere = 0;
    for (const sync::HeldObject& h : sync::heldObjects(m_ctx.db))
        ++(h.removedThere ? removedThere : leftOut);
    QString problem = problems.value(0);
    if (problem.endsWith(QLatin1Char('.'))) problem.chop(1);
    QString text = !problems.isEmpty() ? tr("Sync: %1 (since %2)").arg(problem, m_syncFailingSince)
                   : notSent == 0      ? tr("Sync: in step at %1").arg(at)
                   : notSent == 1
                       ? tr("Sync at %1: 1 change not taken by the server (see Options, Sync Window)").arg(at)
                       : tr("Sync at %1: %n changes not taken by the server (see Options, Sync Window)",
                            nullptr, notSent)
                             .arg(at);
    if (leftOut > 0)
        text += leftOut == 1 ? tr("; 1 event on the server left as it is")
                             : tr("; %1 events on the server left as they are").arg(leftOut);
    if (removedThere > 0)
        text += removedThere == 1 ? tr("; 1 plan removed on the server kept here (see Options, Sync Window)")
                                  : tr("; %1 plans removed on the server kept here (see Options, Sync Window)").arg(removedThere);
    // A plan removed elsewhere waits for the person: said once as a notification too, where the
    // person sees it without opening a window, and listed in the Sync window until decided.
    if (removedThere > m_removedThereTold && m_tray && trayAvailable())
        m_tray->showMessage(
            removedThere == 1
                ? tr("A plan was removed on another device. It is still reminded here until you keep it "
                     "or remove it in Options, Sync Window.")
                : tr("%n plans were removed on another device. They are still reminded here until you "
                     "keep or remove them in Options, Sync Window.",
                     nullptr, removedThere));
    m_removedThereTold = removedThere;
    m_syncStatus = text;
    if (!m_answeredElsewhere.isEmpty()) text = m_answeredElsewhere.join(QStringLiteral("; ")) + QStringLiteral("; ") + text;
    m_answeredElsewhere.clear();
    statusBar()->showMessage(text);
}

void TfrmMain::SyncWindow1Click() {
    TfrmSync window(
        m_ctx, *m_household,
        [this] { return m_syncStatus.isEmpty() ? (m_ctx.settings.SyncOn ? tr("Sync: not yet run") : tr("Sync is off: see Options, Household Sync.")) : m_syncStatus; },
        [this] { return m_syncNotes; }, [this] { syncNow(); }, this);
    window.exec();
}

void TfrmMain::Caregiver1Click() {
    if (!m_ctx.db.isOpen() || m_ctx.CurrentPatientRef < 0) return;
    TfrmCaregiver dialog(m_ctx, *m_household, m_ctx.CurrentPatientRef, this);
    dialog.exec();
}

void TfrmMain::PrintMedicineList1Click() {
    fillPages(); // the profile they work on
    CalendarTransfer::printMedicineList(m_host);
}

void TfrmMain::SaveAsPdf1Click() {
    fillPages(); // the profile they work on
    CalendarTransfer::saveMedicineListAsPdf(m_host);
}

// The Color Scheme menu marks the scheme in use; none where the stored one is out of range.
void TfrmMain::markColorScheme(int scheme) {
    static const std::pair<int, const char*> items[] = {
        {Pastel, "PastelDefault1"}, {CoolBlue, "CoolBlue1"}, {GreenYellow, "GreenYellow1"}, {Grey, "PlainGrey1"}};
    for (const auto& [value, name] : items)
        if (auto* a = findChild<QAction*>(QString::fromLatin1(name))) a->setChecked(value == scheme);
}

void TfrmMain::applyColorSchemeColours(int scheme) {
    markColorScheme(scheme);
    if (!m_medicines) return; // the pages take the stored scheme when they are made
    m_medicines->applyColorScheme(scheme);
    m_doctors->applyColorScheme(scheme);
    m_history->applyColorScheme(scheme);
}

void TfrmMain::applyColorScheme(int scheme) {
    applyColorSchemeColours(scheme);
    m_ctx.settings.colorscheme = scheme;
    m_ctx.saveSettings();
}

// ---------------------------------------------------------------------------------------------
// Notification area and the window's life

void TfrmMain::showMainWindow() {
    buildWindow(); // a hidden start may be asked to show itself before it has built its window
    if (m_startMaximized || windowState() & Qt::WindowMaximized)
        showMaximized();
    else
        showNormal();
    raise();
    activateWindow();
}

void TfrmMain::ViewAlarmWindow1Click() {
    ++m_ctx.ShowCount;
    showMainWindow();
}

void TfrmMain::ExitVantrelPlanner1Click() {
    m_ctx.ExitRequested = true;
    close();
}

void TfrmMain::Exit1Click() {
    close();
}

void TfrmMain::takeLayoutIntoSettings() {
    Settings& s = m_ctx.settings;
    if (isMaximized()) {
        s.Status = 1;
    } else if (!isMinimized()) {
        const QRect client = geometry();
        s.Height = client.height();
        s.Width = client.width();
        s.Left = client.x();
        s.Top = client.y();
        s.Status = 0;
    }
    // A page never shown this run keeps what was stored; so do pages not made yet.
    if (!Panel1) return;
    s.sbwidth = Panel1->width();
    if (!m_calendar) return;
    const ListHeights medicines = m_medicines->panelHeights();
    const ListHeights doctors = m_doctors->panelHeights();
    s.medpan1h = medicines.upper;
    s.medpan2h = medicines.lower;
    s.docpan1h = doctors.upper;
    s.docpan2h = doctors.lower;
    s.precision = m_calendar->checkedPrecision();
    s.dayview = m_calendar->checkedDays();
}

void TfrmMain::closeEvent(QCloseEvent* e) {
    const bool mayClose = m_ctx.ExitRequested;
    takeLayoutIntoSettings();
    QString failure;
    try {
        m_ctx.saveSettings();
    } catch (const std::exception& ex) {
        failure = errorText(ex);
    }
    m_settingsSaveFailed = !failure.isEmpty();
    // While the session ends no box may hold the end up: the exit code and the terminal tell of
    // the failure.
    if (m_settingsSaveFailed && m_endingSession)
        std::fprintf(stderr, "vantrel-planner: %s\n",
                     qPrintable(tr("The settings could not be saved: %1").arg(failure)));
    if (m_settingsSaveFailed && !m_endingSession) {
        Messages::error(this, failure);
        // Closing to the notification area waits for a save that works; exiting may go on
        // once the user knows what is lost.
        if (!mayClose || !Messages::confirm(this, tr("The settings could not be saved. Exit "
                                                     "Vantrel Planner anyway?"))) {
            m_ctx.ExitRequested = false;
            e->ignore();
            return;
        }
    }
    if (mayClose) {
        if (!m_ctx.SessionEnding) closeDataStore();
        m_notiftimer->stop();
        if (m_tray) m_tray->hide();
        e->accept();
        QCoreApplication::exit(m_settingsSaveFailed ? 1 : 0);
        return;
    }
    e->ignore();
    --m_ctx.ShowCount;
    if (m_ctx.ShowCount == 0 && IsNTPlatform()) TrimWorkingSet();
    // Without a notification area the program would vanish from sight: it stays minimised.
    if (trayAvailable())
        hide();
    else
        showMinimized();
}

// The hidden start shows the window once where nothing can be seen, so that it has been shown
// (and its native window exists) before the user first opens it from the notification area.
void TfrmMain::STFixTimer() {
    STFix->stop();
    setAttribute(Qt::WA_DontShowOnScreen, true);
    show();
    if (m_ctx.ShowCount == 0 && IsNTPlatform()) TrimWorkingSet();
    hide();
    setAttribute(Qt::WA_DontShowOnScreen, false);
}

void TfrmMain::sessionEnding(bool finalEnd) {
    if (!m_ctx.SessionEnding) {
        m_ctx.ExitRequested = false;
        m_endingSession = true;
        close(); // saves the layout and hides the window
        if (Panel40) Panel40->timerConfig()->stop();
        STFix->stop();
        m_notiftimer->stop();
        m_ctx.SessionEnding = true;
        m_syncCancelled = true; // a request under way ends within a second
        closeDataStore();
        m_ctx.ExitRequested = true;
    }
    if (finalEnd) {
        m_sessionResume->stop();
        if (m_tray) m_tray->hide();
        QCoreApplication::exit(m_settingsSaveFailed ? 1 : 0);
    } else {
        m_sessionResume->start();
    }
}

void TfrmMain::resumeAfterCancelledSessionEnd() {
    if (!m_ctx.SessionEnding) return;
    m_endingSession = false;
    openDataStore();
    startupStep("tables opened");
    m_ctx.SessionEnding = false;
    m_ctx.ExitRequested = false;
    m_ctx.NotifsLoaded = false;
    if (Panel40) runStep([&] { Panel40->selectFirstProfile(); });
    m_notiftimer->start();
}

// ---------------------------------------------------------------------------------------------
// Reminders

void TfrmMain::notiftimerTimer() {
    m_notiftimer->stop(); // no tick starts while this one runs, message boxes included
    m_reminders->tick();
    syncAroundReminders();
    if (m_starting) {
        startupStep("first reminder tick");
        showStartNotices();
    }
    if (!m_ctx.SessionEnding && m_ctx.db.isOpen()) m_notiftimer->start();
}

void TfrmMain::syncAroundReminders() {
    constexpr int kEvery = 5 * 60 * 1000, kWhileOpen = 30 * 1000;
    if (!m_ctx.settings.SyncOn || m_ctx.settings.SyncTaskDays <= 0 || !scheduler()) return;
    const int every = m_reminders->anyReminderOpen() ? kWhileOpen : kEvery;
    if (m_syncTimer->isActive() && m_syncTimer->interval() != every) m_syncTimer->start(every);
    // Not while the server fails: its own retries wait longer.
    if (m_syncing || m_syncFailures > 0 || m_syncSoon->isActive()) return;
    const double now = m_ctx.clock->nowValue();
    double next = 0;
    const NotifList& pending = scheduler()->list();
    for (int i = 0; i < pending.NotifCount() && next == 0; ++i)
        if (pending[i].NotifTime > now) next = pending[i].NotifTime;
    if (next > 0 && next - now < dt::kMinute && next != m_syncedBefore) {
        m_syncedBefore = next;
        m_syncSoon->start(0);
    }
}

Scheduler* TfrmMain::scheduler() const {
    return m_reminders->scheduler();
}

QList<TfrmActiveNotif*> TfrmMain::openReminders() const {
    return m_reminders->openReminders();
}

// ---------------------------------------------------------------------------------------------
// Calendar and profiles

void TfrmMain::PopulateCalendar() {
    if (m_calendar) m_calendar->PopulateCalendar();
}

void TfrmMain::cbPatientChange() {
    Panel40->cbPatientChange();
}
void TfrmMain::btnRemoveProfileClick() {
    Panel40->btnRemoveProfileClick();
}
void TfrmMain::TimerConfigTimer() {
    Panel40->TimerConfigTimer();
}

// The medicine list follows first, then the doctor list, then the calendar.
void TfrmMain::profileChanged(int patientRef) {
    if (!m_calendar) return; // not made yet: filling them chooses the profile
    m_medicines->switchProfile(patientRef);
    m_doctors->switchProfile(patientRef);
    m_calendar->switchProfile(patientRef);
    m_history->switchProfile(patientRef);
}

void TfrmMain::sortLists() {
    m_doctors->sortLists();
    m_medicines->sortLists();
}

void TfrmMain::showFirstListRows() {
    m_medicines->showFirstRow();
    m_doctors->showFirstRow();
}

} // namespace vantrel
