#pragma once

// Where the calendar sits on the screen and how large it is, from the stored size and position
// choices and the part of the primary screen that panels and docks leave free.

namespace rv {

struct CalendarPlacement {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(const CalendarPlacement&, const CalendarPlacement&) = default;
};

struct PlacementChoice {
    int size = 1;      // 0..3: 25, 50, 75 or 100 % of the screen; 4: sizeW x sizeH
    int position = 0;  // 0..4: corners and top centre; 5: (positionX, positionY)
    int sizeW = 360;
    int sizeH = 360;
    int positionX = 50;
    int positionY = 50;
    bool legendShown = true;  // the bottom positions leave more room for the legend
    friend constexpr bool operator==(const PlacementChoice&, const PlacementChoice&) = default;
};

// The largest calendar side and the farthest offset that stored choices and the command line
// may give, in pixels.
inline constexpr int kMaxCalendarSide = 20000;
inline constexpr int kMaxCalendarOffset = 20000;

// The part of the screen that panels and docks leave free (the work area), in the pixels of
// the composed picture, whose origin is the screen's top-left corner.
struct ScreenArea {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(const ScreenArea&, const ScreenArea&) = default;
};

// The calendar keeps these margins from the free area's edges; at the top the margin lies
// above the year title, which stands over the calendar.
inline constexpr int kSideMargin = 20;
inline constexpr int kTopMargin = 40;
inline constexpr int kYearMargin = 20;
inline constexpr int kBottomMargin = 20;
inline constexpr int kBottomMarginWithLegend = 46;

// Size first, since the positions use it: sizes 0..3 are that share of the free area, size 4
// (and one outside 0..4) keeps sizeW x sizeH. Positions 0..4 are measured from the free area's
// edges: 20 pixels from its left or right edge, or centred; at the top 40 pixels below its top
// edge, or more when the year title (titleRoom pixels high above the calendar) needs it to
// keep 20 pixels clear; at the bottom 46 pixels above its bottom edge (20 without the legend),
// and listRoom more for the list of special days that hangs below the calendar when shown.
// A calendar of a share of the area shrinks where it would not fit between those margins.
// Position 5 (and one outside 0..5) keeps (positionX, positionY) on the screen. Integer
// division throughout, in 64 bits, with each result brought into int's range, so that no
// stored value can overflow.
constexpr CalendarPlacement PlaceCalendar(const PlacementChoice& c, const ScreenArea& area,
                                          int titleRoom = 0, int listRoom = 0) noexcept
{
    using Wide = long long;
    const Wide fl = area.left;
    const Wide ft = area.top;
    const Wide fw = area.width;
    const Wide fh = area.height;
    const Wide topMargin =
        titleRoom + kYearMargin > kTopMargin ? titleRoom + kYearMargin : kTopMargin;
    const Wide bottomMargin =
        Wide{c.legendShown ? kBottomMarginWithLegend : kBottomMargin} + listRoom;
    Wide left = c.positionX;
    Wide top = c.positionY;
    Wide width = c.sizeW;
    Wide height = c.sizeH;
    constexpr Wide kPercent[4] = {25, 50, 75, 100};
    if (c.size >= 0 && c.size <= 3) {
        const auto fit = [](Wide v, Wide room) { return v < room ? v : room < 1 ? 1 : room; };
        width = fit(fw * kPercent[c.size] / 100, fw - 2 * kSideMargin);
        height = fit(fh * kPercent[c.size] / 100, fh - topMargin - bottomMargin);
    }
    const Wide leftEdge = fl + kSideMargin;
    const Wide rightEdge = fl + fw - width - kSideMargin;
    const Wide topEdge = ft + topMargin;
    const Wide bottomEdge = ft + fh - height - bottomMargin;
    switch (c.position) {
    case 0:
        left = leftEdge;
        top = topEdge;
        break;
    case 1:
        left = fl + fw / 2 - width / 2;
        top = topEdge;
        break;
    case 2:
        left = rightEdge;
        top = topEdge;
        break;
    case 3:
        left = leftEdge;
        top = bottomEdge;
        break;
    case 4:
        left = rightEdge;
        top = bottomEdge;
        break;
    default: break;
    }
    const auto narrow = [](Wide v) {
        constexpr Wide kLow = -(Wide{1} << 31);
        constexpr Wide kHigh = (Wide{1} << 31) - 1;
        return static_cast<int>(v < kLow ? kLow : v > kHigh ? kHigh : v);
    };
    return {narrow(left), narrow(top), narrow(width), narrow(height)};
}

// The whole screen free.
constexpr CalendarPlacement PlaceCalendar(const PlacementChoice& c, int screenWidth,
                                          int screenHeight) noexcept
{
    return PlaceCalendar(c, ScreenArea{0, 0, screenWidth, screenHeight});
}
static_assert(PlaceCalendar({0, 3, 360, 360, 50, 50, true}, 1920, 1080) ==
              CalendarPlacement{20, 764, 480, 270});
static_assert(PlaceCalendar({4, 2, -2147483647 - 1, 360, 50, 50, true}, 1920, 1080).left ==
              2147483647);

}  // namespace rv
