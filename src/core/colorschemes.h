#pragma once
// The four colour schemes of the lists and details panels.
#include <QList>
#include <QString>
#include <cstdint>

namespace vantrel {

enum ColorScheme { Pastel = 0, CoolBlue = 1, GreenYellow = 2, Grey = 3 };

// What a page colours: the block of its upper list, the block of its plan list, and its
// details box.
enum class SchemeRole { List, Plans, Details };

// The Windows colour value (0x00BBGGRR) of a role in a scheme; a scheme out of range gives
// the designed Pastel colours.
std::uint32_t schemeColour(SchemeRole role, int scheme);
bool isValidScheme(int scheme);

// The red, green and blue parts of a Windows colour value.
constexpr int redOf(std::uint32_t c) {
    return c & 0xFF;
}
constexpr int greenOf(std::uint32_t c) {
    return (c >> 8) & 0xFF;
}
constexpr int blueOf(std::uint32_t c) {
    return (c >> 16) & 0xFF;
}

// The colours the windows draw text in, or draw text on, beside the schemes' grounds: as
// 0xRRGGBB, the way style sheets write them.
namespace ink {
inline constexpr std::uint32_t kBlack = 0x000000;
inline constexpr std::uint32_t kWhite = 0xFFFFFF;
inline constexpr std::uint32_t kWindow = 0xEFEFEF;     // the ground of a plain window
inline constexpr std::uint32_t kBar = 0x6B6B6B;        // the navigation bar and the pages' title bars
inline constexpr std::uint32_t kBarHeader = 0x5A5A5A;  // the navigation bar's group caption
inline constexpr std::uint32_t kBarHover = 0x5F5F5F;   // a navigation item under the mouse
inline constexpr std::uint32_t kBarCurrent = 0x464646; // the navigation item of the page shown
inline constexpr std::uint32_t kNote = 0x404040;       // a dialog's note under a choice
inline constexpr std::uint32_t kHeading = 0x000080;    // a heading or a question in navy
inline constexpr std::uint32_t kHint = 0x5F5F5F;       // a hint beside a box ("Separate ... semicolons")
inline constexpr std::uint32_t kWarning = 0x805000;    // a reminder's line about the pills running out
inline constexpr std::uint32_t kProblem = 0xA00000;    // a reminder's line about a sound that cannot play
} // namespace ink

// "#6b6b6b", for a style sheet.
QString inkName(std::uint32_t rgb);

// Text and its ground, as the windows draw them; every pair must read at 4.5:1 or better.
struct TextOnGround {
    const char* what;
    std::uint32_t text, ground; // 0xRRGGBB
};
QList<TextOnGround> textsOnGrounds(int scheme);
// The contrast of two colours (0xRRGGBB) as WCAG 2.1 measures it: from 1 to 21.
double contrastRatio(std::uint32_t a, std::uint32_t b);

} // namespace vantrel
