#pragma once
// The print preview, from which a person prints a document on one of the system's printers. It
// lives in a module loaded at its first use, so that Qt's print support and the system's printing
// libraries are not loaded at every start.
#include <QString>
#include <functional>

class QPagedPaintDevice;
class QWidget;

namespace vantrel::platform {

struct PrintJob {
    QString title;   // the preview window's caption
    QString docName; // the name the printer's queue shows
    // Draws the document on the device it is given, the printer or the preview's pages.
    std::function<void(QPagedPaintDevice&)> paint;
};

// Shows the preview (the window's object name is "TfrmPrintPreview") and returns when it is
// closed: an empty text, or why no preview could be shown.
QString previewAndPrint(QWidget* parent, const PrintJob& job);

} // namespace vantrel::platform
