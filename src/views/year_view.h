#pragma once

// TmurRondavikYear: the year planner. Twelve month rows of up to 37 day columns aligned by
// weekday under a row of weekday letters and beside a column of month names; every day is
// tinted with the colour of the shift the crew works that day, and weekend columns, red days,
// flag days, the current month and today are marked.
//
// The texts and day records (year_view_cells.h) are built when the year, the week start or
// the crew changes; a paint lays out (year_view_layout.h) and draws (year_view_paint.h) on
// any painter, so the print renderer records the planner into a QPicture.
//
// The look it shares with the month grid (shift colours, fonts, background) is CalendarView's.
// Setters follow one shape: compare (where the property acts on change only), assign,
// recompute what depends on it, repaint, then emit.

#include <QImage>
#include <QPen>

#include "calendar/tdatetime.h"
#include "shiftplan/rotation.h"
#include "storage/color_value.h"
#include "views/calendar_view.h"
#include "views/month_grid_types.h"
#include "views/notes_source.h"
#include "views/year_view_cells.h"
#include "views/year_view_layout.h"
#include "views/year_view_paint.h"

namespace rv {

class TmurRondavikYear : public CalendarView {
    Q_OBJECT
    Q_PROPERTY(int Year READ Year WRITE SetYear NOTIFY OnYearChanged)
    Q_PROPERTY(rv::TrvSkift Skift READ Skift WRITE SetSkift)
    Q_PROPERTY(rv::TypDOW StartDayOfWeek READ StartDayOfWeek WRITE SetStartDayOfWeek)
    Q_PROPERTY(quint32 DayColor READ DayColor WRITE SetDayColor)
    Q_PROPERTY(quint32 NoDayColor READ NoDayColor WRITE SetNoDayColor)
    Q_PROPERTY(bool NoDayPriority READ NoDayPriority WRITE SetNoDayPriority)
    Q_PROPERTY(quint32 WeekendColor READ WeekendColor WRITE SetWeekendColor)
    Q_PROPERTY(quint32 HeadingColor READ HeadingColor WRITE SetHeadingColor)
    Q_PROPERTY(quint32 WeekendHeadingColor READ WeekendHeadingColor WRITE SetWeekendHeadingColor)
    Q_PROPERTY(quint32 MonthColor READ MonthColor WRITE SetMonthColor)
    Q_PROPERTY(quint32 YearColor READ YearColor WRITE SetYearColor)
    Q_PROPERTY(bool MarkCurrentMonth READ MarkCurrentMonth WRITE SetMarkCurrentMonth)
    Q_PROPERTY(bool ShowToday READ ShowToday WRITE SetShowToday)
    Q_PROPERTY(bool ShowFlags READ ShowFlags WRITE SetShowFlags)
    Q_PROPERTY(bool GridLines READ GridLines WRITE SetGridLines)
    Q_PROPERTY(QPen GridPen READ GridPen WRITE SetGridPen)
    Q_PROPERTY(bool FlatCells READ FlatCells WRITE SetFlatCells)
    Q_PROPERTY(bool MonthButtons READ MonthButtons WRITE SetMonthButtons)
    Q_PROPERTY(bool Seperator READ Seperator WRITE SetSeperator)
    Q_PROPERTY(bool SoftBorder READ SoftBorder WRITE SetSoftBorder)
    Q_PROPERTY(bool EndEllipsis READ EndEllipsis WRITE SetEndEllipsis)
    Q_PROPERTY(bool UseFreeSpace READ UseFreeSpace WRITE SetUseFreeSpace)
    Q_PROPERTY(bool StretchImages READ StretchImages WRITE SetStretchImages)
    Q_PROPERTY(quint32 TodayTextColour READ TodayTextColour WRITE SetTodayTextColour)

public:
    // The notes the planner refers to come from `notes`, which must outlive the planner.
    explicit TmurRondavikYear(QWidget* parent = nullptr, const NotesSource& notes = UserNotes());
    ~TmurRondavikYear() override;

    // Year 1..9999. Another year fires OnYearChange, rebuilds the day numbers and records,
    // fires OnYearChanged and recolours; the same year does nothing. A year outside 1..9999
    // throws DateEncodeError and changes nothing.
    int Year() const { return year_; }
    void SetYear(int value);
    TrvSkift Skift() const { return look_.crew; }
    void SetSkift(TrvSkift value);
    // The schedule whose days the planner shows: the plain rotation until the caller hands it
    // the user's schedule; null stands for the plain rotation.
    const std::shared_ptr<const Schedule>& ShownSchedule() const { return look_.schedule; }
    void SetSchedule(std::shared_ptr<const Schedule> value);
    TypDOW StartDayOfWeek() const { return look_.startDayOfWeek; }
    void SetStartDayOfWeek(TypDOW value);

