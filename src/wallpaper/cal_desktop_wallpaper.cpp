/*
 * Draws a month calendar over a desktop picture into one screen-sized RGB32 image, result_, which
 * every drawing step writes into. Render first reads the settings and starts reading the picture.
 * It then computes the cells and rehearses the whole calendar on a one-pixel picture. Next it
 * stretches the rows that have been decoded, and Compose paints the background and draws the
 * calendar on top. DrawCalendar draws the grid, the title band, the optional legend and list, and
 * then the cells in that order. BlendColor and DrawMark change result_'s pixels in place.
 * SaveResult and InstallAsDesktopWallpaper use whatever Result holds at the time they are called.
 */
#include "wallpaper/cal_desktop_wallpaper.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include <QPainter>
#include <QPainterPath>

#include "calendar/calendar_texts.h"
#include "calendar/date_arithmetic.h"
#include "calendar/moon_phases.h"
#include "calendar/special_days.h"
#include "calendar/tdatetime.h"
#include "platform/desktop_wallpaper.h"
#include "platform/screen_size.h"
#include "shiftplan/rotation.h"
#include "storage/color_value_qt.h"
#include "storage/data_folder.h"
#include "storage/desktop_dpi.h"
#include "storage/ini_file.h"
#include "storage/picture_loader_qt.h"
#include "storage/settings.h"
#include "storage/utf8_qt.h"
#include "views/angled_text.h"
#include "views/change_marks.h"
#include "views/mark_shape.h"
#include "views/shift_color_settings.h"
#include "wallpaper/constant_blend.h"
#include "wallpaper/lanczos.h"
#include "wallpaper/large_buffer.h"
#include "wallpaper/picture_file.h"
#include "wallpaper/picture_read.h"
#include "wallpaper/row_feed.h"
#include "wallpaper/special_day_list.h"
#include "wallpaper/wallpaper_canvas.h"

namespace rv {

namespace {

constexpr ColorValue kDesktopColor = kSystemColorBase + 1;
constexpr int kYearPoints = 48;
constexpr int kLegendPoints = 10;
constexpr int kYearOutlineWidth = 3;
// Between the year's baseline and the band's top edge: the outline and a clear pixel or two.
constexpr int kYearGap = 2 + kYearOutlineWidth;
constexpr int kWeekNumberAngle = 45;

// The part of a rectangle inside the picture.
PixelRect ClipTo(const PixelRect& r, const QImage& picture)
{
    // The rectangle is clamped only. One lying wholly outside the picture gives a non-positive
    // width or height, which the callers check before they draw.
    return {std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, picture.width()),
            std::min(r.bottom, picture.height())};
}

}  // namespace

TCalDesktopWallpaper::TCalDesktopWallpaper() : TCalDesktopWallpaper(PrimaryScreenSize())
{}

// The work area starts as the whole screen.
TCalDesktopWallpaper::TCalDesktopWallpaper(QSize screenSize)
    : settings_(*this), workArea_{0, 0, screenSize.width(), screenSize.height()},
      screenSize_(screenSize)
{}

// Returns how many pixels the stroked year needs above the title band.
int TCalDesktopWallpaper::YearRoom() const
{
    QFont font = settings_.HeaderFont().font;
    font.setPixelSize(PointsToPixels(kYearPoints));
    // Measured on a picture, as the year is drawn.
    const QImage probe(1, 1, QImage::Format_RGB32);
    const QRect digits =
        QFontMetrics(font, &probe).tightBoundingRect(QString::number(settings_.Year()));
    // Above the baseline: the digits, half the outline, and the gap to the band.
    return -digits.top() + kYearOutlineWidth + kYearGap;
}

int TCalDesktopWallpaper::ListRoom() const
{
    if (!settings_.ShowList())
        return 0;
    std::size_t entries = 0;
    // If the month cannot be encoded, the entry count stays 0, and the room is that of an empty
    // list.
    try {
        entries = GatherSpecialDays(settings_.Year(), settings_.Month()).size();
    } catch (const DateEncodeError&) {
    }
    // The list starts 3 pixels below the legend, or below the grid's last week without one.
    return 3 + ListBottom(0, static_cast<int>(entries));
}

