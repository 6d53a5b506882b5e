#include "app/startup.h"

#include "app/application.h"
#include "app/commandtasks.h"
#include "app/mainwindow.h"
#include "base/errors.h"
#include "base/logging.h"
#include "base/version.h"
#include "core/shared.h"
#include "data/database.h"
#include "platform/country.h"
#include "platform/osinfo.h"
#include "platform/qt/savefile.h"
#include "platform/singleinstance.h"
#include "session/context.h"
#include "sync/caldav.h"
#include "ui/language.h"
#include "ui/messages.h"
#include "ui/plannerstyle.h"
#include "ui/textsize.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleFactory>
#include <QThread>
#include <QTimer>
#include <cstdio>

namespace vantrel {

namespace {

QString defaultSettingsFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Vantrel/planner.reg");
}

QString configDir() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

// A settings file that could not be read whole is kept aside, private like the file itself,
// before anything overwrites it. Returns the copy's path.
QString keepDamagedCopy(const QString& path) {
    const QString copy = path + QStringLiteral(".damaged");
    QFile::remove(copy);
    QFile::copy(path, copy);
    QFile::setPermissions(copy, platform::kOwnerOnly);
    return copy;
}

void reportDamagedSettings(Context& ctx, const QString& path, const QString& problem) {
    const QString copy = keepDamagedCopy(path);
    ctx.tellAtStart(
        QCoreApplication::translate("vantrel::startup",
                                    "The settings file \"%1\" is damaged (%2).\nA copy was kept as \"%3\"; "
                                    "settings that could not be read have their default values.")
            .arg(QDir::toNativeSeparators(path), problem, QDir::toNativeSeparators(copy)));
}

} // namespace

void loadOrCreateSettings(Context& ctx, int screenHeight, const QString& path, const CountryLookup& lookup) {
    const CountryLookup country = lookup ? lookup : [] { return platform::regionalCountryName(); };
    SetDefaultSettings(ctx.settings, screenHeight, country);
    ctx.store = platform::openSettingsFile(path.toStdString());
    if (ctx.store->unreadable()) {
        ctx.tellAtStart(
            QCoreApplication::translate("vantrel::startup",
                                        "The settings file \"%1\" cannot be read. It is left as it is, "
                                        "the default settings are used, and nothing is saved to it "
                                        "until the program is started again.")
                .arg(QDir::toNativeSeparators(path)));
        return;
    }
    if (!ctx.store->loadProblem().empty())
        reportDamagedSettings(ctx, path, QString::fromStdString(ctx.store->loadProblem()));
    if (ctx.store->keyExists(kGeneralKey)) {
        QString generalProblem;
        const auto warning = LoadSettings(ctx.settings, *ctx.store, &generalProblem);
        // Before anything is written over a file with a wrong value, a copy of it is kept.
        if ((warning || !generalProblem.isEmpty()) && ctx.store->loadProblem().empty()) {
            const QString copy = keepDamagedCopy(path);
            if (!generalProblem.isEmpty())
                ctx.tellAtStart(
                    QCoreApplication::translate("vantrel::startup",
                                                "%1 in the settings file \"%2\". It and the general settings "
                                                "after it have their default values; a copy of the file "
                                                "was kept as \"%3\".")
                        .arg(generalProblem, QDir::toNativeSeparators(path), QDir::toNativeSeparators(copy)));
        }
        if (warning) ctx.tellAtStart(*warning);
        return;
    }
    // First run: the defaults are written at once, so the store holds a full set from now on.
    SetDefaultSettings(ctx.settings, screenHeight, country);
    try {
        ctx.saveSettings();
    } catch (const std::exception& e) {
        ctx.tellAtStart(errorText(e), true);
    }
}

