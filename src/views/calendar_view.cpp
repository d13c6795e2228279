/*
 * Setters for a calendar widget's look. Each setter writes one field of the look data and calls
 * LookChanged with the part it touched. Write notifies when Assign returns true, or when
 * ActsOnEveryWrite says the part must react to every write. Pictures compare by cache key. The day
 * font lives in the widget's own font and palette, not in the look data, so Look copies it out and
 * SetLook and SetFont write it back.
 */
#include "views/calendar_view.h"

#include "views/property_setter.h"

namespace rv {

CalendarView::CalendarView(QWidget* parent) : QWidget(parent)
{
    // Every paint covers the whole control, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

ViewFonts CalendarView::PlatformFonts() const
{
    // The current day font fills all four slots.
    const GridFont platform = Font();
    return {platform, platform, platform, platform};
}

template <typename T>
void CalendarView::Write(LookPart part, T& field, const T& value)
{
    // Because of the short-circuit, ActsOnEveryWrite is asked only when Assign returns false.
    if (Assign(field, value) || ActsOnEveryWrite(part))
        LookChanged(part);
}

// A picture compares by identity rather than by its pixels.
void CalendarView::WritePicture(QImage& field, const QImage& value)
{
    // Copies that share one image have the same key, so setting the same picture again does not
    // notify; an identical image loaded separately does.
    if (value.cacheKey() == field.cacheKey())
        return;
    field = value;
    LookChanged(LookPart::Background);
}

ViewLook CalendarView::Look() const
{
    ViewLook look = LookData();
    // The stored day font may be stale; the widget's own font replaces it.
    look.fonts.day = Font();
    return look;
}

void CalendarView::SetLook(const ViewLook& look)
{
    // The day font is applied before the whole look is copied, and All is signalled even when
    // nothing differs.
    ApplyDayFont(look.fonts.day);
    LookData() = look;
    LookChanged(LookPart::All);
}

void CalendarView::SetColorFormiddag(ColorValue value)
{
    Write(LookPart::ShiftColors, LookData().shiftColors.morning, value);
}

void CalendarView::SetColorEttermiddag(ColorValue value)
{
    Write(LookPart::ShiftColors, LookData().shiftColors.afternoon, value);
}

void CalendarView::SetColorNatt(ColorValue value)
{
    Write(LookPart::ShiftColors, LookData().shiftColors.night, value);
}

void CalendarView::SetColorFri(ColorValue value)
{
    Write(LookPart::ShiftColors, LookData().shiftColors.dayOff, value);
}

// The whole set is compared at once and gives at most one notification.
void CalendarView::SetShiftColors(const ShiftColors& value)
{
    Write(LookPart::ShiftColors, LookData().shiftColors, value);
}

GridFont CalendarView::Font() const
{
    return {font(), palette().color(QPalette::WindowText)};
}

// The control's own font and palette hold the day font.
void CalendarView::ApplyDayFont(const GridFont& value)
{
    setFont(value.font);
    QPalette colors = palette();
    colors.setColor(QPalette::WindowText, value.color);
    setPalette(colors);
}

// Compared with what the control's font and palette give back.
void CalendarView::SetFont(const GridFont& value)
{
    // Compared with Font(), so a font set through setFont directly also counts as current.
    if (value == Font() && !ActsOnEveryWrite(LookPart::DayFont))
        return;
    ApplyDayFont(value);
    LookChanged(LookPart::DayFont);
}

void CalendarView::SetHelligdagFont(const GridFont& value)
{
    Write(LookPart::HolidayFont, LookData().fonts.holiday, value);
}

void CalendarView::SetBackground(const QImage& value)
{
    WritePicture(LookData().background.picture, value);
}

void CalendarView::SetBackgroundTile(const QImage& value)
{
    WritePicture(LookData().background.tile, value);
}

void CalendarView::SetBackgroundAlignment(TmurBackgroundAlignment value)
{
    Write(LookPart::Background, LookData().background.alignment, value);
}

void CalendarView::SetBackgroundLayout(TmurBackgroundLayout value)
{
    Write(LookPart::Background, LookData().background.layout, value);
}

void CalendarView::SetBackgroundStretch(bool value)
{
    Write(LookPart::Background, LookData().background.stretch, value);
}

void CalendarView::SetBackgroundProportional(bool value)
{
    // Proportional scaling has its own part, apart from the other background fields.
    Write(LookPart::BackgroundProportional, LookData().background.proportional, value);
}

void CalendarView::SetColor(ColorValue value)
{
    Write(LookPart::Background, LookData().background.color, value);
}

}  // namespace rv