const QImage& TCalDesktopWallpaper::Result() const noexcept
{
    // Before any Render, this gives a black picture of the screen's size; an empty screen size
    // gives a null picture.
    if (result_.isNull() && !screenSize_.isEmpty()) {
        result_ = QImage(screenSize_, QImage::Format_RGB32);
        result_.fill(Qt::black);
    }
    return result_;
}

TCalDesktopWallpaper::~TCalDesktopWallpaper() = default;

void TCalDesktopWallpaper::FillMoonList(int month, int year)
{
    moonList_ = ParseMoonDays(MoonPhasesOfMonth(month, year));
}

void TCalDesktopWallpaper::Render()
{
    // The scope is held for the whole render, so every settings read below falls inside it.
    const SettingsReadScope scope;
    month_ = settings_.Month();
    year_ = settings_.Year();
    // The picture is read on a second thread while this one rehearses the drawing and then
    // stretches the rows decoded so far. A stretched picture is only read as large as the
    // stretch needs.
    const QSize cover = picturePlacement_ == kPlacementStretch ? screenSize_ : QSize();
    PictureRead read(pictureFileName_, cover);
    // The cells must be computed before the rehearsal, because DrawCalendar reads cells_ and
    // sixRows_.
    ComputeCells();
    Rehearse();
    // For every placement other than stretch, cover is empty, nothing is stretched here, and
    // PaintBackground uses the whole decoded picture.
    QImage stretched = cover.isEmpty() ? QImage() : StretchWhileDecoding(read.Feed());
    sourcePicture_ = read.Get();
    Compose(std::move(stretched));
}

QImage TCalDesktopWallpaper::StretchWhileDecoding(RowFeed& feed) const
{
    const QImage source = feed.TakePicture();
    // A picture already of the screen's size needs no stretch. The empty result sends
    // PaintBackground back to sourcePicture_.
    if (source.isNull() || source.size() == screenSize_)
        return {};
    QImage target = LargeImage(screenSize_);
    if (target.isNull() ||
        !LanczosResizeInto(source, target, [&feed](int rows) { return feed.Ready(rows); }))
        return {};
    return target;
}

bool TCalDesktopWallpaper::SaveResult(const std::string& path) const noexcept
{
    return WriteBmp24File(Result(), path);
}

void TCalDesktopWallpaper::InstallAsDesktopWallpaper(const std::string& path) const
{
    std::error_code ec;
    // The error_code overload reports failure instead of throwing; on failure the path is passed
    // on as given. Otherwise lexically_normal removes any "." and ".." parts.
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    InstallDesktopWallpaper(ec ? path : absolute.lexically_normal().string());
}

void TCalDesktopWallpaper::ComputeCells()
{
    // The texts and the rectangles share the cell index, so cells_[i] pairs text i with rectangle
    // i.
    const MonthCells texts = ComputeMonthCells(year_, month_);
    const std::array<PixelRect, kCellCount> rects = ComputeCellRects(frame_);
    for (int i = 0; i < kCellCount; ++i) {
        cells_[static_cast<std::size_t>(i)].text = texts.text[static_cast<std::size_t>(i)];
        cells_[static_cast<std::size_t>(i)].rect = rects[static_cast<std::size_t>(i)];
    }
    firstDayOffset_ = texts.firstDayOffset;
    sixRows_ = texts.sixRows;
}

