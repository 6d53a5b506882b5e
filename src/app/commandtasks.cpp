/*
 * Runs one command-line task with no window. runCommandTask sets up an offscreen application and
 * the context, takes the data folder's lock, opens the database and hands off to the task's
 * function. The tasks export or import a calendar file, write a medicine list as PDF, keep a
 * calendar server account, or sync every linked profile. Each prints its report to standard output
 * and returns the exit code. Any exception ends the task with its message on standard error and
 * exit code 1.
 */
#include "app/commandtasks.h"

#include "app/calendartransfer.h"
#include "app/startup.h"
#include "base/errors.h"
#include "data/database.h"
#include "data/profiles.h"
#include "plans/calendarimport.h"
#include "plans/household.h"
#include "plans/icalendar.h"
#include "plans/medicinelist.h"
#include "plans/planstore.h"
#include "platform/qt/savefile.h"
#include "platform/singleinstance.h"
#include "session/context.h"
#include "sync/caldav.h"
#include "sync/profilesync.h"
#include "ui/language.h"
#include "ui/printedlist.h"
#include "ui/texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSet>
#include <QSqlQuery>
#include <QTimeZone>
#include <cstdio>

namespace vantrel {

namespace {

// The key of the profile of that name; throws naming it when there is none.
int profileOrFail(data::Database& db, const QString& name) {
    const auto key = data::profileNamed(db, name);
    if (!key)
        throw DataError(
            QCoreApplication::translate("vantrel::commandtasks", "There is no profile named \"%1\".")
                .arg(name));
    return *key;
}

QString shown(const QString& file) {
    // The absolute native path, so the printed line names the file wherever the command was run
    // from.
    return QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath());
}

int exportCalendarTo(Context& ctx, const StartupOptions& o) {
    std::optional<int> profile;
    // With no profile given, every profile's plans go into the file.
    if (!o.profile.isEmpty()) profile = profileOrFail(ctx.db, o.profile);
    const QList<plans::Plan> all = plans::PlanStore(ctx.db).loadAll(profile);
    int leftOut = 0;
    const QByteArray ics =
        plans::exportCalendar(all, QString::fromUtf8(QTimeZone::systemTimeZoneId()), &leftOut);
    platform::saveFileAtomically(o.taskFile, ics, platform::kOwnerOnly,
                                 QCoreApplication::translate("vantrel::commandtasks", "the calendar"));
    std::printf("%s\n", qPrintable(CalendarTransfer::exportedText(static_cast<int>(all.size()) - leftOut, leftOut,
                                                                  QFileInfo(o.taskFile).absoluteFilePath())));
    return 0;
}


int importCalendarFrom(Context& ctx, const StartupOptions& o) {
    const int profile = profileOrFail(ctx.db, o.profile);
    // Parsing runs on this thread with no progress or Cancel, and the import below writes without
    // a callback.
    const plans::ParsedCalendar parsed = plans::parseCalendar(CalendarTransfer::readCalendarFile(o.taskFile));
    if (!parsed.problem.isEmpty())
        throw DataError(parsed.problem +
                        QCoreApplication::translate("vantrel::commandtasks", " Nothing was imported."));
    const plans::ImportReport report = plans::Household(ctx.db).importCalendar(parsed, profile, ctx.clock->nowValue());
    std::printf("%s\n", qPrintable(importReportText(report)));
    // Exit code 3 tells a script that some events were refused while the rest were imported.
    return report.refused.isEmpty() ? 0 : 3;
}

int printListTo(Context& ctx, const StartupOptions& o) {
    const int profile = profileOrFail(ctx.db, o.profile);
    saveMedicineListPdf(plans::medicineList(ctx.db, profile, ctx.clock->nowValue()), o.taskFile);
    std::printf("%s\n", qPrintable(QCoreApplication::translate("vantrel::commandtasks",
                                                               "The medicine list of %1 was written to %2.")
                                       .arg(o.profile, shown(o.taskFile))));
    return 0;
}

// The account kept, and each profile's calendar found ("Alice (Vantrel Planner)") or made.
int keepSyncAccount(Context& ctx, const StartupOptions& o) {
    // The password is the first line of standard input, at most 1023 bytes, with its line ending
    // stripped; end of input gives an empty password.
    char line[1024] = {};
    const QString password =
        std::fgets(line, sizeof line, stdin) ? QString::fromUtf8(line).remove(QLatin1Char('\n')).remove(QLatin1Char('\r')) : QString();
    const sync::Account account = sync::accountFrom(o.syncUrl, o.syncUser, password);
    sync::CalDav server(account);
    // Each line returned by connectProfiles is printed before the account is kept; if
    // connectProfiles throws, the settings stay as they were.
    for (const QString& l : sync::connectProfiles(ctx.db, server))
        std::printf("%s\n", qPrintable(l));
    sync::keepAccount(ctx.settings, account);
    // Sync is switched on and saved only after the profiles are connected.
    ctx.settings.SyncOn = true;
    ctx.saveSettings();
    return 0;
}

// One sync of every profile that has a calendar: 0 all in step, 3 some events left out or a
// profile that could not be synced, 1 nothing could be done.
int syncNow(Context& ctx) {
    // Without a stored server URL the task throws, which runCommandTask turns into exit code 1.
    if (ctx.settings.SyncURL.isEmpty())
        throw DataError(QCoreApplication::translate(
            "vantrel::commandtasks", "No calendar server is set up: run --sync-account first."));
    sync::CalDav server({ctx.settings.SyncURL, ctx.settings.SyncUser, ctx.settings.SyncPass});
    plans::Household household(ctx.db);
    const QList<sync::ProfileOutcome> outcomes = sync::syncProfiles(
        ctx.db, household, server, QString::fromUtf8(QTimeZone::systemTimeZoneId()), ctx.clock->nowValue(),
        ctx.settings.SyncReminders, ctx.settings.SyncTaskDays);
    if (outcomes.isEmpty())
        throw DataError(QCoreApplication::translate("vantrel::commandtasks",
                                                    "No profile has a calendar: run --sync-account first."));
    int failed = 0;
    bool leftOut = false;
    for (const sync::ProfileOutcome& o : outcomes) {
        // A profile that failed is reported on standard error and counted, while the others still
        // print their lines.
        if (!o.error.isEmpty()) {
            ++failed;
            std::fprintf(stderr, "vantrel-planner: %s: %s\n", qPrintable(o.name), qPrintable(o.error));
            continue;
        }
        std::printf("%s\n",
                    qPrintable(QCoreApplication::translate("vantrel::commandtasks", "%1: %2 sent, %3 taken.")
                                   .arg(o.name)
                                   .arg(o.report.sent)
                                   .arg(o.report.taken)));
        if (o.report.tasksSent > 0 || o.report.tasksTaken > 0)
            std::printf("%s\n", qPrintable(QCoreApplication::translate("vantrel::commandtasks",
                                                                       "  dose tasks: %1 sent, %2 read.")
                                               .arg(o.report.tasksSent)
                                               .arg(o.report.tasksTaken)));
        for (const QString& l : o.report.leftOut)
            std::printf("%s\n",
                        qPrintable(QCoreApplication::translate("vantrel::commandtasks", "  left out: ") + l));
        for (const QString& n : o.report.notes)
            std::printf("%s\n", qPrintable(QStringLiteral("  ") + n));
        for (const QString& n : o.report.notSent)
            std::printf(
                "%s\n",
                qPrintable(QCoreApplication::translate("vantrel::commandtasks", "  not sent: %1").arg(n)));
        leftOut = leftOut || !o.report.leftOut.isEmpty() || !o.report.notSent.isEmpty();
    }
    // An event left out by an earlier sync and still left out is said again: the exit code
    // stays 3 for as long as any is.
    QSet<QString> said;
    // Keys join the profile name and the line with a newline, so the same text under two profiles
    // stays apart.
    for (const sync::ProfileOutcome& o : outcomes)
        for (const QString& l : o.report.leftOut)
            said.insert(o.name + QLatin1Char('\n') + l);
    for (const sync::HeldObject& h : sync::heldObjects(ctx.db)) {
        // Every held object not removed on the server keeps the code at 3, even when its line was
        // already printed above.
        if (h.removedThere) continue;
        const QString line = QStringLiteral("%1: %2").arg(h.summary, h.reason);
        leftOut = true;
        if (said.contains(h.profile + QLatin1Char('\n') + line)) continue;
        std::printf("%s\n",
                    qPrintable(QCoreApplication::translate("vantrel::commandtasks", "%1, still left out: %2")
                                   .arg(h.profile, line)));
    }
    // outcomes is not empty here, so 1 means every profile failed. For example, 3 profiles with 1
    // failed give 3, and with none failed and nothing left out give 0.
    if (failed == outcomes.size()) return 1;
    return failed > 0 || leftOut ? 3 : 0;
}

} // namespace

