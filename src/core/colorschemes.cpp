/*
 * Holds the schemes' ground colours as Windows colour values and measures text against them by
 * WCAG contrast. schemeColour picks a ground. textsOnGrounds converts each ground to 0xRRGGBB
 * through rgbOf and pairs it with the ink drawn on it, for contrastRatio to check.
 */
#include "core/colorschemes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vantrel {

std::uint32_t schemeColour(SchemeRole role, int scheme) {
    // Columns: Pastel, Cool Blue, Green/Yellow, Grey.
    static constexpr std::array<std::array<std::uint32_t, 4>, 3> colours{{
        {14148607, 16772846, 14480093, 14540253}, // the upper list
        {14024447, 16113888, 12581119, 14540253}, // the plan list
        {16772335, 15651024, 14480093, 14540253}, // the details box
    }};
    // The role's enum order (List, Plans, Details) gives its row; an invalid scheme falls back to
    // the Pastel column.
    const auto& row = colours[static_cast<std::size_t>(role)];
    return row[static_cast<std::size_t>(isValidScheme(scheme) ? scheme : Pastel)];
}

namespace {
// Reverses the byte order: 0x00332211 gives red 0x11, green 0x22 and blue 0x33, so 0x112233.
std::uint32_t rgbOf(std::uint32_t windowsColour) {
    return (static_cast<std::uint32_t>(redOf(windowsColour)) << 16) |
           (static_cast<std::uint32_t>(greenOf(windowsColour)) << 8) |
           static_cast<std::uint32_t>(blueOf(windowsColour));
}

double luminance(std::uint32_t rgb) {
    // Each channel is linearised as sRGB before the weighted sum.
    const auto channel = [](int v) {
        const double c = v / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel((rgb >> 16) & 0xFF) + 0.7152 * channel((rgb >> 8) & 0xFF) +
           0.0722 * channel(rgb & 0xFF);
}
} // namespace

QString inkName(std::uint32_t rgb) {
    // Pads to six lowercase hex digits: 0x00ABCD gives "#00abcd".
    return QStringLiteral("#%1").arg(rgb, 6, 16, QLatin1Char('0'));
}

double contrastRatio(std::uint32_t a, std::uint32_t b) {
    const double la = luminance(a), lb = luminance(b);
    // Adding 0.05 keeps a black colour from dividing by zero; black on white gives 1.05 / 0.05 =
    // 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QList<TextOnGround> textsOnGrounds(int scheme) {
    using namespace ink;
    return {
        {"a list's rows and caption", kBlack, rgbOf(schemeColour(SchemeRole::List, scheme))},
        {"a plan list's rows and caption", kBlack, rgbOf(schemeColour(SchemeRole::Plans, scheme))},
        {"the details box", kBlack, rgbOf(schemeColour(SchemeRole::Details, scheme))},
        {"a navigation item's caption", kWhite, kBar},
        {"a page's title", kWhite, kBar},
        {"the navigation bar's caption", kWhite, kBarHeader},
        {"a navigation item under the mouse", kWhite, kBarHover},
        {"the navigation item of the page shown", kWhite, kBarCurrent},
        {"a dialog's note", kNote, kWindow},
        {"a heading or a question", kHeading, kWindow},
        {"a hint beside a box", kHint, kWindow},
        {"a reminder's refill line", kWarning, kWindow},
        {"a reminder's sound problem", kProblem, kWindow},
    };
}

bool isValidScheme(int scheme) {
    // Accepts exactly the table's four columns, 0 to 3.
    return scheme >= 0 && scheme <= 3;
}

} // namespace vantrel
