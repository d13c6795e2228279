#pragma once

// The drawing of the month grid's cells, layer by layer. It takes a painter and the grid's
// state and draws the same on a widget, into a QImage or into a QPicture.
//
// A day cell, bottom to top: background, mark figure in the colour of the day's effective
// shift, the hatch of a day off work, shift text, change badge and twelve-hour glyph (top
// right), today glyph (centre), notes, flag and moon glyphs (bottom left), day number (top
// left or centre). Header cells show day names; the week-number column diagonal ISO weeks.

#include <QColor>
#include <QFont>
#include <QString>
#include <string>
#include <vector>

#include "calendar/moon_days.h"
#include "calendar/tdatetime.h"
#include "calendar/weekday.h"
#include "shiftplan/notes_store.h"
#include "shiftplan/rotation.h"
#include "storage/color_value.h"
#include "views/blend.h"
#include "views/change_marks.h"
#include "views/grid_font.h"
#include "views/grid_glyph.h"
#include "views/mark_shape.h"
#include "views/month_grid_background.h"
#include "views/month_grid_layout.h"
#include "views/month_grid_types.h"
#include "views/shift_color_settings.h"
#include "views/view_look.h"

class QFontMetrics;
class QPainter;

namespace rv {

// The published properties that the drawing reads: the look both views share (its background
// reaches the cells through the composed GridBackgroundCache) and the grid's own.
struct MonthGridLook : ViewLook {
    TrvSkift crew = C_Skift;
    TStil markStyle = stilStorTrekant;
    bool alwaysShiftText = false;
    TDayOfWeek startOfWeek = 1;
    bool weekNumbers = false;
    bool twelveHour = true;
    bool showToday = true;
    bool showFlags = false;
    bool showMoon = false;
    bool showNotes = false;
    int moonGlyphSize = 11;
    int todayGlyphSize = 16;
    int twelveHourGlyphSize = 16;
    int notesGlyphSize = 16;
    int flagGlyphSize = 16;
    bool markBlend = true;
    int markAlpha = 128;
    bool vectorGlyphs = false;
    bool shortDayNamesOnly = false;
    QColor gridLineColor{0xC0, 0xC0, 0xC0};
    // The days as they are worked: the own crew's changes over the rotation.
    std::shared_ptr<const Schedule> schedule = PlainSchedule();
};

// What a rebuild derives from the shown date.
struct MonthGridMonth {
    int year = 2004;
    int month = 1;
    int monthLength = 31;
    int monthOffset = 1;
    std::vector<MoonDay> moonDays;
    NoteDayList noteDays;
};

bool HasNoteOn(const NoteDayList& noteDays, std::string_view day);

// The mark colour of a shift kind 0..3, or the button-face colour for anything else.
ColorValue MarkColorOf(const MonthGridLook& look, int kind) noexcept;

// The text of a cell: day names in the header (abbreviated, the first letter upper case), " "
// in the corner above the week numbers, the ISO week of a row's first month day in the
// week-number column, the day number in a day cell, or empty.
QString MonthGridCellText(const MonthGridLook& look, const MonthGridMonth& month, int col, int row);

// The header text actually drawn: the full day name when it fits the cell and short names are
// not forced, else the abbreviated one.
QString HeaderTextFor(const MonthGridLook& look, Weekday weekday, int cellWidth,
                      const QFontMetrics& metrics);

// The images and caches that one paint uses; owned by the grid and reused.
struct MonthGridPaintTools {
    GridBackgroundCache background;
    GridGlyph todayGlyph;
    GridGlyph twelveHourGlyph;
    GlyphCache cellGlyphs;
    BlendScratch scratch;
};

class MonthGridCellPainter {
public:
    MonthGridCellPainter(const MonthGridLook& look, const MonthGridMonth& month,
                         const MonthGridLayout& layout, MonthGridPaintTools& tools,
                         TDateTime today);

    // The grid lines and every cell.
    void PaintGrid(QPainter& painter);
    void PaintCell(QPainter& painter, int col, int row);

private:
    void PaintDayCell(QPainter& painter, const PixelRect& r, int day);
    void PaintWeekNumberCell(QPainter& painter, const PixelRect& r, const QString& text);
    void PaintHeaderCell(QPainter& painter, const PixelRect& r, int col);
    // Mark figure, returns whether the shift text is to follow.
    bool PaintMark(QPainter& painter, const PixelRect& r, ColorValue mark);
    void BlendMark(QPainter& painter, const PixelRect& r, const MarkShape& shape,
                   const QColor& color);
    void DrawShiftText(QPainter& painter, const PixelRect& inner, ShiftCode shift);
    void PaintBottomGlyphs(QPainter& painter, const PixelRect& r, int day, TDateTime date);
    GridGlyph CellGlyph(GlyphKind kind, int width, int height);

    const MonthGridLook& look_;
    const MonthGridMonth& month_;
    const MonthGridLayout& layout_;
    MonthGridPaintTools& tools_;
    TDateTime today_;
};

}  // namespace rv
