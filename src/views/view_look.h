#pragma once

// The look that the month grid and the year planner share: the shift colours, the fonts with
// their colours, and the background. One value, set in one call (CalendarView::SetLook), so
// that a caller that applies the user's settings sets them together and the view recomputes
// once.

#include <QImage>

#include "storage/color_value.h"
#include "views/grid_font.h"
#include "views/month_grid_types.h"
#include "views/shift_color_settings.h"

namespace rv {

struct ViewFonts {
    GridFont day;        // ordinary day numbers: the control's own font and text colour
    GridFont holiday;    // the day numbers of red days
    GridFont heading;    // the grid's day names; the planner's weekday letters and month names
    GridFont shiftText;  // the grid's shift labels; the planner shows none
    friend bool operator==(const ViewFonts&, const ViewFonts&) = default;
};

// A fill colour or a tiled picture, and a picture over it, stretched or placed.
struct ViewBackground {
    ColorValue color = kSystemColorBase + 5;  // the fill when there is no tile
    QImage tile;
    QImage picture;
    bool stretch = false;
    bool proportional = true;
    TmurBackgroundLayout layout = blBottom;
    TmurBackgroundAlignment alignment = baLeftJustify;
};

struct ViewLook {
    // Shift colours of kinds 1, 2, 3 and 0 (0x00BBGGRR; kNoColor: none).
    ShiftColors shiftColors{0x000000, 0xFF8000, 0x0000FF, 0x008000};
    ViewFonts fonts;
    ViewBackground background;
};

// The font `key` ("Days", "Holiday", "TextStyle") of section "SkriftType" of Data.rvd read over
// `font`: what the stored record holds replaces, a missing key leaves the font as given. A value
// that is too short fails with StreamReadError.
GridFont UserFont(GridFont font, const char* key);

}  // namespace rv
