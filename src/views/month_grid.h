#pragma once

// TmurRondavik: the month shift grid. Seven weekday columns (plus an optional ISO week-number
// column) and six week rows under a day-name header show one month for one crew; every day
// carries a mark in the colour of the crew's shift and optional glyphs for notes, flag days,
// moon phases, twelve-hour days and today.
//
// A custom-painted widget: the geometry lives in month_grid_layout.h and the date-to-cell
// mapping in month_grid_dates.h, the cell drawing in month_grid_cells.h. Paint() draws on any
// painter, so the print renderer records the grid into a QPicture off-screen.
//
// The look it shares with the year planner (shift colours, fonts, background) is CalendarView's.
// Properties follow one shape: a setter compares where the property says "on change",
// assigns, recomputes what depends on it, repaints, then emits.

#include <QImage>

#include "calendar/tdatetime.h"
#include "shiftplan/notes_store.h"
#include "shiftplan/rotation.h"
#include "storage/color_value.h"
#include "views/calendar_view.h"
#include "views/month_grid_background.h"
#include "views/month_grid_cells.h"
#include "views/month_grid_dates.h"
#include "views/month_grid_layout.h"
#include "views/month_grid_types.h"
#include "views/notes_source.h"

namespace rv {

class TmurRondavik : public CalendarView {
    Q_OBJECT
    Q_PROPERTY(rv::TrvSkift Skift READ Skift WRITE SetSkift NOTIFY OnChangeSkift)
    Q_PROPERTY(rv::TStil Stil READ Stil WRITE SetStil)
    Q_PROPERTY(quint32 ColorFormiddag READ ColorFormiddag WRITE SetColorFormiddag)
    Q_PROPERTY(quint32 ColorEttermiddag READ ColorEttermiddag WRITE SetColorEttermiddag)
    Q_PROPERTY(quint32 ColorNatt READ ColorNatt WRITE SetColorNatt)
    Q_PROPERTY(quint32 ColorFri READ ColorFri WRITE SetColorFri)
    Q_PROPERTY(bool AlwaysTextStilText READ AlwaysTextStilText WRITE SetAlwaysTextStilText)
    Q_PROPERTY(int Day READ Day WRITE SetDay NOTIFY OnChange STORED false)
    Q_PROPERTY(int Month READ Month WRITE SetMonth NOTIFY OnChange STORED false)
    Q_PROPERTY(int Year READ Year WRITE SetYear NOTIFY OnChange STORED false)
    Q_PROPERTY(int StartOfWeek READ StartOfWeek WRITE SetStartOfWeek)
    Q_PROPERTY(bool UseCurrentDate READ UseCurrentDate WRITE SetUseCurrentDate)
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
    Q_PROPERTY(bool Weeknumbers READ Weeknumbers WRITE SetWeeknumbers)
    Q_PROPERTY(int HeightHeader READ HeightHeader WRITE SetHeightHeader)
    Q_PROPERTY(int WidthWeekColumn READ WidthWeekColumn WRITE SetWidthWeekColumn)
    Q_PROPERTY(rv::TWheelAction MouseWheelAction READ MouseWheelAction WRITE SetMouseWheelAction)
    Q_PROPERTY(bool Markere12Timers READ Markere12Timers WRITE SetMarkere12Timers)
    Q_PROPERTY(bool ShowToday READ ShowToday WRITE SetShowToday)
    Q_PROPERTY(bool ShowFlags READ ShowFlags WRITE SetShowFlags)
    Q_PROPERTY(bool ShowMoon READ ShowMoon WRITE SetShowMoon)
    Q_PROPERTY(bool ShowMerknader READ ShowMerknader WRITE SetShowMerknader)
    Q_PROPERTY(int MoonGlyphSize READ MoonGlyphSize WRITE SetMoonGlyphSize)
    Q_PROPERTY(int TodayGlyphSize READ TodayGlyphSize WRITE SetTodayGlyphSize)
    Q_PROPERTY(int TwelvTimersGlyphSize READ TwelvTimersGlyphSize WRITE SetTwelvTimersGlyphSize)
    Q_PROPERTY(int MerknadGlyphSize READ MerknadGlyphSize WRITE SetMerknadGlyphSize)
    Q_PROPERTY(int FlaggGlyphSize READ FlaggGlyphSize WRITE SetFlaggGlyphSize)
    Q_PROPERTY(bool MarkeringAlphaBlend READ MarkeringAlphaBlend WRITE SetMarkeringAlphaBlend)
    Q_PROPERTY(int MarkeringAlphaBlendValue READ MarkeringAlphaBlendValue WRITE
                   SetMarkeringAlphaBlendValue)
    Q_PROPERTY(bool BackgroundTransparent READ BackgroundTransparent WRITE SetBackgroundTransparent)
    Q_PROPERTY(QImage BackgroundLogo READ BackgroundLogo WRITE SetBackgroundLogo)
    Q_PROPERTY(rv::TmurBackgroundAlignment BackgroundLogoAlignment READ BackgroundLogoAlignment
                   WRITE SetBackgroundLogoAlignment)
    Q_PROPERTY(rv::TmurBackgroundLayout BackgroundLogoLayout READ BackgroundLogoLayout WRITE
                   SetBackgroundLogoLayout)
    Q_PROPERTY(bool BackgroundLogoTransparent READ BackgroundLogoTransparent WRITE
                   SetBackgroundLogoTransparent)
    Q_PROPERTY(bool Doublebuffered READ Doublebuffered WRITE SetDoublebuffered)
    Q_PROPERTY(int GridLineWidth READ GridLineWidth WRITE SetGridLineWidth)

public:
    // The notes the grid marks come from `notes`, which must outlive the grid.
    explicit TmurRondavik(QWidget* parent = nullptr, const NotesSource& notes = UserNotes());
    ~TmurRondavik() override;

