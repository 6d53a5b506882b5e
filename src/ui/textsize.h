#pragma once
// How large the windows' text is: the desktop's own font at "normal", and two steps larger for
// people who see poorly. Every window takes its font from the application, so all of them follow.

namespace vantrel {

enum class TextSize { Normal = 0, Large = 1, Larger = 2 };

// How much larger than the desktop's font the size is: 1, 1.25 or 1.5.
double textScale(TextSize size);
// The stored setting (-1 for none yet, which follows the desktop) as a size.
TextSize textSizeOf(int setting);

// Sets the application's font to the desktop's, scaled; the desktop's is read at the first call.
// Sizes given in pixels follow the font itself (widgets/textfit.h).
void applyTextSize(TextSize size);

} // namespace vantrel
