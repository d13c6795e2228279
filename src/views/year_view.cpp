/*
 * Each setter stores a property, rebuilds the tables that depend on it (headings, day numbers, day
 * records, shift colours, layout) and repaints. The cell texts depend on the year and week start,
 * and the day records on the year and notes. The records' colours depend on the crew, schedule and
 * shift colours, so RecolourDays must follow any rebuild of the records. A paint lays out for the
 * size asked and hands the look, tables and tools to YearViewPainter, directly or through an
 * off-screen image. The mouse handlers relayout for the control's size before mapping a point to a
 * cell.
 */
#include "views/year_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <utility>

#include "calendar/date_arithmetic.h"
#include "storage/picture_loader_qt.h"
#include "views/guarded.h"
#include "views/property_setter.h"

namespace rv {

namespace {

// The control's size until the host resizes it.
constexpr QSize kInitialSize(615, 300);
constexpr int kFirstYear = 1;
constexpr int kLastYear = 9999;

// Grey behind everything, and a picture stretched over the day cells.
ViewBackground PlannerBackground()
{
    ViewBackground background;
    background.color = 0x808080;
    background.stretch = true;
    background.layout = blCenter;
    background.alignment = baCenter;
    return background;
}

}  // namespace

// Order matters: the fonts and background come first, then the year from today, then the headings,
// day numbers and day records, and only then does RefreshShifts colour those records. A notes file
// that fails to read throws out of the constructor from BuildDayInfo.
TmurRondavikYear::TmurRondavikYear(QWidget* parent, const NotesSource& notes)
    : CalendarView(parent), notes_(&notes)
{
    resize(kInitialSize);
    look_.fonts = PlatformFonts();
    look_.background = PlannerBackground();
    year_ = DecodeDate(Today()).year;
    createdAt_ = Now();
    // The flag picture is loaded once here, while the today picture is reloaded on each
    // RefreshShifts.
    tools_.flagGlyph = LoadPngResource("PNGGLYPH_FLAGG16");
    BuildHeadings();
    BuildDayNumbers();
    BuildDayInfo();
    Relayout();
    RefreshShifts();
}

TmurRondavikYear::~TmurRondavikYear() = default;

// --- Year, crew, week start -----------------------------------------------------------------

// The one setter that emits before it assigns: OnYearChange announces the year that is about to
// go, OnYearChanged the new one once the tables are rebuilt.
void TmurRondavikYear::SetYear(int value)
{
    if (value == year_)
        return;
    // Checked before OnYearChange, so a rejected year emits nothing and keeps the tables.
    if (value < kFirstYear || value > kLastYear)
        throw DateEncodeError();
    Q_EMIT OnYearChange();
    year_ = value;
    // Both tables depend on the year, and RefreshShifts then recolours the new dates.
    BuildDayNumbers();
    BuildDayInfo();
    Q_EMIT OnYearChanged();
    RefreshShifts();
}

void TmurRondavikYear::SetSkift(TrvSkift value)
{
    // Only the colours depend on the crew, so the texts and day records stay as they are.
    if (!Assign(look_.crew, value))
        return;
    RefreshShifts();
}

void TmurRondavikYear::SetSchedule(std::shared_ptr<const Schedule> value)
{
    // Null is replaced by the plain rotation, so RecolourDays can always dereference the schedule.
    // Every call recolours, even when the schedule is the same.
    look_.schedule = value ? std::move(value) : PlainSchedule();
    RefreshShifts();
}

void TmurRondavikYear::SetStartDayOfWeek(TypDOW value)
{
    // Values past ypSunday are ignored. A new week start moves every day to another column, so the
    // headings, day numbers and records are all rebuilt before recolouring.
    if (value > ypSunday || !Assign(look_.startDayOfWeek, value))
        return;
    BuildHeadings();
    BuildDayNumbers();
    BuildDayInfo();
    RefreshShifts();
}

void TmurRondavikYear::BuildHeadings()
{
    rv::BuildHeadings(cells_, look_.startDayOfWeek);
}

void TmurRondavikYear::BuildDayNumbers()
{
    rv::BuildDayNumbers(cells_, year_, look_.startDayOfWeek);
}

void TmurRondavikYear::BuildDayInfo()
{
    try {
        rv::BuildDayInfo(days_, year_, *notes_);
    } catch (...) {
        // The dates are those of the year shown; their colours must be too.
        RecolourDays();
        update();
        throw;
    }
}

void TmurRondavikYear::RecolourDays()
{
    rv::RecolourDays(days_, look_);
}

void TmurRondavikYear::RefreshShifts()
{
    // Recolours from the stored dates, so BuildDayInfo must have run for the current year.
    RecolourDays();
    tools_.todayPicture = LoadPngResource("PNGGLYPH_TODAY32");
    cells_.SetText(0, 0, QString());
    update();
}

// --- Cell colours and switches --------------------------------------------------------------

void TmurRondavikYear::SetDayColor(ColorValue value)
{
    if (Assign(look_.dayColor, value))
        update();
}

void TmurRondavikYear::SetNoDayColor(ColorValue value)
{
    if (Assign(look_.noDayColor, value))
        update();
}

void TmurRondavikYear::SetNoDayPriority(bool value)
{
    if (Assign(look_.noDayPriority, value))
        update();
}

void TmurRondavikYear::SetWeekendColor(ColorValue value)
{
    if (Assign(look_.weekendColor, value))
        update();
}

void TmurRondavikYear::SetHeadingColor(ColorValue value)
{
    if (Assign(look_.headingColor, value))
        update();
}

void TmurRondavikYear::SetWeekendHeadingColor(ColorValue value)
{
    if (Assign(look_.weekendHeadingColor, value))
        update();
}

void TmurRondavikYear::SetMonthColor(ColorValue value)
{
    if (Assign(look_.monthColor, value))
        update();
}

void TmurRondavikYear::SetYearColor(ColorValue value)
{
    if (Assign(look_.yearColor, value))
        update();
}

// Repaints on every write, also of the value it holds.
void TmurRondavikYear::SetMarkCurrentMonth(bool value)
{
    look_.markCurrentMonth = value;
    update();
}

void TmurRondavikYear::SetShowToday(bool value)
{
    if (Assign(look_.showToday, value))
        update();
}

void TmurRondavikYear::SetShowFlags(bool value)
{
    if (Assign(look_.showFlags, value))
        update();
}

void TmurRondavikYear::SetGridLines(bool value)
{
    if (Assign(look_.gridLines, value))
        update();
}

// Repaints on every write, also of the pen it holds.
void TmurRondavikYear::SetGridPen(const QPen& value)
{
    Assign(gridPen_, value);
    update();
}

void TmurRondavikYear::SetFlatCells(bool value)
{
    if (Assign(look_.flatCells, value))
        update();
}

void TmurRondavikYear::SetMonthButtons(bool value)
{
    if (Assign(look_.monthButtons, value))
        update();
}

void TmurRondavikYear::SetSeperator(bool value)
{
    if (Assign(look_.seperator, value))
        update();
}

void TmurRondavikYear::SetSoftBorder(bool value)
{
    if (Assign(look_.softBorder, value))
        update();
}

void TmurRondavikYear::SetEndEllipsis(bool value)
{
    if (Assign(look_.endEllipsis, value))
        update();
}

void TmurRondavikYear::SetUseFreeSpace(bool value)
{
    if (!Assign(useFreeSpace_, value))
        return;
    Relayout();
    update();
}

void TmurRondavikYear::SetStretchImages(bool value)
{
    if (Assign(stretchImages_, value))
        update();
}

void TmurRondavikYear::SetTodayTextColour(ColorValue value)
{
    if (Assign(todayTextColour_, value))
        update();
}

// --- Look, fonts, blending, buffering, fixed sizes ------------------------------------------

// The holiday font copies and repaints on every write; every other part acts on a change.
bool TmurRondavikYear::ActsOnEveryWrite(LookPart part) const
{
    return part == LookPart::HolidayFont;
}

void TmurRondavikYear::LookChanged(LookPart part)
{
    // Shift colours are stored in each day record, so a change to them or to the whole look
    // recolours. Other parts are read at paint time and only need a repaint.
    if (part == LookPart::ShiftColors || part == LookPart::All)
        RefreshShifts();
    else
        update();
}

void TmurRondavikYear::SetMonthFont(const GridFont& value)
{
    if (Assign(look_.fonts.heading, value))
        update();
}

void TmurRondavikYear::SetDayAlphaBlend(bool value)
{
    if (Assign(look_.dayAlphaBlend, value))
        update();
}

void TmurRondavikYear::SetDayAlphaValue(int value)
{
    // Clamped before the compare: 300 is stored as 255, and a second write of 300 then changes
    // nothing.
    if (Assign(look_.dayAlphaValue, std::clamp(value, 0, 255)))
        update();
}

// Stored on every write; switching it off drops the off-screen image.
void TmurRondavikYear::SetDoubleBuffer(bool value)
{
    doubleBuffer_ = value;
    // Dropping the image frees it, and Paint allocates a new one once buffering is back on.
    if (!value)
        buffer_ = QImage();
}

void TmurRondavikYear::SetHeadRowHeight(int value)
{
    // The fixed sizes feed MetricsFor, so the layout is rebuilt before the repaint.
    if (!Assign(headRowHeight_, value))
        return;
    Relayout();
    update();
}

void TmurRondavikYear::SetMonthColWidth(int value)
{
    if (!Assign(monthColWidth_, value))
        return;
    Relayout();
    update();
}

// --- Layout and painting --------------------------------------------------------------------

YearMetrics TmurRondavikYear::MetricsFor(QSize size) const
{
    YearMetrics m;
    m.width = size.width();
    m.height = size.height();
    m.useFreeSpace = useFreeSpace_;
    m.headRowHeight = headRowHeight_;
    m.monthColWidth = monthColWidth_;
    return m;
}

void TmurRondavikYear::Relayout()
{
    layout_ = YearLayout(MetricsFor(size()));
}

void TmurRondavikYear::Paint(QPainter& painter, QSize size)
{
    // Laid out for the size asked rather than the widget's, so the print renderer can draw at its
    // own size. The stored layout then keeps that size until the next Relayout.
    layout_ = YearLayout(MetricsFor(size));
    // The day font follows the control's own font on every paint.
    look_.fonts.day = Font();
    const YearPaintInput input{look_, cells_, days_, year_, layout_, gridPen_, palette(), Today()};
    if (!doubleBuffer_) {
        YearViewPainter(input, tools_).Paint(painter);
        return;
    }
    const QPaintDevice* device = painter.device();
    // Without a device the ratio is 1. At ratio 2, a 615 by 300 planner gets a 1230 by 600 image.
    const qreal ratio = device != nullptr ? device->devicePixelRatioF() : 1.0;
    const QSize pixels = (QSizeF(size) * ratio).toSize();
    // Reallocated only when the pixel size changes; otherwise the image is reused and cleared to
    // white.
    if (buffer_.size() != pixels)
        buffer_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    buffer_.setDevicePixelRatio(ratio);
    buffer_.fill(Qt::white);
    {
        QPainter onBuffer(&buffer_);
        YearViewPainter(input, tools_).Paint(onBuffer);
    }
    painter.drawImage(0, 0, buffer_);
}

void TmurRondavikYear::paintEvent(QPaintEvent*)
{
    Guarded([this] {
        QPainter painter(this);
        Paint(painter, size());
    });
}

// --- Mouse ----------------------------------------------------------------------------------

void TmurRondavikYear::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    Guarded([this, event] {
        if (event->button() == Qt::LeftButton) {
            const QPoint at = event->position().toPoint();
            // A press outside the control keeps the old selection.
            if (!rect().contains(at))
                return;
            // Relayout first, since the stored layout may still hold a size left by a call to
            // Paint.
            Relayout();
            selStart_ = CellAt(at.x(), at.y());
            selEnd_ = selStart_;
            update();
        } else if (event->button() == Qt::RightButton) {
            // The right button does not move the selection; it reports the last left press.
            Q_EMIT OnMouseRightClick(selStart_.col, selEnd_.col, selStart_.row, selEnd_.row,
                                     createdAt_, createdAt_);
        }
    });
}

void TmurRondavikYear::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click is a press as well.
    mousePressEvent(event);
    // Only a left double click reports a date.
    if (event->button() != Qt::LeftButton)
        return;
    Guarded([this, event] {
        const QPoint at = event->position().toPoint();
        if (!rect().contains(at))
            return;
        Relayout();
        const YearCell cell = CellAt(at.x(), at.y());
        // The row is the month and the cell text is the day, so an empty cell gives 0 and emits no
        // signal.
        const int day = cells_.DayAt(cell.col, cell.row);
        if (day > 0)
            Q_EMIT OnDblClick(EncodeDate(year_, cell.row, day));
    });
}

}  // namespace rv
