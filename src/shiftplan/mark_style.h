#pragma once

// The mark style of a day cell, shared by the month grid, the printed sheets and the
// wallpaper composer, which draw the same figures.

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
inline constexpr int kMarkStyleCount = 9;

// Day numbers stand centred in the cell for the round and diamond marks and at the top left
// for the others, out of the figure's way.
constexpr bool IsDayNumberCentred(TStil stil) noexcept
{
    return stil == stilSirkel || stil == stilRuter || stil == stilFyltRuter ||
           stil == stilFyltSirkel;
}

// The filled diamond, circle and square lie under the day number: a number in the mark's own
// colour would vanish there.
constexpr bool CoversDayNumber(TStil stil) noexcept
{
    return stil == stilFyltRuter || stil == stilFyltSirkel || stil == stilFyltFirkant;
}

// The names the wizards offer for the figure styles 0..7, in TStil order.
inline constexpr std::array<std::string_view, 8> kFigureStyleNames = {
    "Sirkel",      "Firkant",      "Ruter",         "Fylt ruter",
    "Fylt sirkel", "Fylt firkant", "Liten trekant", "Stor trekant",
};
// The print wizard also offers stilTekst.
inline constexpr std::string_view kTextOnlyStyleName = "Ren tekst";

}  // namespace rv
