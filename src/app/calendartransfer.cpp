/*
 * Runs the File menu's calendar and medicine-list commands for the current profile of a PageHost,
 * with two dialogs: one asks whose plans to export, the other shows an import's outcome. Every
 * command starts with haveProfile, asks for a file where it needs one, does its work inside a try
 * block and reports success or error through Messages. An import reads the file on the UI thread
 * and parses it on a worker thread while a local event loop keeps the UI running. It then writes
 * the result through the household, with a progress callback that can stop it.
 */
#include "app/calendartransfer.h"

#include "base/errors.h"
#include "core/shared.h"
#include "data/profiles.h"
#include "platform/printpreview.h"
#include "platform/qt/savefile.h"
#include "plans/household.h"
#include "plans/icalendar.h"
#include "plans/medicinelist.h"
#include "plans/planstore.h"
#include "ui/dialogs.h"
#include "ui/messages.h"
#include "ui/pagehost.h"
#include "ui/printedlist.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QEventLoop>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QThread>
#include <QTimeZone>
#include <QVBoxLayout>

namespace vantrel {

namespace {

const QString kCalendarFilter = QStringLiteral("iCalendar files|*.ics|All files|*.*");

// The current profile's name as the database holds it, used both for dialog text and for suggested
// file names.
QString profileName(const PageHost& host) {
    return data::profileName(host.ctx.db, host.ctx.CurrentPatientRef);
}

// A file name made of a person's name: letters, digits, blanks and dashes only.
QString fileNameOf(const QString& name, const QString& fallback) {
    // Example: " Tom & Ann " simplifies to "Tom & Ann" and becomes "Tom--Ann", with the ampersand
    // dropped and each blank turned into a dash. A name made only of signs leaves nothing and
    // gives the fallback, and the result is cut to 60 characters.
    QString out;
    for (const QChar c : name.simplified()) {
        if (c.isLetterOrNumber() || c == u'-') out += c;
        else if (c == u' ') out += u'-';
    }
    return out.isEmpty() ? fallback : out.left(60);
}

bool haveProfile(const PageHost& host) {
    // A negative CurrentPatientRef means no profile is selected; the user is warned here, so
    // callers only return.
    if (host.ctx.CurrentPatientRef >= 0) return true;
    Messages::warning(host.window, TfrmExportCalendar::tr("Please add a profile first."));
    return false;
}

QString shown(const QString& file) {
    return QDir::toNativeSeparators(file);
}

} // namespace

TfrmExportCalendar::TfrmExportCalendar(const QString& profileName, QWidget* mainWindow) : QDialog(mainWindow) {
    makeFixedDialog(this, "TfrmExportCalendar", tr("Export Calendar"));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(tr("Write the appointments and dosing schedules of:"), this);
    layout->addWidget(label);
    // The name as typed: an ampersand in it ("Tom & Ann") is shown, never taken for a key.
    rbProfileOnly = new QRadioButton(
        tr("Only %1").arg(
            displayText(profileName, kShortDisplay).replace(QLatin1Char('&'), QStringLiteral("&&"))),
        this);
    rbProfileOnly->setObjectName(QStringLiteral("rbProfileOnly"));
    // The current profile is the default, so OK alone exports just that profile.
    rbProfileOnly->setChecked(true);
    rbHousehold = new QRadioButton(tr("The whole household"), this);
    rbHousehold->setObjectName(QStringLiteral("rbHousehold"));
    layout->addWidget(rbProfileOnly);
    layout->addWidget(rbHousehold);
    QPushButton* ok = addDialogButtons(this, layout, "btnOK", "btnCancel");
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    placeDialog(this, mainWindow, Placement::SmallDialog);
}

bool TfrmExportCalendar::wholeHousehold() const {
    return rbHousehold->isChecked();
}

TfrmImportResult::TfrmImportResult(const plans::ImportReport& report, const QString& profileName, QWidget* mainWindow)
    : QDialog(mainWindow) {
    makeFixedDialog(this, "TfrmImportResult", tr("Import Calendar"));
    auto* layout = new QVBoxLayout(this);
    // Built as plain text, with lines added only for counts above zero; %n lets translations pick
    // the plural form.
    QString summary =
        report.written == 1 ? tr("1 plan was imported") : tr("%1 plans were imported").arg(report.written);
    summary += tr(" into the schedule of %1.").arg(displayText(profileName, kShortDisplay));
    if (report.updated > 0)
        summary += QLatin1Char('\n') + tr("%n plan(s) already in the schedule were updated.", nullptr, report.updated);
    if (report.doctorsAdded > 0 || report.medicinesAdded > 0)
        summary += tr("\nAdded to the profile: %1 doctor(s), %2 medicine(s).")
                       .arg(report.doctorsAdded)
                       .arg(report.medicinesAdded);
    if (report.notReached > 0)
        summary += QLatin1Char('\n') + tr("The import was cancelled: %n event(s) were left as they were in the file.",
                                          nullptr, report.notReached);
    auto* lblImported = new QLabel(summary, this);
    lblImported->setObjectName(QStringLiteral("lblImported"));
    // Plain text, so a summary or profile name containing markup is shown as typed.
    lblImported->setTextFormat(Qt::PlainText);
    layout->addWidget(lblImported);
    // The table is made even when no event was refused, so grdRefused is always set; in that case
    // it is hidden.
    grdRefused = new QTableWidget(static_cast<int>(report.refused.size()), 2, this);
    grdRefused->setObjectName(QStringLiteral("grdRefused"));
    grdRefused->setAccessibleName(tr("Events not imported"));
    if (!report.refused.isEmpty()) {
        auto* lblRefused = new QLabel(tr("These events were not imported:"), this);
        lblRefused->setObjectName(QStringLiteral("lblRefused"));
        layout->addWidget(lblRefused);
        grdRefused->setHorizontalHeaderLabels({tr("Event"), tr("Why it was not imported")});
        grdRefused->verticalHeader()->hide();
        grdRefused->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grdRefused->setSelectionMode(QAbstractItemView::NoSelection);
        grdRefused->setWordWrap(false);
        for (int r = 0; r < report.refused.size(); ++r) {
            const auto& [event, why] = report.refused[r];
            const QString name = event.isEmpty() ? tr("(no summary)") : event;
            auto* item = new QTableWidgetItem(displayText(name, kShortDisplay));
            item->setToolTip(displayText(name, kLongDisplay));
            grdRefused->setItem(r, 0, item);
            grdRefused->setItem(r, 1, new QTableWidgetItem(why));
        }
        grdRefused->resizeColumnsToContents();
        // The event column is capped at 220 pixels; each cell's tooltip keeps the longer form of
        // the name.
        grdRefused->setColumnWidth(0, std::min(grdRefused->columnWidth(0), 220));
        grdRefused->horizontalHeader()->setStretchLastSection(true);
        // The minimum height fits the header and at most ten rows, so 25 refused events show ten
        // with a scroll bar for the rest; the minimum width is capped at 720.
        int height = grdRefused->horizontalHeader()->sizeHint().height() + 4;
        for (int r = 0; r < std::min<int>(10, grdRefused->rowCount()); ++r)
            height += grdRefused->rowHeight(r);
        grdRefused->setMinimumSize(std::min(grdRefused->columnWidth(0) + grdRefused->columnWidth(1) + 8, 720), height);
        layout->addWidget(grdRefused, 1);
    } else {
        grdRefused->hide();
    }
    QPushButton* ok = addDialogButtons(this, layout, "btnOK");
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    adjustSize();
    placeDialog(this, mainWindow, Placement::Centred);
}

QByteArray CalendarTransfer::readCalendarFile(const QString& file) {
    QFile f(file);
    // An open failure throws with the native path and the system's reason; importCalendar shows it
    // as a warning.
    if (!f.open(QIODevice::ReadOnly))
        throw PlatformError(
            TfrmExportCalendar::tr("The file \"%1\" cannot be read: %2").arg(shown(file), f.errorString()));
    return f.read(plans::kMaxCalendarBytes + 1);
}

QString CalendarTransfer::exportedText(int written, int leftOut, const QString& file) {
    QString text = written == 1
                       ? TfrmExportCalendar::tr("1 plan was written to %1.").arg(shown(file))
                       : TfrmExportCalendar::tr("%1 plans were written to %2.").arg(written).arg(shown(file));
    // Example: 7 plans with 2 left out gives "5 plans were written to FILE." and a second line
    // about the 2; with none left out only the first line is made.
    if (leftOut == 1) text += TfrmExportCalendar::tr("\n1 plan without any occurrence was left out.");
    if (leftOut > 1)
        text += TfrmExportCalendar::tr("\n%1 plans without any occurrence were left out.").arg(leftOut);
    return text;
}

void CalendarTransfer::exportCalendar(PageHost& host) {
    if (!haveProfile(host)) return;
    const QString name = profileName(host);
    bool household = false;
    // The choice dialog appears only with two or more profiles; with one, the export covers that
    // profile alone, and Cancel ends the command.
    if (data::profileCount(host.ctx.db) > 1) {
        TfrmExportCalendar ask(name, host.window);
        if (ask.exec() != QDialog::Accepted) return;
        household = ask.wholeHousehold();
    }
    // Suggested in the home folder: household.ics, or the profile name made into a file name,
    // falling back to calendar.ics.
    const QString suggested = QDir::home().filePath(
        (household ? QStringLiteral("household") : fileNameOf(name, QStringLiteral("calendar"))) + QStringLiteral(".ics"));
    const QString file = saveFileName(host.window, suggested, kCalendarFilter);
    if (file.isEmpty()) return;
    try {
        const QList<plans::Plan> all =
            plans::PlanStore(host.ctx.db).loadAll(household ? std::nullopt : std::optional(host.ctx.CurrentPatientRef));
        int leftOut = 0;
        const QByteArray ics = plans::exportCalendar(all, QString::fromUtf8(QTimeZone::systemTimeZoneId()), &leftOut);
        platform::saveFileAtomically(file, ics, platform::kOwnerOnly, TfrmExportCalendar::tr("the calendar"));
        // Plans the export left out are taken off the count of written plans.
        Messages::infoCentred(host.window, exportedText(static_cast<int>(all.size()) - leftOut, leftOut, file));
    } catch (const std::exception& e) {
        Messages::error(host.window, errorText(e));
    }
}

bool CalendarTransfer::importCalendar(PageHost& host) {
    if (!haveProfile(host)) return false;
    const QString file = openFileName(host.window, QDir::homePath(), kCalendarFilter);
    if (file.isEmpty()) return false;
    QByteArray bytes;
    try {
        bytes = readCalendarFile(file);
    } catch (const std::exception& e) {
        Messages::warning(host.window, errorText(e));
        return false;
    }
    // A large file is read on a worker and written in batches, with its progress and Cancel;
    // the reminders go on meanwhile, and the main window waits.
    QProgressDialog progress(tr("Reading the calendar file..."), tr("&Cancel"), 0, 0, host.window);
    progress.setObjectName(QStringLiteral("dlgImportProgress"));
    progress.setWindowTitle(TfrmExportCalendar::tr("Import Calendar"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(400);
    progress.setAutoReset(false);
    progress.setAccessibleName(tr("Import progress"));
    plans::ParsedCalendar parsed;
    {
        // The worker's lifetime ends inside this block because the lambda holds parsed and bytes
        // by reference: the local loop runs until the thread's finished signal, and wait joins it
        // before the unique_ptr deletes it.
        QEventLoop waiting;
        std::unique_ptr<QThread> reader(QThread::create([&parsed, &bytes] { parsed = plans::parseCalendar(bytes); }));
        QObject::connect(reader.get(), &QThread::finished, &waiting, &QEventLoop::quit);
        reader->start();
        waiting.exec();
        reader->wait();
    }
    // A Cancel pressed while parsing does not stop the worker; its result is dropped here and
    // nothing is written.
    if (progress.wasCanceled()) return false;
    if (!parsed.problem.isEmpty()) {
        Messages::warning(host.window,
                          TfrmExportCalendar::tr("\"%1\" cannot be imported. %2 Nothing was imported.")
                              .arg(shown(file), parsed.problem));
        return false;
    }
    plans::ImportReport report;
    try {
        report = host.household->importCalendar(
            parsed, host.ctx.CurrentPatientRef, host.ctx.clock->nowValue(), [&progress](qsizetype done, qsizetype total) {
                progress.setLabelText(tr("Importing the calendar: %1 of %2 events...").arg(done).arg(total));
                progress.setMaximum(static_cast<int>(total));
                progress.setValue(static_cast<int>(done));
                QCoreApplication::processEvents();
                return !progress.wasCanceled();
            });
        progress.close();
    } catch (const std::exception& e) {
        Messages::error(host.window, errorText(e));
        return true; // what was written before the fault stays, and is shown
    }
    TfrmImportResult result(report, profileName(host), host.window);
    result.exec();
    // True only when at least one plan was written or updated; an import where every event was
    // refused returns false.
    return report.written + report.updated > 0;
}

void CalendarTransfer::printMedicineList(PageHost& host) {
    if (!haveProfile(host)) return;
    try {
        const plans::MedicineList list = plans::medicineList(host.ctx.db, host.ctx.CurrentPatientRef, host.ctx.clock->nowValue());
        platform::PrintJob job;
        job.title = TfrmExportCalendar::tr("Print Medicine List");
        job.docName = TfrmExportCalendar::tr("Medicine list of ") + list.person;
        // The painter runs inside the preview, so its own errors are caught and shown here with no
        // parent window. list is held by reference and lives until this function returns.
        job.paint = [&list](QPagedPaintDevice& device) {
            try {
                paintMedicineList(list, device);
            } catch (const std::exception& e) {
                Messages::error(nullptr, errorText(e));
            }
        };
        // A non-empty string from previewAndPrint is a problem to show; an exception from building
        // the list is caught below.
        if (const QString problem = platform::previewAndPrint(host.window, job); !problem.isEmpty())
            Messages::error(host.window, problem);
    } catch (const std::exception& e) {
        Messages::error(host.window, errorText(e));
    }
}

void CalendarTransfer::saveMedicineListAsPdf(PageHost& host) {
    if (!haveProfile(host)) return;
    const QString name = profileName(host);
    const QString suggested =
        QDir::home().filePath(QStringLiteral("medicine-list-%1.pdf").arg(fileNameOf(name, QStringLiteral("profile"))));
    const QString file =
        saveFileName(host.window, suggested, TfrmExportCalendar::tr("PDF files|*.pdf|All files|*.*"));
    if (file.isEmpty()) return;
    try {
        saveMedicineListPdf(plans::medicineList(host.ctx.db, host.ctx.CurrentPatientRef, host.ctx.clock->nowValue()), file);
        Messages::infoCentred(
            host.window, TfrmExportCalendar::tr("The medicine list was written to %1.").arg(shown(file)));
    } catch (const std::exception& e) {
        Messages::error(host.window, errorText(e));
    }
}

} // namespace vantrel
