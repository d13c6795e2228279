/*
 * Configures an existing year planner for a printed year sheet through its setters alone, and
 * holds no state of its own. The font helper reads a user font and then forces the sheet's face
 * and size on it. The sheet turns off the today picture and double buffering.
 */
#include "views/year_view_sheet.h"

#include <QFont>

#include "views/year_view.h"

namespace rv {

namespace {

constexpr ColorValue kMagenta = 0xFF00FF;
constexpr ColorValue kYellow = 0x00FFFF;
constexpr ColorValue kWhite = 0xFFFFFF;
constexpr int kSheetDayAlpha = 100;
constexpr int kSheetFontSize = 10;  // points
constexpr int kSheetMonthFontSize = 12;
constexpr int kSheetHeadRowHeight = 25;
constexpr int kSheetMonthColWidth = 110;

// A font of the settings file with the sheet's face and size.
GridFont SheetFont(GridFont font, const char* key)
{
    // Face and size are set after the font is read, so these two always come from here; the font's
    // other attributes come from the settings file.
    font = UserFont(font, key);
    font.font.setFamily(QStringLiteral("Tahoma"));
    font.font.setPointSize(kSheetFontSize);
    return font;
}

}  // namespace

void SetUpYearSheet(TmurRondavikYear& view, ColorValue backColor)
{
    view.SetWeekendHeadingColor(kMagenta);
    view.SetHeadingColor(kYellow);
    view.SetMonthColor(kYellow);
    view.SetYearColor(kYellow);
    view.SetColor(backColor);
    view.SetDayAlphaBlend(true);
    view.SetDayAlphaValue(kSheetDayAlpha);
    view.SetMarkCurrentMonth(false);
    view.SetWeekendColor(kWhite);
    // With no colour, the cells are not filled at all, and the background shows through.
    view.SetNoDayColor(kNoColor);
    view.SetShowToday(false);
    // Without double buffering the planner draws straight onto the given painter, which lets a
    // vector picture record the drawing.
    view.SetDoubleBuffer(false);
    view.SetFont(SheetFont(view.Font(), "Days"));
    view.SetHelligdagFont(SheetFont(view.HelligdagFont(), "Holiday"));
    GridFont month = view.MonthFont();
    // Only the font itself is replaced; the month font's other settings, such as its colour, stay.
    month.font = QFont(QStringLiteral("Times New Roman"), kSheetMonthFontSize);
    month.font.setItalic(true);
    view.SetMonthFont(month);
    view.SetHeadRowHeight(kSheetHeadRowHeight);
    view.SetMonthColWidth(kSheetMonthColWidth);
}

}  // namespace rv
