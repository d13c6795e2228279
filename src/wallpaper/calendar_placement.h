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
};

// Size first, since the positions use it. A size outside 0..4 keeps sizeW x sizeH; a position
// outside 0..5 keeps (positionX, positionY). Integer division throughout.
constexpr CalendarPlacement PlaceCalendar(const PlacementChoice& c, int screenWidth,
                                          int screenHeight) noexcept
{
    CalendarPlacement p{c.positionX, c.positionY, c.sizeW, c.sizeH};
    constexpr int kPercent[4] = {25, 50, 75, 100};
    if (c.size >= 0 && c.size <= 3) {
        p.width = screenWidth * kPercent[c.size] / 100;
        p.height = screenHeight * kPercent[c.size] / 100;
    }
    const int bottom = screenHeight - p.height - (c.legendShown ? 46 : 20);
    switch (c.position) {
    case 0:
        p.left = 20;
        p.top = 40;
        break;
    case 1:
        p.left = screenWidth / 2 - p.width / 2;
        p.top = 40;
        break;
    case 2:
        p.left = screenWidth - p.width - 20;
        p.top = 40;
        break;
    case 3:
        p.left = 20;
        p.top = bottom;
        break;
    case 4:
        p.left = screenWidth - p.width - 20;
        p.top = bottom;
        break;
    default: break;
    }
    return p;
}
static_assert(PlaceCalendar({0, 3, 360, 360, 50, 50, true}, 1920, 1080) ==
              CalendarPlacement{20, 764, 480, 270});

}  // namespace rv
