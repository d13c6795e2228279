#include "views/month_grid.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "calendar/date_arithmetic.h"
#include "views/guarded.h"
#include "views/property_setter.h"

namespace rv {

namespace {

// One notch of a mouse wheel, in eighths of a degree.
constexpr int kWheelNotch = 120;

}  // namespace

TmurRondavik::TmurRondavik(QWidget* parent, const NotesSource& notes)
    : CalendarView(parent), notes_(&notes)
{
    setFocusPolicy(Qt::StrongFocus);
    look_.fonts = PlatformFonts();
    shownDate_ = Today();
    RebuildMonth();
    ReloadGlyphs();
    // The lists come into being after the first rebuild, which therefore leaves them empty.
    moonDaysExist_ = true;
    noteDaysExist_ = true;
    Relayout();
}

TmurRondavik::~TmurRondavik() = default;

// --- Crew, style, colours, fonts ------------------------------------------------------------

// Every write rebuilds the month and tells OnChangeSkift, also a write of the crew it holds.
void TmurRondavik::SetSkift(TrvSkift value)
{
    look_.crew = value;
    RebuildMonth();
    Q_EMIT OnChangeSkift(value);
}

void TmurRondavik::SetSchedule(std::shared_ptr<const Schedule> value)
{
    look_.schedule = value ? std::move(value) : PlainSchedule();
    update();
}

void TmurRondavik::SetStil(TStil value)
{
    if (!Assign(look_.markStyle, value))
        return;
    RebuildMonth();
}

// Repaints on every write.
void TmurRondavik::SetAlwaysTextStilText(bool value)
{
    look_.alwaysShiftText = value;
    update();
}

// The shift colours, the proportional switch and the fonts act on every write, also of the value
// they hold: the colours and the holiday font rebuild the month, the control's own font repaints,
// the proportional switch rebuilds the background.
bool TmurRondavik::ActsOnEveryWrite(LookPart part) const
{
    return part != LookPart::Background;
}

void TmurRondavik::LookChanged(LookPart part)
{
    switch (part) {
    case LookPart::ShiftColors:
    case LookPart::HolidayFont: RebuildMonth(); break;
    case LookPart::DayFont: update(); break;
    case LookPart::Background:
    case LookPart::BackgroundProportional:
        RebuildBackground();
        update();
        break;
    case LookPart::All:
        RebuildBackground();
        RebuildMonth();
        break;
    }
}

// The grid's own fonts copy the given font and rebuild the month on every write.
void TmurRondavik::SetStilTekstFont(const GridFont& value)
{
    look_.fonts.shiftText = value;
    RebuildMonth();
}

void TmurRondavik::SetHeaderFont(const GridFont& value)
{
    look_.fonts.heading = value;
    RebuildMonth();
}

// --- Shown date -----------------------------------------------------------------------------

int TmurRondavik::Day() const
{
    return DecodeDate(shownDate_).day;
}

int TmurRondavik::Month() const
{
    return DecodeDate(shownDate_).month;
}

int TmurRondavik::Year() const
{
    return DecodeDate(shownDate_).year;
}

void TmurRondavik::SetShownDateElement(int year, int month, int day)
{
    shownDate_ = EncodeDate(year, month, day);  // throws before anything changes
    useCurrentDate_ = false;
    RebuildMonth();
    Q_EMIT OnChange();
}

void TmurRondavik::SetDay(int value)
{
    if (value < 1 || value > CurrentMonthLength() || value == Day())
        return;
    SetShownDateElement(Year(), Month(), value);
}

void TmurRondavik::SetMonth(int value)
{
    if (value < 1 || value > 12 || value == Month())
        return;
    SetShownDateElement(Year(), value, Day());
}

void TmurRondavik::SetYear(int value)
{
    if (value < 1 || value == Year())
        return;
    SetShownDateElement(value, Month(), Day());
}

void TmurRondavik::SetShownDate(TDateTime value)
{
    if (!IsDateInRange(value))
        throw DateEncodeError();
    shownDate_ = value;
    RebuildMonth();
    Q_EMIT OnChange();
}

void TmurRondavik::SetStartOfWeek(TDayOfWeek value)
{
    if (value < 0 || value > 6 || !Assign(look_.startOfWeek, value))
        return;
    RebuildMonth();
}

void TmurRondavik::SetUseCurrentDate(bool value)
{
    if (!Assign(useCurrentDate_, value))
        return;
    if (value) {
        shownDate_ = Today();
        RebuildMonth();
    }
}

// Stored on every write; nothing drawn depends on it.
void TmurRondavik::SetReadOnly(bool value)
{
    readOnly_ = value;
}

// --- Layout ---------------------------------------------------------------------------------

void TmurRondavik::SetWeeknumbers(bool value)
{
    if (!Assign(look_.weekNumbers, value))
        return;
    RebuildMonth();
    Relayout();
}

void TmurRondavik::SetHeightHeader(int value)
{
    value = std::clamp(value, 0, 255);
    if (!Assign(heightHeader_, value))
        return;
    Relayout();
}

// Stored on every write, and laid out again only while the week numbers are shown.
void TmurRondavik::SetWidthWeekColumn(int value)
{
    widthWeekColumn_ = std::clamp(value, 0, 255);
    if (look_.weekNumbers)
        Relayout();
}

void TmurRondavik::SetGridLineWidth(int value)
{
    value = std::max(value, 0);
    if (!Assign(gridLineWidth_, value))
        return;
    Relayout();
}

// Stored on every write; nothing drawn depends on it.
void TmurRondavik::SetMouseWheelAction(TWheelAction value)
{
    wheelAction_ = value;
}

GridMetrics TmurRondavik::MetricsFor(QSize size) const
{
    GridMetrics m;
    m.width = size.width();
    m.height = size.height();
    m.weekNumbers = look_.weekNumbers;
    m.gridLineWidth = gridLineWidth_;
    m.heightHeader = heightHeader_;
    m.widthWeekColumn = widthWeekColumn_;
    return m;
}

void TmurRondavik::Relayout()
{
    layout_ = MonthGridLayout(MetricsFor(size()));
    RebuildBackground();
    update();
}

void TmurRondavik::EnsureLayout(QSize size)
{
    const GridMetrics metrics = MetricsFor(size);
    if (metrics == layout_.Metrics() && tools_.background.Size() == size)
        return;
    layout_ = MonthGridLayout(metrics);
    RebuildBackground();
}

const MonthGridLayout& TmurRondavik::Layout()
{
    EnsureLayout(size());
    return layout_;
}

void TmurRondavik::RebuildBackground()
{
    const GridMetrics& m = layout_.Metrics();
    BackgroundPlacement place;
    place.size = QSize(m.width, m.height);
    place.headerHeight = heightHeader_;
    place.weekNumbers = look_.weekNumbers;
    place.weekColumnWidth = widthWeekColumn_;
    tools_.background.Rebuild(look_.background, background_, place);
}

// --- Month operations -----------------------------------------------------------------------

int TmurRondavik::MonthLength(int year, int month) const
{
    if (month == 2)
        return IsLeap(year) ? 29 : 28;
    return DaysInMonth(year, month);
}

int TmurRondavik::CurrentMonthLength() const
{
    const CivilDate d = DecodeDate(shownDate_);
    return MonthLength(d.year, d.month);
}

bool TmurRondavik::IsLeap(int year) const
{
    return IsLeapYear(year);
}

void TmurRondavik::RebuildMonth()
{
    updating_ = true;
    struct ClearUpdating {
        bool& flag;
        ~ClearUpdating() { flag = false; }
    } clear{updating_};

    const CivilDate shown = DecodeDate(shownDate_);
    month_.year = shown.year;
    month_.month = shown.month;
    month_.monthLength = MonthLength(shown.year, shown.month);
    month_.monthOffset = MonthOffsetOf(WeekdayOf(EncodeDate(shown.year, shown.month, 1)),
                                       WeekdayFromSundayZero(look_.startOfWeek), look_.weekNumbers);
    const GridCell cell = CellOfDay(shown.day, month_.monthOffset, look_.weekNumbers);
    if (SelectCell(cell.col, cell.row))
        currentCell_ = cell;
    update();
    if (look_.showMoon)
        RefillMoonDays();
    if (noteDaysExist_) {
        // Emptied first: when the notes cannot be read, the last month's notes must not stay
        // on the same day numbers of this one.
        month_.noteDays.clear();
        month_.noteDays = notes_->NotesOfMonth(shown.month, shown.year);
    }
}

QString TmurRondavik::CellTextAt(int col, int row) const
{
    return MonthGridCellText(look_, month_, col, row);
}

void TmurRondavik::StepMonth(int delta)
{
    const TDateTime next = StepMonthDate(shownDate_, delta);
    SetShownDate(next);
    const CivilDate c = DecodeDate(next);
    Q_EMIT OnChangeMonth(static_cast<quint16>(c.month), static_cast<quint16>(c.year));
}

void TmurRondavik::NextCrew()
{
    SetSkift(static_cast<TrvSkift>((look_.crew + 1) % kCrewCount));
}

void TmurRondavik::PreviousCrew()
{
    SetSkift(static_cast<TrvSkift>((look_.crew + kCrewCount - 1) % kCrewCount));
}

bool TmurRondavik::SelectCell(int col, int row) const
{
    const bool fixed = row == 0 || (look_.weekNumbers && col == 0);
    return (updating_ || !readOnly_) && !fixed && !CellTextAt(col, row).isEmpty();
}

void TmurRondavik::Click()
{
    Q_EMIT OnClick();
    bool isNumber = false;
    const int day = CellTextAt(currentCell_.col, currentCell_.row).toInt(&isNumber);
    if (isNumber)
        SetDay(day);
}

// --- Painting -------------------------------------------------------------------------------

void TmurRondavik::Paint(QPainter& painter, QSize size)
{
    EnsureLayout(size);
    look_.fonts.day = Font();
    MonthGridCellPainter(look_, month_, layout_, tools_, Today()).PaintGrid(painter);
}

void TmurRondavik::paintEvent(QPaintEvent*)
{
    Guarded([this] {
        const QSize area = size();
        QPainter widget(this);
        if (doubleBuffered_) {
            const qreal ratio = devicePixelRatioF();
            const QSize pixels = (QSizeF(area) * ratio).toSize();
            if (frame_.size() != pixels)
                frame_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
            frame_.setDevicePixelRatio(ratio);
            {
                QPainter buffer(&frame_);
                Paint(buffer, area);
            }
            widget.drawImage(0, 0, frame_);
        } else {
            Paint(widget, area);
        }
        if (hasFocus()) {
            const PixelRect r = layout_.CellRect(currentCell_.col, currentCell_.row);
            QStyleOptionFocusRect option;
            option.initFrom(this);
            option.rect = r.ToQRect();
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &widget, this);
        }
    });
}

