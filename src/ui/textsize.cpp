/*
 * Turns the stored setting into a size, the size into a scale factor, and applies it by scaling
 * the font the application had at the first call.
 */
#include "ui/textsize.h"

#include <QApplication>
#include <QFont>

namespace vantrel {

double textScale(TextSize size) {
    switch (size) {
    case TextSize::Large:
        return 1.25;
    case TextSize::Larger:
        return 1.5;
    case TextSize::Normal:
        break;
    }
    return 1.0;
}

// Any value but 1 or 2, including -1, gives Normal.
TextSize textSizeOf(int setting) {
    return setting == 1 ? TextSize::Large : setting == 2 ? TextSize::Larger : TextSize::Normal;
}

void applyTextSize(TextSize size) {
    // The desktop's font, as the application found it before any scaling.
    static const QFont desktop = QApplication::font();
    const double scale = textScale(size);
    QFont f = desktop;
    // A font set in pixels has no point size, so its pixel size is scaled and rounded, e.g. 13 px
    // at 1.25 gives 16.25 + 0.5, truncated to 16.
    if (desktop.pointSizeF() > 0)
        f.setPointSizeF(desktop.pointSizeF() * scale);
    else
        f.setPixelSize(static_cast<int>(desktop.pixelSize() * scale + 0.5));
    QApplication::setFont(f);
}

} // namespace vantrel
