#pragma once

// Where the calendar sits on the screen and how large it is, from the stored size and position
// choices and the primary screen's size.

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

// Size first, since the positions use it. A size outside 0..4 keeps sizeW x sizeH; a position
// outside 0..5 keeps (positionX, positionY). Integer division throughout, in 64 bits, with each
// result brought into int's range, so that no stored value can overflow.
constexpr CalendarPlacement PlaceCalendar(const PlacementChoice& c, int screenWidth,
                                          int screenHeight) noexcept
{
    using Wide = long long;
    const Wide sw = screenWidth;
    const Wide sh = screenHeight;
    Wide left = c.positionX;
    Wide top = c.positionY;
    Wide width = c.sizeW;
    Wide height = c.sizeH;
    constexpr Wide kPercent[4] = {25, 50, 75, 100};
    if (c.size >= 0 && c.size <= 3) {
        width = sw * kPercent[c.size] / 100;
        height = sh * kPercent[c.size] / 100;
    }
    const Wide bottom = sh - height - (c.legendShown ? 46 : 20);
    switch (c.position) {
    case 0:
        left = 20;
        top = 40;
        break;
    case 1:
        left = sw / 2 - width / 2;
        top = 40;
        break;
    case 2:
        left = sw - width - 20;
        top = 40;
        break;
    case 3:
        left = 20;
        top = bottom;
        break;
    case 4:
        left = sw - width - 20;
        top = bottom;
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
static_assert(PlaceCalendar({0, 3, 360, 360, 50, 50, true}, 1920, 1080) ==
              CalendarPlacement{20, 764, 480, 270});
static_assert(PlaceCalendar({4, 2, -2147483647 - 1, 360, 50, 50, true}, 1920, 1080).left ==
              2147483647);

}  // namespace rv