int runCommandTask(const StartupOptions& o, int argc, char** argv) {
    // No window is shown: the list is set for a file, with the fonts of any display or none.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    nameApplication();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    try {
        Context ctx;
        setUpContext(ctx, systemSetup(o.dataDir));
        applyLanguage(chosenLanguage(ctx.settings.Language));
        data::Database::prepareFolder(ctx.DataDir);
        // The tables belong to one program at a time: opening them tidies and may upgrade them,
        // which must never run beside a planner at work on them, and a running planner would not
        // know of plans written behind its back.
        platform::DataFolderLock lock(ctx.DataDir);
        // When the folder is held, the task stops with exit code 1 and the text from
        // folderHeldText; the lock stays held until this function returns, across the whole task.
        if (!lock.tryLock()) throw DataError(folderHeldText(lock, ctx.DataDir, true));
        ctx.db.open(ctx.DataDir);
        switch (o.task) {
        case StartupOptions::Task::ExportCalendar: return exportCalendarTo(ctx, o);
        case StartupOptions::Task::ImportCalendar: return importCalendarFrom(ctx, o);
        case StartupOptions::Task::PrintList: return printListTo(ctx, o);
        case StartupOptions::Task::SyncAccount: return keepSyncAccount(ctx, o);
        case StartupOptions::Task::SyncNow: return syncNow(ctx);
        // None runs nothing and falls through to exit code 0.
        case StartupOptions::Task::None: break;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vantrel-planner: %s\n", qPrintable(errorText(e)));
        return 1;
    }
    return 0;
}

} // namespace vantrel