    // Cell colours (0x00BBGGRR; kNoColor leaves the background).
    ColorValue DayColor() const { return look_.dayColor; }
    void SetDayColor(ColorValue value);
    ColorValue NoDayColor() const { return look_.noDayColor; }
    void SetNoDayColor(ColorValue value);
    bool NoDayPriority() const { return look_.noDayPriority; }
    void SetNoDayPriority(bool value);
    ColorValue WeekendColor() const { return look_.weekendColor; }
    void SetWeekendColor(ColorValue value);
    ColorValue HeadingColor() const { return look_.headingColor; }
    void SetHeadingColor(ColorValue value);
    ColorValue WeekendHeadingColor() const { return look_.weekendHeadingColor; }
    void SetWeekendHeadingColor(ColorValue value);
    ColorValue MonthColor() const { return look_.monthColor; }
    void SetMonthColor(ColorValue value);
    ColorValue YearColor() const { return look_.yearColor; }
    void SetYearColor(ColorValue value);

    // The font of the month names and weekday letters, with its colour.
    const GridFont& MonthFont() const { return look_.fonts.heading; }
    void SetMonthFont(const GridFont& value);

    bool MarkCurrentMonth() const { return look_.markCurrentMonth; }
    void SetMarkCurrentMonth(bool value);
    bool ShowToday() const { return look_.showToday; }
    void SetShowToday(bool value);
    bool ShowFlags() const { return look_.showFlags; }
    void SetShowFlags(bool value);
    bool GridLines() const { return look_.gridLines; }
    void SetGridLines(bool value);
    const QPen& GridPen() const { return gridPen_; }
    void SetGridPen(const QPen& value);
    bool FlatCells() const { return look_.flatCells; }
    void SetFlatCells(bool value);
    bool MonthButtons() const { return look_.monthButtons; }
    void SetMonthButtons(bool value);
    bool Seperator() const { return look_.seperator; }
    void SetSeperator(bool value);
    bool SoftBorder() const { return look_.softBorder; }
    void SetSoftBorder(bool value);
    bool EndEllipsis() const { return look_.endEllipsis; }
    void SetEndEllipsis(bool value);
    bool UseFreeSpace() const { return useFreeSpace_; }
    void SetUseFreeSpace(bool value);
    // Kept for the host; they change nothing that is drawn.
    bool StretchImages() const { return stretchImages_; }
    void SetStretchImages(bool value);
    ColorValue TodayTextColour() const { return todayTextColour_; }
    void SetTodayTextColour(ColorValue value);

    // Day cells blended over the background with the constant alpha 0..255, else solid.
    bool DayAlphaBlend() const { return look_.dayAlphaBlend; }
    void SetDayAlphaBlend(bool value);
    int DayAlphaValue() const { return look_.dayAlphaValue; }
    void SetDayAlphaValue(int value);
    // Paint through an off-screen image of the control's size; off, straight onto the painter
    // (the print renderer, whose drawing is to land in its vector picture).
    bool DoubleBuffer() const { return doubleBuffer_; }
    void SetDoubleBuffer(bool value);
    // The fixed sizes of the heading row and the month column.
    int HeadRowHeight() const { return headRowHeight_; }
    void SetHeadRowHeight(int value);
    int MonthColWidth() const { return monthColWidth_; }
    void SetMonthColWidth(int value);

    // The internal tables, for the painting and for tests.
    const YearCellTexts& YearCells() const { return cells_; }
    const YearDayInfo& DayInfo() const { return days_; }
    // The layout for the control's present size.
    YearLayout Layout() const { return YearLayout(MetricsFor(size())); }
    YearCell SelectionStart() const { return selStart_; }
    YearCell SelectionEnd() const { return selEnd_; }
    TDateTime CreatedAt() const { return createdAt_; }

    void BuildHeadings();
    void BuildDayNumbers();
    // Reads the notes file for the note references; its failure is passed on.
    void BuildDayInfo();
    void RecolourDays();
    // Recolours the days, reloads the today picture, clears the corner text and repaints.
    void RefreshShifts();
    // Lays the cells out for the control's present size.
    void Relayout();
    YearCell CellAt(int x, int y) const noexcept { return layout_.CellAt(x, y); }

    // Paints the whole planner at `size` on any painter: through an off-screen image with
    // DoubleBuffer, else straight onto it.
    void Paint(QPainter& painter, QSize size);

Q_SIGNALS:
    void OnDblClick(rv::TDateTime date);
    // The last cell pressed with the left button as start and end (column as days, row as
    // month), and the moment the control was created as both dates.
    void OnMouseRightClick(int stDays, int enDays, int stMonth, int enMonth,
                           rv::TDateTime startDate, rv::TDateTime endDate);
    void OnYearChange();
    void OnYearChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

    ViewLook& LookData() override { return look_; }
    const ViewLook& LookData() const override { return look_; }
    void LookChanged(LookPart part) override;
    bool ActsOnEveryWrite(LookPart part) const override;

private:
    YearMetrics MetricsFor(QSize size) const;

    const NotesSource* notes_;
    YearLook look_;
    YearCellTexts cells_;
    YearDayInfo days_{};
    YearLayout layout_;
    YearPaintTools tools_;
    QImage buffer_;
    QPen gridPen_;
    int year_ = 0;
    bool useFreeSpace_ = true;
    bool stretchImages_ = false;
    ColorValue todayTextColour_ = 0xFFFFFF;
    bool doubleBuffer_ = true;
    int headRowHeight_ = 25;
    int monthColWidth_ = 65;
    YearCell selStart_;
    YearCell selEnd_;
    TDateTime createdAt_ = 0;
};

}  // namespace rv