    // The schedule whose days the grid shows: the plain rotation until the caller hands it the
    // user's schedule; null stands for the plain rotation.
    const std::shared_ptr<const Schedule>& ShownSchedule() const { return look_.schedule; }
    void SetSchedule(std::shared_ptr<const Schedule> value);

    // Crew and mark style.
    TrvSkift Skift() const { return look_.crew; }
    void SetSkift(TrvSkift value);
    TStil Stil() const { return look_.markStyle; }
    void SetStil(TStil value);

    bool AlwaysTextStilText() const { return look_.alwaysShiftText; }
    void SetAlwaysTextStilText(bool value);

    const GridFont& StilTekstFont() const { return look_.fonts.shiftText; }
    void SetStilTekstFont(const GridFont& value);
    const GridFont& HeaderFont() const { return look_.fonts.heading; }
    void SetHeaderFont(const GridFont& value);

    // Elements of ShownDate. A write below 1, a month above 12, a day past the month's end or
    // the current value is ignored; a year or month in which the day does not exist throws
    // DateEncodeError and leaves the date as it was.
    int Day() const;
    void SetDay(int value);
    int Month() const;
    void SetMonth(int value);
    int Year() const;
    void SetYear(int value);

    TDayOfWeek StartOfWeek() const { return look_.startOfWeek; }
    void SetStartOfWeek(TDayOfWeek value);
    bool UseCurrentDate() const { return useCurrentDate_; }
    void SetUseCurrentDate(bool value);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool value);
    bool Weeknumbers() const { return look_.weekNumbers; }
    void SetWeeknumbers(bool value);
    int HeightHeader() const { return heightHeader_; }
    void SetHeightHeader(int value);
    int WidthWeekColumn() const { return widthWeekColumn_; }
    void SetWidthWeekColumn(int value);
    TWheelAction MouseWheelAction() const { return wheelAction_; }
    void SetMouseWheelAction(TWheelAction value);

    // Glyphs.
    bool Markere12Timers() const { return look_.twelveHour; }
    void SetMarkere12Timers(bool value);
    bool ShowToday() const { return look_.showToday; }
    void SetShowToday(bool value);
    bool ShowFlags() const { return look_.showFlags; }
    void SetShowFlags(bool value);
    bool ShowMoon() const { return look_.showMoon; }
    void SetShowMoon(bool value);
    bool ShowMerknader() const { return look_.showNotes; }
    void SetShowMerknader(bool value);
    int MoonGlyphSize() const { return look_.moonGlyphSize; }
    void SetMoonGlyphSize(int value);
    int TodayGlyphSize() const { return look_.todayGlyphSize; }
    void SetTodayGlyphSize(int value);
    int TwelvTimersGlyphSize() const { return look_.twelveHourGlyphSize; }
    void SetTwelvTimersGlyphSize(int value);
    int MerknadGlyphSize() const { return look_.notesGlyphSize; }
    void SetMerknadGlyphSize(int value);
    int FlaggGlyphSize() const { return look_.flagGlyphSize; }
    void SetFlaggGlyphSize(int value);

    // Blending of the filled marks; the value 0 (transparent) .. 255 (opaque).
    bool MarkeringAlphaBlend() const { return look_.markBlend; }
    void SetMarkeringAlphaBlend(bool value);
    int MarkeringAlphaBlendValue() const { return look_.markAlpha; }
    void SetMarkeringAlphaBlendValue(int value);

