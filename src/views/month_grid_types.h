#pragma once

// The published enumerations of the month grid, shared with the year view, the print renderer
// and the wallpaper composer, which draw the same mark styles.

#include <array>
#include <cstdint>
#include <string_view>

namespace rv {

// Mark style of a day cell.
enum TStil : std::uint8_t {
    stilSirkel = 0,
    stilFirkant = 1,
    stilRuter = 2,
    stilFyltRuter = 3,
    stilFyltSirkel = 4,
    stilFyltFirkant = 5,
    stilLitenTrekant = 6,
    stilStorTrekant = 7,
    stilTekst = 8,
};
inline constexpr int kStilCount = 9;

// The names the wizards offer for the figure styles 0..7, in TStil order.
inline constexpr std::array<std::string_view, 8> StilNames = {
    "Sirkel",      "Firkant",      "Ruter",         "Fylt ruter",
    "Fylt sirkel", "Fylt firkant", "Liten trekant", "Stor trekant",
};
// The print wizard also offers stilTekst.
inline constexpr std::string_view kStilTekstName = "Ren tekst";

// What the mouse wheel changes when the right button is not held.
enum TWheelAction : std::uint8_t { waChangeSkift = 0, waChangeMonth = 1 };

// Weekday of the first day column: 0 = Sunday, 1 = Monday ... 6 = Saturday.
using TDayOfWeek = int;

enum TmurBackgroundLayout : std::uint8_t { blTop = 0, blCenter = 1, blBottom = 2 };
enum TmurBackgroundAlignment : std::uint8_t { baLeftJustify = 0, baRightJustify = 1, baCenter = 2 };

}  // namespace rv
