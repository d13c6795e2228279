/*
 * Builds the off-screen month grid and year planner of a printed sheet and puts their drawing on
 * the page. DrawMonthGrid and DrawYear each make a hidden widget whose size is the calendar's page
 * rectangle divided by the print scales. They set it up from the settings and give DrawRecorded a
 * paint callback. DrawRecorded records the painting into a QPicture, stretches it into the
 * rectangle and appends the widget size to the sheet record, one entry per calendar in drawing
 * order.
 */
#include "print/print_calendars.h"

#include <QPainter>
#include <QPicture>

#include "print/page_canvas.h"
#include "print/print_renderer.h"
#include "views/month_grid.h"
#include "views/year_view.h"
#include "views/year_view_sheet.h"

namespace rv {

void SetUpPrintedMonth(TmurRondavik& grid, const TMURCalSettings& s, QSize size, TDateTime month)
{
    // A 12-month sheet's cells are too small for glyphs, whatever the settings say.
    const bool glyphs = s.Months != 12;
    grid.SetVectorGlyphs(true);
    grid.SetGridLineWidth(s.GridLineWidth);
    grid.SetColor(s.BackColor);
    if (s.Months > 1)
        grid.SetShortDayNamesOnly(true);
    // The widget has no border and its own fill, so "no border" and "not the parent's colour"
    // need no setting here.
    grid.resize(size);
    // The shown date is set to today here and to the sheet's month again at the end, after the
    // glyph and week settings; the month drawn is the one set last.
    grid.SetShownDate(Now());
    grid.SetSkift(s.Crew);
    grid.SetSchedule(s.PersonalSchedule);
    grid.SetStil(s.Stil);
    grid.SetShowToday(false);
    grid.SetShowMerknader(s.ShowNotes && glyphs);
    grid.SetWeeknumbers(s.Weeknumbers);
    grid.SetWidthWeekColumn(22);
    grid.SetMarkere12Timers(s.ShowTwelveHour && glyphs);
    grid.SetTwelvTimersGlyphSize(s.TwelveHourGlyphSize);
    grid.SetShowMoon(s.ShowMoon && glyphs);
    grid.SetMoonGlyphSize(s.MoonGlyphSize);
    grid.SetShowFlags(s.ShowFlags && glyphs);
    grid.SetFlaggGlyphSize(s.FlagGlyphSize);
    grid.SetShownDate(month);
    grid.SetMarkeringAlphaBlend(false);

    // The sheet's colours, and the user's day and holiday fonts at the sheet's size.
    const int points = s.Months < 3 ? 15 : 10;
    // The look is read back after all the setters and only its shift colours and two fonts are
    // replaced, so everything else the grid chose stays. Example: Months 1 gives 15 pt, Months 3,
    // 6 or 12 give 10 pt.
    ViewLook look = grid.Look();
    look.shiftColors = ShiftColorsOf(s);
    look.fonts.day = UserFont(look.fonts.day, "Days");
    look.fonts.day.font.setPointSize(points);
    look.fonts.holiday = UserFont(look.fonts.holiday, "Holiday");
    look.fonts.holiday.font.setPointSize(points);
    grid.SetLook(look);
}

void TMURRondavikUtskrift::DrawMonthGrid(PageCanvas& canvas, const PixelRect& rect, TDateTime month)
{
    // The grid's painting goes through its own QPainter, but the canvas's face, size, brush and
    // pen are put back when the method returns.
    const CanvasStateGuard saved(canvas, CanvasRestore::kFaceSizeBrushPen);
    // Example: a rectangle 2480 pixels wide at scaleX 4 gives a 620-pixel widget, whose recording
    // is scaled back up to 2480 by StretchPicture.
    const QSize size = ScreenSizeOf(rect, scaleX_, scaleY_);
    TmurRondavik grid(owner_);
    // The widget is painted only into the recording and never appears on the screen.
    grid.setAttribute(Qt::WA_DontShowOnScreen);
    SetUpPrintedMonth(grid, settings_, size, month);
    DrawRecorded(canvas, rect, size, [&grid, size](QPainter& p) { grid.Paint(p, size); });
}

void SetUpPrintedYear(TmurRondavikYear& view, const TMURCalSettings& s, QSize size)
{
    view.resize(size);
    view.SetYear(s.Year);
    view.SetSkift(s.Crew);
    view.SetSchedule(s.PersonalSchedule);
    view.SetShiftColors(ShiftColorsOf(s));
    SetUpYearSheet(view, s.BackColor);
}

void TMURRondavikUtskrift::DrawRecorded(PageCanvas& canvas, const PixelRect& rect, QSize size,
                                        const std::function<void(QPainter&)>& paint)
{
    QPicture picture;
    // The bounding rectangle covers the whole widget area, so the stretch maps exactly that area
    // onto the page rectangle.
    picture.setBoundingRect(QRect(QPoint(0, 0), size));
    {
        // The recording painter ends at the close of this block, before the picture is replayed;
        // the picture is complete only once it has ended.
        QPainter painter(&picture);
        paint(painter);
    }
    StretchPicture(canvas, picture, size, rect);
    sheet_.screenSizes.push_back(size);
}

void TMURRondavikUtskrift::DrawYear(PageCanvas& canvas, const PixelRect& rect)
{
    const QSize size = ScreenSizeOf(rect, scaleX_, scaleY_);
    TmurRondavikYear view(owner_);
    view.setAttribute(Qt::WA_DontShowOnScreen);
    SetUpPrintedYear(view, settings_, size);
    DrawRecorded(canvas, rect, size, [&view, size](QPainter& p) { view.Paint(p, size); });
}

}  // namespace rv