    // The shared background's picture without its transparent colour; a logo over it.
    bool BackgroundTransparent() const { return background_.pictureTransparent; }
    void SetBackgroundTransparent(bool value);
    const QImage& BackgroundLogo() const { return background_.logo; }
    void SetBackgroundLogo(const QImage& value);
    TmurBackgroundAlignment BackgroundLogoAlignment() const { return background_.logoAlignment; }
    void SetBackgroundLogoAlignment(TmurBackgroundAlignment value);
    TmurBackgroundLayout BackgroundLogoLayout() const { return background_.logoLayout; }
    void SetBackgroundLogoLayout(TmurBackgroundLayout value);
    bool BackgroundLogoTransparent() const { return background_.logoTransparent; }
    void SetBackgroundLogoTransparent(bool value);

    // Painting through an off-screen image on screen; blended marks need one to read back.
    bool Doublebuffered() const { return doubleBuffered_; }
    void SetDoublebuffered(bool value);
    int GridLineWidth() const { return gridLineWidth_; }
    void SetGridLineWidth(int value);

    // The shown date: its month is the month of the grid, its day the current cell.
    TDateTime ShownDate() const { return shownDate_; }
    void SetShownDate(TDateTime value);
    int MonthOffset() const { return month_.monthOffset; }
    const std::vector<MoonDay>& MoonDays() const { return month_.moonDays; }
    const NoteDayList& NoteDays() const { return month_.noteDays; }
    const GridBackgroundCache& BackgroundCache() const { return tools_.background; }
    bool VectorGlyphs() const { return look_.vectorGlyphs; }
    void SetVectorGlyphs(bool value);
    bool ShortDayNamesOnly() const { return look_.shortDayNamesOnly; }
    void SetShortDayNamesOnly(bool value);
    bool WheelRightHeld() const { return wheelRightHeld_; }
    GridCell CurrentCell() const { return currentCell_; }
    // The layout at the control's size.
    const MonthGridLayout& Layout();

    virtual int MonthLength(int year, int month) const;
    virtual int CurrentMonthLength() const;
    virtual bool IsLeap(int year) const;
    // Recomputes the month offset, the current cell and the moon and note lists of the shown
    // month and repaints. A notes file that cannot be read throws, the grid otherwise rebuilt.
    virtual void RebuildMonth();

    QString CellTextAt(int col, int row) const;
    void StepMonth(int delta);
    void NextMonth() { StepMonth(+1); }
    void PreviousMonth() { StepMonth(-1); }
    void NextCrew();
    void PreviousCrew();

    // Paints the whole grid at `size` on any painter: the widget, an image, a QPicture.
    void Paint(QPainter& painter, QSize size);

Q_SIGNALS:
    void OnChangeSkift(rv::TrvSkift crew);
    void OnChangeMonth(quint16 month, quint16 year);
    void OnChange();
    void OnMouseLeave();
    void OnClick();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

    ViewLook& LookData() override { return look_; }
    const ViewLook& LookData() const override { return look_; }
    void LookChanged(LookPart part) override;
    bool ActsOnEveryWrite(LookPart part) const override;

private:
    bool SelectCell(int col, int row) const;
    void Click();
    void ReloadGlyphs();
    void RefillMoonDays();
    void Relayout();
    void RebuildBackground();
    GridMetrics MetricsFor(QSize size) const;
    void EnsureLayout(QSize size);
    void SetShownDateElement(int year, int month, int day);
    void WheelStep(bool down, bool rightHeld);

    const NotesSource* notes_;
    MonthGridLook look_;
    MonthGridMonth month_;
    GridBackgroundExtras background_;
    MonthGridLayout layout_;
    MonthGridPaintTools tools_;
    QImage frame_;

    TDateTime shownDate_ = 0;
    GridCell currentCell_;
    bool useCurrentDate_ = true;
    bool readOnly_ = false;
    int heightHeader_ = 20;
    int widthWeekColumn_ = 30;
    int gridLineWidth_ = 1;
    TWheelAction wheelAction_ = waChangeSkift;
    bool doubleBuffered_ = true;
    bool updating_ = false;
    bool moonDaysExist_ = false;
    bool noteDaysExist_ = false;
    bool wheelRightHeld_ = false;
    int wheelDelta_ = 0;
    bool rightButtonDown_ = false;
    bool menuPending_ = false;
    QPoint menuPos_;
    QPoint menuGlobalPos_;
};

}  // namespace rv