void TCalDesktopWallpaper::PaintBackground(QImage stretched)
{
    if (!stretched.isNull()) {
        // An already stretched picture becomes the screen's picture as it is, and the source
        // picture is no longer needed.
        result_ = std::move(stretched);
        sourcePicture_ = QImage();
        return;
    }
    const int sw = screenSize_.width();
    const int sh = screenSize_.height();
    const bool same = sourcePicture_.size() == screenSize_;
    // Every placement paints every pixel, so the screen's picture needs no fill first.
    if (result_.size() != screenSize_ && !(picturePlacement_ == kPlacementStretch && same))
        result_ = LargeImage(screenSize_);
    if (picturePlacement_ == kPlacementStretch) {
        // The same size is used as it is; any other is stretched into the screen's picture.
        // The picture is not needed after this: let go of it, so that the screen's picture does
        // not share its pixels and get copied when it is first changed.
        const QImage picture = std::exchange(sourcePicture_, QImage());
        if (same)
            result_ = LanczosResize(picture, sw, sh);
        // Either failure throws PictureReadError: a null picture from the same-size resize, or a
        // failed resize into the screen's picture.
        if (result_.isNull() || (!same && !LanczosResizeInto(picture, result_)))
            throw PictureReadError("Cannot stretch the picture " + pictureFileName_ +
                                   ": out of memory");
        return;
    }
    QPainter painter(&result_);
    // The Source mode replaces pixels instead of blending, so anything left in result_ from an
    // earlier render does not show through.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (picturePlacement_ == kPlacementTile) {
        // A null picture would give a step of 0 and a loop that never ends; the minimum of 1 keeps
        // the loop finite.
        const int pw = std::max(sourcePicture_.width(), 1);
        const int ph = std::max(sourcePicture_.height(), 1);
        for (int y = 0; y < sh; y += ph)
            for (int x = 0; x < sw; x += pw)
                painter.drawImage(x, y, sourcePicture_);
        return;
    }
    painter.fillRect(result_.rect(), ToQColor(kDesktopColor));
    // The picture is centred on the desktop colour. Example: screen 1920 wide and picture 1000
    // wide gives x = 960 - 500 = 460. A picture larger than the screen is cut evenly on both
    // sides.
    painter.drawImage(sw / 2 - sourcePicture_.width() / 2, sh / 2 - sourcePicture_.height() / 2,
                      sourcePicture_);
}

void TCalDesktopWallpaper::Compose(QImage stretched)
{
    PaintBackground(std::move(stretched));
    DrawCalendar();
}

// The first drawing in a process costs about twice what the next costs: fonts are matched and
// loaded, glyphs rasterised into Qt's caches, and the drawing code paged in. Drawn once on a
// picture of one pixel while the picture decodes, the calendar is then drawn warm. What the
// rehearsal leaves in the members the real drawing sets again.
void TCalDesktopWallpaper::Rehearse()
{
    // Drawing goes into a one-pixel picture, and the real picture is put back afterwards, also
    // when the drawing throws.
    QImage kept = std::exchange(result_, QImage(1, 1, QImage::Format_RGB32));
    try {
        DrawCalendar();
    } catch (...) {
        result_ = std::move(kept);
        throw;
    }
    result_ = std::move(kept);
}

void TCalDesktopWallpaper::DrawCalendar()
{
    // The resolution is set before any painter opens on the picture, because fonts given in points
    // are scaled by it.
    result_.setDotsPerMeterX(kDesktopDotsPerMetre);
    result_.setDotsPerMeterY(kDesktopDotsPerMetre);

    WallpaperCanvas canvas(result_);
    const PixelRect grid = GridRect(frame_);
    const PixelRect title = TitleRect(frame_);
    const int lastRow = sixRows_ ? 6 : 5;
    // The legend is placed from this line, and so is the list when there is no legend.
    const int referenceLine = ReferenceLine(ComputeCellRects(frame_), sixRows_, frame_.cellMargin);
    auto cell = [&](int column, int row) -> const PixelRect& {
        return cells_[static_cast<std::size_t>(CellIndex(column, row))].rect;
    };

    if (calendarBackground_)
        BlendColor(canvas, grid, calendarBackgroundColor_, calendarBackgroundAlpha_, blending_);

    canvas.penColor = ToQColor(frameColor_);
    canvas.penWidth = 2;
    canvas.brushStyle = Qt::NoBrush;
    canvas.FrameRect(grid);

    canvas.penColor = ToQColor(gridLineColor_);
    canvas.penWidth = frame_.gridLineWidth;
    // Seven vertical lines run right of columns 0 to 6 and separate the eight columns, from the
    // top row down to the last week.
    for (int i = 0; i <= 6; ++i) {
        const int x = cell(i, 0).right + 1;
        canvas.Line(x, cell(i, 0).top, x, cell(i, lastRow).bottom);
    }
    // Horizontal lines run under each row except the last, whose bottom edge is the frame.
    for (int r = 0; r < lastRow; ++r) {
        const int y = cell(0, r).bottom + 1;
        canvas.Line(cell(0, r).left, y, cell(7, r).right, y);
    }

    DrawTitle(canvas, title);

    // The boxes are reset, so a hidden legend or list leaves an empty box rather than the one from
    // the last drawing.
    legendBox_ = {};
    listBox_ = {};
    if (settings_.ShowLegend())
        DrawLegend(canvas, LegendRect(grid, referenceLine), ChangeKindsOfMonth());
    if (settings_.ShowList())
        DrawList(canvas,
                 ListRect(grid, settings_.ShowLegend() ? legendBox_.bottom : referenceLine));

    // The cells come last, so their marks and numbers lie over the grid lines and the background
    // blends.
    for (int column = 0; column < kGridColumns; ++column)
        for (int row = 0; row <= lastRow; ++row)
            DrawCell(canvas, column, row);
}

