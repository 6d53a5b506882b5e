/*
 * Looks up "vantrelPreviewAndPrint" in the "vantrel-print" module, which is loaded at first use
 * and kept, and calls it, turning a failed lookup into the text the caller gets back.
 */
#include "platform/printpreview.h"
#include "platform/qt/module.h"

namespace vantrel::platform {

QString previewAndPrint(QWidget* parent, const PrintJob& job) {
    using Preview = void (*)(QWidget*, const PrintJob&);
    QString why;
    const auto preview =
        reinterpret_cast<Preview>(moduleFunction(QStringLiteral("vantrel-print"), "vantrelPreviewAndPrint", &why));
    // The loader's reason is a lower-case phrase without a final period, so it is set into this
    // sentence.
    if (!preview) return QStringLiteral("The print preview cannot be shown: %1.").arg(why);
    preview(parent, job);
    return {};
}

} // namespace vantrel::platform
