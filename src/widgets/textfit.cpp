/*
 * Scales a pixel size designed for a 14-pixel text line by the widget's actual line height, never
 * shrinking it; 16-pixel lines turn 100 into 114.
 */
#include "widgets/textfit.h"

#include <QFontMetrics>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace vantrel {

namespace {
constexpr double kNormalLine = 14.0;
} // namespace

double textGrowth(const QWidget* w) {
    return std::max(1.0, w->fontMetrics().height() / kNormalLine);
}

int grown(int designPixels, const QWidget* w) {
    return static_cast<int>(std::lround(designPixels * textGrowth(w)));
}

} // namespace vantrel