void TCalDesktopWallpaper::BlendColor(WallpaperCanvas& canvas, const PixelRect& area,
                                      ColorValue color, int alpha, bool blend)
{
    const QColor c = ToQColor(color);
    const PixelRect r = ClipTo(area, result_);
    if (!c.isValid() || r.Width() <= 0 || r.Height() <= 0)
        return;
    if (!blend) {
        canvas.FillRect(r, c);
        return;
    }
    // Blended where it lies: the painter draws straight into the picture's memory and keeps
    // nothing back, so the pixels may be changed between its operations.
    const qsizetype stride = result_.bytesPerLine();
    // This QImage borrows result_'s memory, starting at the clipped rectangle's top-left pixel, at
    // 4 bytes per pixel and with result_'s own line stride. The blend therefore changes result_
    // directly, and the clipping keeps it inside the picture.
    QImage pixels(result_.bits() + r.top * stride + qsizetype{r.left} * 4, r.Width(), r.Height(),
                  stride, QImage::Format_RGB32);
    BlendConstantColor(pixels, c.rgb(), alpha);
}

void TCalDesktopWallpaper::DrawTitle(WallpaperCanvas& canvas, const PixelRect& t)
{
    const CanvasStateGuard saved(canvas);
    BlendColor(canvas, t, kInfoBackgroundColor, settings_.MarkAlpha(), true);
    canvas.penColor = Qt::black;
    canvas.penWidth = 2;
    canvas.FrameRect(t);

    canvas.font = settings_.HeaderFont();
    // The month and crew texts are sized from the band's height less 10 and never get a pixel size
    // below 1.
    canvas.font.font.setPixelSize(std::max(1, PointsToPixels(t.Height() - 10)));
    const QString monthName =
        month_ >= 1 && month_ <= 12
            ? FromUtf8(UpperFirstAscii(MonthNames[static_cast<std::size_t>(month_ - 1)]))
            : QString();
    const int y = t.top + t.Height() / 2 - canvas.TextHeight() / 2;
    canvas.TextOut(t.left + 10, y, monthName);
    const QString crew = FromUtf8(CrewName(settings_.Crew()));
    // The crew name is right-aligned, 8 pixels inside the band's right edge.
    canvas.TextOut(t.right - canvas.TextWidth(crew) - 8, y, crew);

    // The year stands over the band, clear of its frame, its digits stroked and not filled.
    canvas.font.font.setPixelSize(PointsToPixels(kYearPoints));
    const QString year = QString::number(year_);
    const int yearX = t.left + t.Width() / 2 - canvas.TextWidth(year) / 2;
    QPainterPath outline;
    // The path's baseline lies kYearGap above the band, so the digits stand wholly over it;
    // YearRoom reports the height they take.
    outline.addText(yearX, t.top - kYearGap, canvas.font.font, year);
    QPainter& p = canvas.Painter();
    p.save();
    // Antialiasing is switched on for the outline only; save and restore keep it away from the
    // rest of the drawing.
    p.setRenderHint(QPainter::Antialiasing, true);
    p.strokePath(outline,
                 QPen(Qt::black, kYearOutlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.restore();
}

void TCalDesktopWallpaper::DrawLegend(WallpaperCanvas& canvas, PixelRect legend,
                                      const std::array<bool, kChangeKindCount>& changes)
{
    const CanvasStateGuard saved(canvas);
    // The kinds of change of the month take lines of their own under the shift colours.
    const QFont changeFont = FontOfPoints(QStringLiteral("Tahoma"), kLegendPoints, true);
    const QRect changeArea(legend.left + 10, legend.bottom - 2, legend.Width() - 20, 0);
    const int changeHeight =
        DrawChangeLegend(canvas.Painter(), changeArea, changes, changeFont, Qt::black, false);
    if (changeHeight > 0)
        legend.bottom += changeHeight + 2;
    legendBox_ = legend;
    if (calendarBackground_)
        BlendColor(canvas, legend, legendBackgroundColor_, legendBackgroundAlpha_, blending_);
    canvas.penColor = Qt::black;
    canvas.penWidth = 2;
    canvas.FrameRect(legend);

    // The legend follows the main settings' colours, not the composer's.
    // Its entries run Formiddag, Ettermiddag, Natt, Fri: entry i shows shift kind (i + 1) % 4.
    const std::array<ShiftColorSwitch, 4> stored =
        ReadShiftColorSwitches(SettingsFile::OfKind(DataFileKind::Data));
    std::array<bool, 4> shown{};
    std::array<QColor, 4> colors{};
    for (std::size_t entry = 0; entry < 4; ++entry) {
        // Entry i shows stored switch (i + 1) % 4: entry 0 shows switch 1 and entry 3 shows switch
        // 0.
        const ShiftColorSwitch& s = stored[(entry + 1) % 4];
        shown[entry] = s.on;
        colors[entry] = ToQColor(s.color);
    }

    const QColor textColor = canvas.font.color;
    canvas.font.font = FontOfPoints(QStringLiteral("Tahoma"), kLegendPoints, true);
    canvas.font.color = textColor;
    canvas.penColor = Qt::black;
    canvas.penWidth = 1;
    const std::vector<LegendEntry> entries = LayoutLegend(
        legend, shown, [&](std::string_view label) { return canvas.TextWidth(FromUtf8(label)); });
    for (const LegendEntry& e : entries) {
        const QColor& c = colors[static_cast<std::size_t>(e.kind)];
        // A shift without a valid colour gets an empty swatch with only its outline.
        canvas.brushStyle = c.isValid() ? Qt::SolidPattern : Qt::NoBrush;
        canvas.brushColor = c;
        canvas.Rectangle(e.swatch);
        canvas.TextOut(e.labelX, e.labelY,
                       FromUtf8(kLegendLabels[static_cast<std::size_t>(e.kind)]));
    }
    if (changeHeight > 0)
        DrawChangeLegend(canvas.Painter(), changeArea, changes, changeFont, textColor);
}

void TCalDesktopWallpaper::DrawList(WallpaperCanvas& canvas, PixelRect list)
{
    const CanvasStateGuard saved(canvas);
    // The special days are gathered again on every drawing, the rehearsal included, and they size
    // and fill the list.
    specialDays_ = GatherSpecialDays(year_, month_);

    const int pixelSize = canvas.font.font.pixelSize();
    canvas.font.font.setFamily(QStringLiteral("Tahoma"));
    canvas.font.font.setBold(true);
    if (pixelSize > 0)
        canvas.font.font.setPixelSize(pixelSize);
    const int lineHeight = canvas.TextHeight();
    // The day column is as wide as two digits and a space in the list's font.
    const int dayWidth = canvas.TextWidth(QStringLiteral("00 "));
    const int n = static_cast<int>(specialDays_.size());
    // The list's bottom comes from the entry count, not from the rectangle that was passed in.
    list.bottom = ListBottom(list.top, n);
    listBox_ = list;

    if (calendarBackground_)
        BlendColor(canvas, list, legendBackgroundColor_, legendBackgroundAlpha_, blending_);
    canvas.penColor = Qt::black;
    canvas.penWidth = 2;
    canvas.FrameRect(list);

    static constexpr const char* kIcons[3] = {"PNGGLYPH_FLAGG16", "PNGGLYPH_HELLIGDAG16",
                                              "PNGGLYPH_MERKEDAG"};
    std::array<QImage, 3> icons;
    for (int kind = 0; kind < 3; ++kind)
        icons[static_cast<std::size_t>(kind)] = LoadPngResource(kIcons[kind]);

    const std::vector<ListEntryPlace> places = LayoutList(list, n, lineHeight, dayWidth);
    for (int i = 0; i < n; ++i) {
        const TMerkedagRec& e = specialDays_[static_cast<std::size_t>(i)];
        const ListEntryPlace& p = places[static_cast<std::size_t>(i)];
        canvas.DrawImage(p.iconX, p.iconY,
                         icons[static_cast<std::size_t>(std::clamp(e.kind, 0, 2))]);
        canvas.font.color = e.publicHoliday ? QColor(Qt::red) : QColor(Qt::black);
        canvas.TextOut(p.dayX, p.textY, FromUtf8(e.dayText));
        canvas.font.color = Qt::black;
        canvas.TextOut(p.nameX, p.textY, FromUtf8(e.name));
    }
}

void TCalDesktopWallpaper::SetSchedule(std::shared_ptr<const Schedule> schedule)
{
    schedule_ = std::move(schedule);
}

EffectiveDay TCalDesktopWallpaper::DayOf(int day) const
{
    TDateTime date = 0;
    // A day that cannot be encoded in the month gives a default EffectiveDay.
    if (!TryEncodeDate(year_, month_, day, date))
        return {};
    // The crew setting is clamped into 0..255 before the cast.
    const auto crew = static_cast<TrvSkift>(std::clamp(settings_.Crew(), 0, 255));
    // Without a schedule set, the plain schedule decides the day.
    return (schedule_ ? *schedule_ : *PlainSchedule()).DayOf(crew, date);
}

std::array<bool, kChangeKindCount> TCalDesktopWallpaper::ChangeKindsOfMonth() const
{
    TDateTime first = 0;
    // Without a schedule, or with a month that cannot be encoded, no kind of change is shown.
    if (!schedule_ || !TryEncodeDate(year_, month_, 1, first))
        return {};
    const auto crew = static_cast<TrvSkift>(std::clamp(settings_.Crew(), 0, 255));
    const std::int32_t day = WholeDays(first);
    // The range runs from the month's first day to its last inclusive: February 2024 gives day to
    // day + 28.
    return ChangeKindsShown(*schedule_, crew, day, day + DaysInMonth(year_, month_) - 1);
}

void TCalDesktopWallpaper::DrawMark(WallpaperCanvas& canvas, const PixelRect& cell,
                                    ColorValue color)
{
    const QColor c = ToQColor(color);
    const int style = settings_.Style();
    // An invalid colour or a style outside the mark styles draws nothing.
    if (!c.isValid() || style < 0 || style >= kMarkStyleCount)
        return;
    const MarkShape shape = MarkShapeOf(static_cast<TStil>(style), cell, 0);
    if (shape.figure == MarkFigure::kNone)
        return;
    // Outlines are drawn directly; filled figures on a copy of the cell, blended over it.
    if (!shape.filled || !settings_.MarkBlending()) {
        rv::DrawMark(canvas.Painter(), shape, c, kWallpaperMarkPens);
        return;
    }
    const PixelRect r = ClipTo(cell, result_);
    if (r.Width() <= 0 || r.Height() <= 0)
        return;
    // scratchA_ keeps the cell's pixels as they were, and the mark is drawn on scratchB_, a copy
    // of them. The translation moves the shape's picture coordinates into the copy.
    scratchA_ = result_.copy(r.ToQRect());
    scratchB_ = scratchA_.copy();
    {
        QPainter painter(&scratchB_);
        painter.translate(-r.left, -r.top);
        rv::DrawMark(painter, shape, c, kWallpaperMarkPens);
    }
    // The copy with the mark is blended over the untouched cell at the mark alpha and then put
    // back at the clipped position.
    BlendConstantAlpha(scratchA_, scratchB_, settings_.MarkAlpha());
    canvas.PutImage(r.left, r.top, scratchA_);
}

void TCalDesktopWallpaper::DrawCell(WallpaperCanvas& canvas, int column, int row)
{
    const TMURCell& cell = cells_[static_cast<std::size_t>(CellIndex(column, row))];
    const PixelRect& r = cell.rect;
    const QString text = FromUtf8(cell.text);

    // Day cells are those of column 1 and up and row 1 and up; an empty text means the cell holds
    // no day of this month.
    if (column >= 1 && row >= 1) {
        if (cell.text.empty())
            return;
        const int day = std::stoi(cell.text);
        TDateTime date = 0;
        const bool dated = TryEncodeDate(year_, month_, day, date);
        const EffectiveDay worked = DayOf(day);
        // A day that cannot be encoded, or one with no marked kind, is marked in the button face
        // colour.
        const int kind = dated ? worked.MarkedKind() : -1;
        DrawMark(canvas, r, kind >= 0 ? settings_.ShiftColor(kind) : kButtonFaceColor);
        if (worked.IsAbsence())
            DrawAbsencePattern(canvas.Painter(), r.Shrunk(1).ToQRect(), worked.change->kind);
        if (worked.HasChange()) {
            const int side = ChangeBadgeSide(r.Width(), r.Height());
            DrawChangeBadge(canvas.Painter(), QRect(r.right - 2 - side, r.top + 2, side, side),
                            worked.change->kind);
        }
        if (settings_.ShowMoonIcons()) {
            const std::optional<int> code = MoonCodeOf(moonList_, day);
            // Only the even moon codes 0, 2, 4 and 6 get an icon, placed in the bottom-left
            // corner.
            if (code && *code >= 0 && *code <= 6 && *code % 2 == 0) {
                icon_ = LoadBitmapResource("MOON" + std::to_string(*code));
                canvas.DrawImage(r.left + 2, r.bottom - 2 - icon_.height(), icon_);
            }
        }
        if (settings_.ShowFlagIcons() && dated && FlagDayOf(date) != 0) {
            icon_ = LoadPngResource("PNGGLYPH_FLAGG16");
            canvas.DrawImage(r.left + 1, r.bottom - icon_.height(), icon_);
        }
        // A red day uses the holiday font only when its date can be encoded.
        canvas.font = dated && IsRedDay(date) ? settings_.HolidayFont() : settings_.DayFont();
        // Styles with a centred number centre it in the cell; the others put it 5 pixels right of
        // and 2 below the top-left corner.
        if (IsDayNumberCentred(static_cast<TStil>(settings_.Style()))) {
            canvas.TextOut(r.left + (r.Width() - canvas.TextWidth(text)) / 2,
                           r.top + (r.Height() - canvas.TextHeight()) / 2, text);
        } else {
            canvas.TextOut(r.left + 5, r.top + 2, text);
        }
        return;
    }

    canvas.font = settings_.HeaderFont();
    const int x = r.left + (r.Width() - canvas.TextWidth(text)) / 2;
    const int y = r.top + (r.Height() - canvas.TextHeight()) / 2;
    // The week numbers in column 0 are drawn turned by kWeekNumberAngle degrees, starting 5 pixels
    // left of and 5 below the centred position.
    if (column == 0) {
        QPainter& p = canvas.Painter();
        p.setPen(canvas.font.color);
        p.setFont(canvas.font.font);
        DrawAngledText(p, x - 5, y + 5, text, kWeekNumberAngle);
    } else {
        canvas.TextOut(x, y, text);
    }
}

}  // namespace rv
