// The module "vantrel-print": Qt's print preview and printer, with the system's printing
// libraries behind them.
#include "platform/moduleinterface.h"
#include "platform/printpreview.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>

VANTREL_MODULE_INTERFACE

extern "C" Q_DECL_EXPORT void vantrelPreviewAndPrint(QWidget* parent, const vantrel::platform::PrintJob& job) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(job.docName);
    printer.setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setObjectName(QStringLiteral("TfrmPrintPreview"));
    preview.setWindowTitle(job.title);
    // Qt's own parts of the preview, named for a screen reader: its page and the two boxes of its
    // tool bar (the page number, and the zoom in its list).
    for (QMainWindow* inner : preview.findChildren<QMainWindow*>())
        inner->setAccessibleName(job.title);
    for (QLineEdit* box : preview.findChildren<QLineEdit*>())
        if (box->accessibleName().isEmpty())
            box->setAccessibleName(qobject_cast<QComboBox*>(box->parentWidget())
                                       ? QCoreApplication::translate("vantrel::PrintPreview", "Zoom")
                                       : QCoreApplication::translate("vantrel::PrintPreview", "Page"));
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&job](QPrinter* p) { job.paint(*p); });
    // A page's height where the screen has it, and never taller than the screen's free area.
    QSize size(760, 820);
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() - QSize(20, 40));
    preview.resize(size);
    preview.exec();
}