// --- Input ----------------------------------------------------------------------------------

void TmurRondavik::resizeEvent(QResizeEvent*)
{
    Guarded([this] { Relayout(); });
}

void TmurRondavik::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        rightButtonDown_ = true;
        event->accept();
        return;
    }
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    event->accept();
    Guarded([this, event] {
        EnsureLayout(size());
        const QPoint at = event->position().toPoint();
        int col = 0;
        int row = 0;
        if (layout_.CellAt(at.x(), at.y(), col, row) && SelectCell(col, row)) {
            currentCell_ = {col, row};
            update();
        }
        Click();
    });
}

void TmurRondavik::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::RightButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    rightButtonDown_ = false;
    if (!menuPending_)
        return;
    // The menu that the press asked for opens now, on the release, unless the wheel was
    // turned while the button was held.
    menuPending_ = false;
    if (wheelRightHeld_) {
        wheelRightHeld_ = false;
        return;
    }
    QContextMenuEvent menu(QContextMenuEvent::Mouse, menuPos_, menuGlobalPos_, event->modifiers());
    QCoreApplication::sendEvent(this, &menu);
}

bool TmurRondavik::event(QEvent* event)
{
    if (event->type() == QEvent::ContextMenu) {
        auto* menu = static_cast<QContextMenuEvent*>(event);
        // Where the platform asks for the menu on the press, the request waits for the release,
        // so that a wheel gesture with the right button held can still cancel it.
        if (menu->reason() == QContextMenuEvent::Mouse && rightButtonDown_) {
            menuPending_ = true;
            menuPos_ = menu->pos();
            menuGlobalPos_ = menu->globalPos();
            event->accept();
            return true;
        }
        // One request is swallowed after a wheel gesture with the right button held.
        if (wheelRightHeld_) {
            wheelRightHeld_ = false;
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

void TmurRondavik::WheelStep(bool down, bool rightHeld)
{
    const bool changeCrew = (wheelAction_ == waChangeSkift) != rightHeld;
    if (changeCrew) {
        if (down)
            NextCrew();
        else
            PreviousCrew();
    } else if (down) {
        NextMonth();
    } else {
        PreviousMonth();
    }
    wheelRightHeld_ = rightHeld;
}

void TmurRondavik::wheelEvent(QWheelEvent* event)
{
    // The grid never scrolls: every wheel step counts as handled.
    event->accept();
    const QPointF at = event->position();
    if (at.x() < 0 || at.y() < 0 || at.x() > width() || at.y() > height())
        return;
    const bool rightHeld = (event->buttons() & Qt::RightButton) != 0;
    Guarded([this, event, rightHeld] {
        // Fine-grained wheels send fractions of a notch; a step is taken per whole notch.
        wheelDelta_ += event->angleDelta().y();
        while (std::abs(wheelDelta_) >= kWheelNotch) {
            const bool down = wheelDelta_ < 0;
            wheelDelta_ += down ? kWheelNotch : -kWheelNotch;
            WheelStep(down, rightHeld);
        }
    });
}

void TmurRondavik::keyPressEvent(QKeyEvent* event)
{
    int dc = 0;
    int dr = 0;
    switch (event->key()) {
    case Qt::Key_Left: dc = -1; break;
    case Qt::Key_Right: dc = 1; break;
    case Qt::Key_Up: dr = -1; break;
    case Qt::Key_Down: dr = 1; break;
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
    Guarded([this, dc, dr] {
        EnsureLayout(size());
        const GridCell target{currentCell_.col + dc, currentCell_.row + dr};
        if (target.col < 0 || target.col >= layout_.ColumnCount() || target.row < 0 ||
            target.row >= layout_.RowCount() || !SelectCell(target.col, target.row))
            return;
        currentCell_ = target;
        update();
        Click();
    });
}

void TmurRondavik::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    Q_EMIT OnMouseLeave();
}

void TmurRondavik::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange)
        update();
    QWidget::changeEvent(event);
}

}  // namespace rv