void setUpContext(Context& ctx, const ContextSetup& setup) {
    ctx.ProgramDir = setup.programDir;
    ctx.PagesDir = choosePagesDir(setup.programDir);
    qCDebug(lcStartup).noquote() << "pages from" << ctx.PagesDir;
    loadOrCreateSettings(ctx, setup.screenHeight, setup.settingsFile, setup.country);
    // An address kept by an earlier version with a password in it: the password moves out.
    if (const sync::Account a =
            sync::accountFrom(ctx.settings.SyncURL, ctx.settings.SyncUser, ctx.settings.SyncPass);
        a.url != ctx.settings.SyncURL.trimmed() && !ctx.store->unreadable()) {
        sync::keepAccount(ctx.settings, a);
        try {
            ctx.saveSettings();
        } catch (const std::exception& e) {
            ctx.tellAtStart(errorText(e), true);
        }
    }
    if (setup.keyring && !ctx.store->unreadable()) {
        ctx.secrets = platform::openKeyring(QStringLiteral("Vantrel Planner"));
        ctx.takeSecrets(setup.secretsAside);
    }
    ctx.autoStart = platform::makeAutoStartEntry(setup.configDir.toStdString());
    ctx.DataDir = chooseDataDir(setup.requestedDataDir, setup.programDir, setup.userDataDir);
    if (!setup.requestedDataDir.isEmpty()) ctx.DataDirGiven = ctx.DataDir;
}

QString folderHeldText(const platform::DataFolderLock& lock, const QString& dataDir, bool commandLine) {
    const platform::DataFolderLock::Holder h = lock.holderInfo();
    const QString folder = QDir::toNativeSeparators(dataDir);
    if (!h.otherComputer) {
        if (commandLine)
            return QCoreApplication::translate(
                       "vantrel::startup", "Vantrel Planner is running on the tables in \"%1\". Use its File "
                                           "menu, or end it and try again.")
                .arg(folder);
        return QCoreApplication::translate(
                   "vantrel::startup",
                   "Vantrel Planner is already running on the tables in \"%1\" (process %2), "
                   "perhaps in another session. This start ends and leaves them to it.")
            .arg(folder)
            .arg(h.pid);
    }
    const QString since = h.since.isValid() ? QLocale::c().toString(h.since, QStringLiteral("M/d/yyyy hh:mm AP"))
                                            : QCoreApplication::translate("Startup", "an unknown time");
    const QString held =
        QCoreApplication::translate("Startup", "The tables in \"%1\" are held by Vantrel Planner on the computer "
                                               "\"%2\" (process %3) since %4. If it no longer runs there (a data "
                                               "folder restored from a backup, or one on a shared drive), this "
                                               "computer can take the tables over.")
            .arg(folder, h.host.isEmpty() ? QCoreApplication::translate("Startup", "unknown") : h.host)
            .arg(h.pid)
            .arg(since);
    return held + QLatin1Char(' ') +
           (commandLine ? QCoreApplication::translate("Startup", "Start Vantrel Planner to take them over.")
                        : QCoreApplication::translate("Startup", "Take them over?"));
}

void nameApplication() {
    QCoreApplication::setOrganizationName(QStringLiteral("Vantrel"));
    QCoreApplication::setApplicationName(QStringLiteral("Planner"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VANTREL_VERSION));
}

ContextSetup systemSetup(const QString& requestedDataDir) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    ContextSetup setup;
    setup.programDir = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    setup.settingsFile = defaultSettingsFile();
    setup.configDir = configDir();
    setup.requestedDataDir = requestedDataDir;
    setup.userDataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    setup.screenHeight = screen ? screen->geometry().height() : 768;
    setup.keyring = true;
    return setup;
}

