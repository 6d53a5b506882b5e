/*
 * Turns the program's command-line words into a StartupOptions record, and gives the usage text
 * shown beside it. Parsing runs through QCommandLineParser: first the help and version flags and
 * the hidden-start word, then the data folder, at most one file task, the two sync tasks, and last
 * the rules that tie --profile to the file tasks. Problems never throw; they fill the record's
 * error field. Some checks return at once, while others let parsing go on, so a later message can
 * replace an earlier one.
 */
#include "core/options.h"

#include "core/shared.h"

#include <QCommandLineParser>
#include <QUrl>

namespace vantrel {

StartupOptions parseArguments(const QStringList& arguments) {
    StartupOptions o;
    QCommandLineParser parser;
    // With this mode a single-dash word such as "-help" is read as --help rather than as a cluster
    // of one-letter options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    const QCommandLineOption dataDir(QStringLiteral("data-dir"), QString(), QStringLiteral("DIR"));
    const QCommandLineOption exportIcs(QStringLiteral("export-ics"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption importIcs(QStringLiteral("import-ics"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption printPdf(QStringLiteral("print-pdf"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption profile(QStringLiteral("profile"), QString(), QStringLiteral("NAME"));
    const QCommandLineOption syncAccount(QStringLiteral("sync-account"), QString(), QStringLiteral("URL"));
    const QCommandLineOption syncUser(QStringLiteral("sync-user"), QString(), QStringLiteral("NAME"));
    const QCommandLineOption syncNow(QStringLiteral("sync-now"));
    parser.addOptions({help, version, dataDir, exportIcs, importIcs, printPdf, profile, syncAccount, syncUser, syncNow});
    // parse() reports a failure instead of ending the program, and it takes the first list entry
    // as the program's name; an unknown option leaves only the error text in the record.
    if (!parser.parse(arguments)) {
        o.error = parser.errorText();
        return o;
    }
    o.help = parser.isSet(help);
    o.version = parser.isSet(version);
    // "startup" may stand anywhere among the plain words, in any letter case.
    o.hidden = hasStartupArgument(parser.positionalArguments());
    if (parser.isSet(dataDir)) {
        o.dataDir = parser.value(dataDir);
        // An option given with an empty value, as in --data-dir "", counts as set but is refused.
        if (o.dataDir.isEmpty()) o.error = QStringLiteral("--data-dir needs a folder");
    }
    using Task = StartupOptions::Task;
    // The three file tasks are tried in turn; the second one found returns at once, so
    // "--export-ics a --print-pdf b" yields only the one-at-a-time error.
    for (const auto& [option, task] : {std::pair{&exportIcs, Task::ExportCalendar}, std::pair{&importIcs, Task::ImportCalendar},
                                       std::pair{&printPdf, Task::PrintList}}) {
        if (!parser.isSet(*option)) continue;
        if (o.task != Task::None) {
            o.error = QStringLiteral("--export-ics, --import-ics and --print-pdf go one at a time");
            return o;
        }
        o.task = task;
        o.taskFile = parser.value(*option);
        // The message names the option by its first name, for example "--import-ics needs a file".
        if (o.taskFile.isEmpty()) o.error = QStringLiteral("--%1 needs a file").arg(option->names().first());
    }
    if (parser.isSet(syncAccount) || parser.isSet(syncNow)) {
        // A sync task cannot join a file task, and the two sync options cannot join each other.
        if (o.task != Task::None || (parser.isSet(syncAccount) && parser.isSet(syncNow))) {
            o.error = QStringLiteral("--sync-account and --sync-now go on their own");
            return o;
        }
        o.task = parser.isSet(syncNow) ? Task::SyncNow : Task::SyncAccount;
        // With --sync-now alone this value is empty, and no address check follows.
        o.syncUrl = parser.value(syncAccount);
        o.syncUser = parser.value(syncUser);
        // A user name written into the address stands for --sync-user.
        if (o.task == Task::SyncAccount &&
            (o.syncUrl.isEmpty() || (o.syncUser.isEmpty() && QUrl(o.syncUrl).userName().isEmpty())))
            o.error = QStringLiteral("--sync-account needs a server address and --sync-user NAME");
    } else if (parser.isSet(syncUser)) {
        // --sync-user given without --sync-account is refused even when no task is set.
        o.error = QStringLiteral("--sync-user goes with --sync-account");
    }
    if (parser.isSet(profile)) o.profile = parser.value(profile);
    // Checked only when no earlier problem is recorded, so the first cause stays visible;
    // importing and printing need a profile, while exporting does not.
    if (o.error.isEmpty() && o.profile.isEmpty() && (o.task == Task::ImportCalendar || o.task == Task::PrintList))
        o.error = QStringLiteral("--%1 needs --profile NAME")
                      .arg(o.task == Task::ImportCalendar ? QStringLiteral("import-ics") : QStringLiteral("print-pdf"));
    // Passing --profile without any task, or with a sync task, is refused.
    if (o.error.isEmpty() && !o.profile.isEmpty() && (o.task == Task::None || o.task == Task::SyncAccount || o.task == Task::SyncNow))
        o.error = QStringLiteral("--profile goes with --export-ics, --import-ics or --print-pdf");
    return o;
}

// The lines here match the combinations that parseArguments accepts.
QString usageText() {
    return QStringLiteral(
        "Usage: vantrel-planner [startup] [--data-dir DIR]\n"
        "       vantrel-planner [--data-dir DIR] --export-ics FILE [--profile NAME]\n"
        "       vantrel-planner [--data-dir DIR] --import-ics FILE --profile NAME\n"
        "       vantrel-planner [--data-dir DIR] --print-pdf FILE --profile NAME\n"
        "       vantrel-planner [--data-dir DIR] --sync-account URL --sync-user NAME < password\n"
        "       vantrel-planner [--data-dir DIR] --sync-now\n"
        "Reminds a household of its doctor appointments and medicine doses.\n\n"
        "  startup            start hidden in the notification area (any letter case)\n"
        "  --data-dir DIR     keep the tables in DIR instead of the program's folder\n"
        "  --export-ics FILE  write the plans (of the profile, or of all) as an iCalendar file\n"
        "  --import-ics FILE  add the events of an iCalendar file to the profile's plans\n"
        "  --print-pdf FILE   write the profile's medicine list as a PDF file\n"
        "  --profile NAME     the profile, by its name\n"
        "  --sync-account URL keep the plans in step with this calendar server (CalDAV); the\n"
        "                     password is read from standard input\n"
        "  --sync-now         bring every profile's plans in step with its calendar, then end\n"
        "  --help             show this text\n"
        "  --version          show the program's version\n");
}

} // namespace vantrel
