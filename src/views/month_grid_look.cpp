// The month grid's look setters: glyphs and their sizes, blending, and the background.

#include <algorithm>

#include "calendar/moon_phases.h"
#include "views/month_grid.h"
#include "views/property_setter.h"

namespace rv {

// --- Glyphs and blending --------------------------------------------------------------------

// The twelve-hour, today and notes switches repaint on every write.
void TmurRondavik::SetMarkere12Timers(bool value)
{
    look_.twelveHour = value;
    update();
}

void TmurRondavik::SetShowToday(bool value)
{
    look_.showToday = value;
    update();
}

void TmurRondavik::SetShowFlags(bool value)
{
    if (!Assign(look_.showFlags, value))
        return;
    update();
}

void TmurRondavik::SetShowMoon(bool value)
{
    if (!Assign(look_.showMoon, value))
        return;
    RefillMoonDays();
    update();
}

// Repaints on every write, as the twelve-hour and today switches do.
void TmurRondavik::SetShowMerknader(bool value)
{
    look_.showNotes = value;
    update();
}

void TmurRondavik::SetMoonGlyphSize(int value)
{
    if (!Assign(look_.moonGlyphSize, value))
        return;
    update();
}

void TmurRondavik::SetTodayGlyphSize(int value)
{
    if (!Assign(look_.todayGlyphSize, value))
        return;
    ReloadGlyphs();
    update();
}

void TmurRondavik::SetTwelvTimersGlyphSize(int value)
{
    if (!Assign(look_.twelveHourGlyphSize, value))
        return;
    ReloadGlyphs();
    update();
}

void TmurRondavik::SetMerknadGlyphSize(int value)
{
    if (!Assign(look_.notesGlyphSize, value))
        return;
    update();
}

void TmurRondavik::SetFlaggGlyphSize(int value)
{
    if (!Assign(look_.flagGlyphSize, value))
        return;
    update();
}

void TmurRondavik::SetMarkeringAlphaBlend(bool value)
{
    if (!Assign(look_.markBlend, value))
        return;
    update();
}

void TmurRondavik::SetMarkeringAlphaBlendValue(int value)
{
    value = std::clamp(value, 0, 255);
    if (!Assign(look_.markAlpha, value))
        return;
    update();
}

// Internal switches of the print renderer: they act on every write.
void TmurRondavik::SetVectorGlyphs(bool value)
{
    look_.vectorGlyphs = value;
    ReloadGlyphs();
    update();
}

void TmurRondavik::SetShortDayNamesOnly(bool value)
{
    look_.shortDayNamesOnly = value;
    update();
}

void TmurRondavik::ReloadGlyphs()
{
    GlyphCache& cache = tools_.cellGlyphs;
    if (look_.vectorGlyphs) {
        tools_.twelveHourGlyph = cache.Get(GlyphKind::kTwelveHour, true);
        tools_.twelveHourGlyph.SetSize(QSize(look_.twelveHourGlyphSize, look_.twelveHourGlyphSize));
        tools_.todayGlyph = cache.Get(GlyphKind::kToday, true);
        tools_.todayGlyph.SetSize(QSize(look_.todayGlyphSize, look_.todayGlyphSize));
        return;
    }
    // A raster glyph whose switch is off keeps the picture it had.
    if (look_.twelveHour)
        tools_.twelveHourGlyph = cache.Get(GlyphKind::kTwelveHour, false);
    if (look_.showToday)
        tools_.todayGlyph = cache.Get(GlyphKind::kToday, false);
}

void TmurRondavik::RefillMoonDays()
{
    if (!moonDaysExist_)
        return;
    month_.moonDays = ParseMoonDays(MoonPhasesOfMonth(month_.month, month_.year));
}

// --- Background -----------------------------------------------------------------------------

// Rebuilds the background on every write.
void TmurRondavik::SetBackgroundTransparent(bool value)
{
    background_.pictureTransparent = value;
    RebuildBackground();
    update();
}

// The logo rebuilds the background on every write.
void TmurRondavik::SetBackgroundLogo(const QImage& value)
{
    background_.logo = value;
    RebuildBackground();
    update();
}

void TmurRondavik::SetBackgroundLogoAlignment(TmurBackgroundAlignment value)
{
    if (!Assign(background_.logoAlignment, value))
        return;
    RebuildBackground();
    update();
}

void TmurRondavik::SetBackgroundLogoLayout(TmurBackgroundLayout value)
{
    if (!Assign(background_.logoLayout, value))
        return;
    RebuildBackground();
    update();
}

void TmurRondavik::SetBackgroundLogoTransparent(bool value)
{
    if (!Assign(background_.logoTransparent, value))
        return;
    RebuildBackground();
    update();
}

// Stored on every write; switching it off drops the off-screen image.
void TmurRondavik::SetDoublebuffered(bool value)
{
    doubleBuffered_ = value;
    if (!value)
        frame_ = QImage();
}

}  // namespace rv