int runPlanner(int argc, char** argv) {
    startupStep("start");
    // The command line is read before anything needs a display, so --help works anywhere.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const StartupOptions options = parseArguments(arguments);
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "vantrel-planner: %s\n%s", qPrintable(options.error), qPrintable(usageText()));
        return 2;
    }
    if (options.help) {
        std::fputs(qPrintable(usageText()), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("Vantrel Planner %s\n", VANTREL_VERSION);
        return 0;
    }

    // The SMTP password will live in this process's memory: keep it out of core dumps first.
    platform::keepMemoryPrivate();
    if (options.task != StartupOptions::Task::None) return runCommandTask(options, argc, argv);
    Application app(argc, argv);
    app.setStyle(new PlannerStyle(QStyleFactory::create(QApplication::style()->name())));
    startupStep("application made");
    nameApplication();

    // A second start in the same session only asks the running one to come forward.
    platform::SingleInstance instance(QStringLiteral("VantrelPlanner"));
    try {
        switch (platform::AlreadyRunning(instance, true)) {
        case platform::Running::No:
            break;
        case platform::Running::Yes:
            return 0;
        case platform::Running::Silent: {
            const QString text = QCoreApplication::translate(
                "vantrel::startup",
                "Vantrel Planner is already running in this session, but it does not answer. "
                "Close it (or end it in the system monitor), then start Vantrel Planner again.");
            std::fprintf(stderr, "vantrel-planner: %s\n", qPrintable(text));
            Messages::error(nullptr, text);
            return 1;
        }
        }
    } catch (const PlatformError& e) {
        // Never ends in silence: the terminal and the user are told why.
        std::fprintf(stderr, "vantrel-planner: %s\n", e.what());
        Messages::error(nullptr, e.message());
        return 1;
    }

    startupStep("single instance held");
    // Dates and times are written month first with "/" whatever the user's locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

    Context ctx;
    app.setQuitOnLastWindowClosed(false);
    ContextSetup setup = systemSetup(options.dataDir);
    // A password left in the settings file moves to the keyring on a worker: the keyring may wait
    // for a person to unlock it, and nothing of the start waits with it.
    setup.secretsAside = [](std::function<void()> work, std::function<void()> then) {
        QThread* worker = QThread::create(std::move(work));
        QObject::connect(worker, &QThread::finished, qApp, [worker, then = std::move(then)] {
            then();
            worker->deleteLater();
        });
        worker->start();
    };
    setUpContext(ctx, setup);
    startupStep("settings read");
    // The windows speak the language chosen (the desktop's at first) at the size chosen.
    applyLanguage(chosenLanguage(ctx.settings.Language));
    applyTextSize(textSizeOf(ctx.settings.TextSize));

    // One program on a data folder, whatever session it runs in.
    const auto stopStart = [](const QString& text) {
        std::fprintf(stderr, "vantrel-planner: %s\n", qPrintable(text));
        Messages::error(nullptr, text);
        return 1;
    };
    try {
        data::Database::prepareFolder(ctx.DataDir);
    } catch (const std::exception& e) {
        return stopStart(errorText(e));
    }
    platform::DataFolderLock folderLock(ctx.DataDir);
    if (!folderLock.tryLock()) {
        const QString text = folderHeldText(folderLock, ctx.DataDir, false);
        if (!folderLock.holderInfo().otherComputer) return stopStart(text);
        std::fprintf(stderr, "vantrel-planner: %s\n", qPrintable(text));
        if (!Messages::confirm(nullptr, text)) return 1;
        if (!folderLock.takeOver())
            return stopStart(QCoreApplication::translate("Startup", "The tables in \"%1\" could not be taken over.")
                                 .arg(QDir::toNativeSeparators(ctx.DataDir)));
        qCInfo(lcStartup) << "took the data folder over from another computer";
    }

    startupStep("data folder locked");
    TfrmMain mainWindow(ctx);
    startupStep("main window made");
    QObject::connect(&instance, &platform::SingleInstance::activationRequested, &mainWindow,
                     &TfrmMain::showFromNotificationArea);
    // A window is built and shown before the tables are looked into, so that it is on the screen
    // meanwhile; a hidden start has its first reminder tick before anything that only a window
    // needs is built.
    if (!options.hidden) {
        mainWindow.buildWindow();
        mainWindow.startShown(true);
        startupStep("window shown");
        QTimer::singleShot(0, &mainWindow, &TfrmMain::loadWelcomePage);
    }
    QTimer::singleShot(0, &mainWindow, [&] {
        if (ctx.SessionEnding) return;
        try {
            mainWindow.openStore();
        } catch (const std::exception& e) {
            // Without its tables the program cannot remind anyone: say so and stop, touching nothing.
            mainWindow.hide();
            QCoreApplication::exit(stopStart(errorText(e)));
            return;
        }
        // The first tick at once: a reminder due at the start (a logon at the time of a dose) is
        // raised now.
        mainWindow.notiftimerTimer();
        if (options.hidden) {
            mainWindow.buildWindow();
            mainWindow.loadWelcomePage();
            mainWindow.startShown(false);
            startupStep("started hidden");
        }
        // A window chooses its profile once painted, a hidden start at once. Should no paint
        // ever come, it is chosen a second later all the same.
        QTimer::singleShot(options.hidden ? 0 : 1000, &mainWindow, &TfrmMain::fillPages);
    });
    return app.exec();
}

} // namespace vantrel
