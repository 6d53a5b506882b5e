#pragma once
// Sizes drawn in pixels for the normal text (a line 14 pixels high, as the desktop's 9-point
// font gives), grown with a larger text so that what they hold is never cut; never smaller than
// designed.
class QWidget;

namespace vantrel {

// How much taller a line of `w`'s font is than the normal one; 1 at the normal size or smaller.
double textGrowth(const QWidget* w);
int grown(int designPixels, const QWidget* w);

} // namespace vantrel
