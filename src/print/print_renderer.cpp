/*
 * Draws one sheet on a printer, into a PDF file or on a preview device. Print, PrintToPdf and
 * Preview each hold a settings-read scope, set the device up and call PrintOn. PrintOn resets the
 * sheet record, takes the page metrics and print scales, begins a painter and runs DrawPage: the
 * head's pictures and outlined title, the calendars, the legend when its Contents bit is set, and
 * the footer. Each drawing step records what it drew in sheet_. After a print or a saved PDF,
 * CountSheet adds one to a usage counter, keeping any failure in countError_ instead of throwing.
 */
#include "print/print_renderer.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QPrinter>
#include <array>
#include <cstdint>

#include "calendar/calendar_texts.h"
#include "calendar/date_arithmetic.h"
#include "print/page_canvas.h"
#include "print/print_texts.h"
#include "shiftplan/rotation.h"
#include "storage/atomic_file.h"
#include "storage/bildpak_qt.h"
#include "storage/color_value_qt.h"
#include "storage/data_folder.h"
#include "storage/ini_file.h"
#include "storage/picture_loader_qt.h"
#include "storage/settings.h"
#include "storage/settings_edit.h"
#include "storage/utf8_qt.h"
#include "views/change_marks.h"

namespace rv {

namespace {

constexpr ColorValue kNavy = 0x800000;
constexpr int kTitlePointSize = 48;
// In device pixels, so the outline is thinner on paper at a higher resolution.
constexpr int kTitleOutlineWidth = 10;  // device pixels
constexpr int kMonthNamePointSize = 16;
constexpr int kLegendPointSize = 12;
// A PDF page keeps the border that Qt's own PDF printer keeps, as a printer's unprintable edge.
constexpr double kPdfMarginPoints = 10;

std::unique_ptr<Bildpak> OpenBildpakIn(const std::string& folder)
{
    // An empty folder opens the default Bildpak; a null result makes the callers skip their
    // pictures.
    return folder.empty() ? OpenBildpak() : OpenBildpak(folder);
}

// Begins a painter on the device; the job is ended when the painter goes, also on failure.
class PageJob {
public:
    // The begin result is kept for the caller to test, and the destructor ends a painter still
    // active, so an exception while drawing still ends the job.
    explicit PageJob(QPaintDevice& device) { begun_ = painter_.begin(&device); }
    ~PageJob()
    {
        if (painter_.isActive())
            painter_.end();
    }
    PageJob(const PageJob&) = delete;
    PageJob& operator=(const PageJob&) = delete;

    bool Begun() const { return begun_; }
    QPainter& Painter() { return painter_; }
    // False when ending the painter fails; PrintOn turns that into a PrintError.
    bool End() { return painter_.end(); }

private:
    QPainter painter_;
    bool begun_ = false;
};

// The paper, orientation and border of a PDF sheet.
QPageLayout PdfPageLayout(const TMURCalSettings& settings)
{
    // A paper index without a page size falls back to A4.
    const auto paper = PaperOfIndex(settings.Printer.Paper);
    return QPageLayout(
        QPageSize(paper.value_or(QPageSize::A4)),
        settings.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
        QMarginsF(kPdfMarginPoints, kPdfMarginPoints, kPdfMarginPoints, kPdfMarginPoints),
        QPageLayout::Point);
}

}  // namespace

int ScreenDpiX()
{
    // The screen resolution is taken from a QPicture, the device the calendars are recorded on, so
    // the scales match the recorded pictures.
    return QPicture().logicalDpiX();
}

int ScreenDpiY()
{
    return QPicture().logicalDpiY();
}

TMURRondavikUtskrift::TMURRondavikUtskrift(const TMURCalSettings& settings) : settings_(settings)
{}

void TMURRondavikUtskrift::Print()
{
    const SettingsReadScope scope;
    const std::unique_ptr<QPrinter> printer = NewSystemPrinter(settings_.Printer.Name);
    // Paper, orientation and copy count go to the printer before any drawing begins.
    SetUpSheet(*printer, settings_.Printer.Paper, settings_.Landscape, settings_.Copies);
    printer->setDocName(FromUtf8(kProductCaption));
    // PrintOn throws PrintError when the painter cannot begin or end, so CountSheet is reached
    // only for a finished job.
    PrintOn(*printer, "Unable to start a print job on " + printer->printerName().toStdString());
    CountSheet();
}

void TMURRondavikUtskrift::PrintToPdf(const std::string& path, int dpi)
{
    const SettingsReadScope scope;
    // The document is made in memory and written in one piece, so a failure never leaves a
    // truncated file where an older sheet was.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // Writes whatever the buffer holds at the moment it is called.
    const auto save = [&] {
        WriteFileAtomically(path, std::string_view(buffer.data().constData(),
                                                   static_cast<std::size_t>(buffer.data().size())));
    };
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(dpi);
        writer.setCreator(FromUtf8(kProductCaption));
        writer.setTitle(FromUtf8(kProductCaption));
        writer.setPageLayout(PdfPageLayout(settings_));
        try {
            PrintOn(writer, "Unable to write to " + path);
        } catch (const PrintError&) {
            throw;
        } catch (...) {
            // As on paper, what was drawn before the failure is kept when it can be; the
            // drawing's error is the one to report.
            try {
                // A WriteError here is swallowed so the drawing's own exception is the one
                // rethrown.
                save();
            } catch (const WriteError&) {
            }
            throw;
        }
    }
    // The final save runs after the writer's scope has closed.
    save();
    CountSheet();
}

void TMURRondavikUtskrift::Preview(QPrinter& printer)
{
    const SettingsReadScope scope;
    // The preview gets the PDF layout: the chosen paper or A4, the orientation and the 10-point
    // border.
    printer.setPageLayout(PdfPageLayout(settings_));
    PrintOn(printer, "Unable to draw the preview");
}

void TMURRondavikUtskrift::PrintOn(QPagedPaintDevice& device, const std::string& beginError)
{
    // Everything a previous run recorded is cleared, so one renderer can draw again.
    sheet_ = {};
    countError_.clear();
    calendarBottom_ = 0;
    // The device's own size is its printable area in device pixels.
    page_ = {device.width(), device.height(), device.logicalDpiX(), device.logicalDpiY()};
    scaleX_ = PrintScale(device.logicalDpiX(), ScreenDpiX());
    scaleY_ = PrintScale(device.logicalDpiY(), ScreenDpiY());

    bool drawn = false;
    {
        PageJob job(device);
        if (!job.Begun())
            throw PrintError(beginError);
        // After begin the page resolution is read again from the painter's device; the scales keep
        // the values computed before.
        page_.dpiX = job.Painter().device()->logicalDpiX();
        page_.dpiY = job.Painter().device()->logicalDpiY();
        PageCanvas canvas(job.Painter());
        DrawPage(canvas);
        drawn = job.End();
    }
    if (!drawn)
        throw PrintError(beginError);
}

void TMURRondavikUtskrift::DrawPage(PageCanvas& canvas)
{
    DrawPageHead(canvas);
    DrawCalendars(canvas);
    // Only the legend bit of Contents is read here.
    if ((settings_.Contents & kContentsLegend) != 0)
        DrawLegend(canvas);
    DrawFooter(canvas);
}

void TMURRondavikUtskrift::DrawPageHead(PageCanvas& canvas)
{
    // The Bildpak is opened for each call; without one the head's pictures are skipped but the
    // title is still drawn.
    if (const auto bildpak = OpenBildpakIn(bildpakFolder_)) {
        const std::string crew =
            std::string(kCrewPicturePrefix) + std::string(CrewLetter(settings_.Crew));
        const std::pair<std::string, PixelRect> pictures[] = {
            {crew, CrewPictureRect(page_)},
            {std::string(kLogoPicture), LogoRect(page_)},
            {std::string(kSeparatorPicture), SeparatorRect(page_)},
        };
        for (const auto& [name, rect] : pictures) {
            canvas.StretchDraw(rect, LoadGraphicResource(name, bildpak.get()));
            // Each picture's name is recorded in sheet_ right after it is drawn.
            sheet_.pictures.push_back(name);
        }
    }
    DrawTitle(canvas);
}

void TMURRondavikUtskrift::DrawTitle(PageCanvas& canvas)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(kTitlePointSize);
    font.setBold(true);
    font.setItalic(true);
    // This font stays on the canvas afterwards; the month heads only change its size, so the month
    // names are Tahoma bold italic as well.
    canvas.font.font = font;
    canvas.font.color = ToQColor(kNavy);

    const QString title = SheetTitle(settings_.CalendarType, settings_.Months, settings_.StartDate);
    const QPoint at = TitlePosition(page_, canvas.TextExtent(title).height());
    // Pen colour, pen width and brush colour are saved by hand and put back after the title is
    // drawn.
    const QColor penColor = canvas.penColor;
    const int penWidth = canvas.penWidth;
    const QColor brushColor = canvas.brushColor;
    canvas.penColor = ToQColor(kNavy);
    canvas.penWidth = kTitleOutlineWidth;
    // White fills the letters inside the navy outline.
    canvas.SetBrushColor(Qt::white);
    canvas.OutlinedTextOut(at.x(), at.y(), title);
    canvas.penColor = penColor;
    canvas.penWidth = penWidth;
    canvas.brushColor = brushColor;
    sheet_.title = title;
}

void TMURRondavikUtskrift::DrawCalendars(PageCanvas& canvas)
{
    sheet_.calendars = SheetCalendars(settings_.CalendarType, settings_.Months, page_);
    for (const SheetCalendar& c : sheet_.calendars) {
        if (settings_.CalendarType == ctYearSheet) {
            DrawYear(canvas, c.rect);
        } else {
            // Calendar k of a month sheet shows the start date plus k months.
            const TDateTime month = AddMonths(c.month, settings_.StartDate);
            DrawMonthHead(canvas, c.band, month);
            DrawMonthGrid(canvas, c.rect, month);
        }
    }
    // DrawLegend places its boxes from calendarBottom_, so it has to run after this.
    calendarBottom_ = rv::CalendarBottom(sheet_.calendars);
}

void TMURRondavikUtskrift::DrawMonthHead(PageCanvas& canvas, const PixelRect& band, TDateTime month)
{
    if (const auto bildpak = OpenBildpakIn(bildpakFolder_)) {
        VectorPicture picture = LoadGraphicResource(kMonthHeadPicture, bildpak.get());
        // The picture is sized to the band before it is stretched into it.
        picture.SetSize(QSize(band.Width(), band.Height()));
        canvas.StretchDraw(band, picture);
        sheet_.pictures.emplace_back(kMonthHeadPicture);
    }
    // MonthOf gives 1 to 12, hence the index 0 to 11.
    const QString name = FromUtf8(MonthNames[static_cast<std::size_t>(MonthOf(month) - 1)]);
    canvas.font.font.setPointSize(kMonthNamePointSize);
    canvas.font.color = Qt::black;
    canvas.brushStyle = Qt::NoBrush;
    const QSize extent = canvas.TextExtent(name);
    // The name is centred over the band with its top 4 pixels above the band.
    canvas.TextOut(band.left + band.Width() / 2 - extent.width() / 2, band.top - 4, name);
    sheet_.monthNames.push_back(name);
}

void TMURRondavikUtskrift::DrawLegend(PageCanvas& canvas)
{
    // The legend's font, brush and pen changes are undone when the method returns.
    const CanvasStateGuard saved(canvas, CanvasRestore::kFaceSizeBrushPen);
    canvas.font.font.setFamily(QStringLiteral("Tahoma"));
    canvas.font.font.setPointSize(kLegendPointSize);
    canvas.font.font.setBold(true);
    canvas.font.font.setItalic(true);
    canvas.penColor = Qt::black;
    // Entries start 5 mm from the left edge.
    int x = MmX(5);
    for (const LegendEntry& entry : LegendEntries(settings_)) {
        const PixelRect box = LegendBox(x, calendarBottom_, page_);
        const QColor brushColor = canvas.brushColor;
        // The entry's colour is set for its box only and the previous brush colour put back.
        canvas.SetBrushColor(ToQColor(entry.color));
        canvas.Rectangle(box);
        canvas.brushColor = brushColor;

        const QString label = FromUtf8(entry.label);
        const QSize extent = canvas.TextExtent(label);
        const int labelX = box.right + MmX(3);
        canvas.TextOut(labelX, box.top + box.Height() / 2 - extent.height() / 2, label);
        // Example at 300 dpi: a box from 59 to 118 puts the label at 153; a 200-pixel label moves
        // the next box to 412.
        x = labelX + extent.width() + MmX(5);
        sheet_.legend.push_back(label);
    }
    // The change legend continues on the same line after the last shift entry.
    DrawChangeLegend(canvas, x);
}

void TMURRondavikUtskrift::DrawChangeLegend(PageCanvas& canvas, int x)
{
    // Change marks exist only for a personal schedule.
    if (!settings_.PersonalSchedule)
        return;
    const auto [first, last] = SheetDays(settings_);
    const std::array<bool, kChangeKindCount> shown =
        ChangeKindsShown(*settings_.PersonalSchedule, settings_.Crew, first, last);
    QPainter& painter = canvas.Painter();
    for (const ChangeKind kind : kChangeKinds) {
        if (!shown[static_cast<std::size_t>(kind)])
            continue;
        const PixelRect box = LegendBox(x, calendarBottom_, page_);
        // Absence kinds get their pattern under the badge; the badge is drawn in the box shrunk by
        // half a millimetre.
        if (IsAbsence(kind))
            DrawAbsencePattern(painter, box.ToQRect(), kind);
        DrawChangeBadge(painter, box.Shrunk(MmX(0.5)).ToQRect(), kind);
        const QString label = FromUtf8(ChangeKindName(kind));
        const QSize extent = canvas.TextExtent(label);
        const int labelX = box.right + MmX(3);
        canvas.TextOut(labelX, box.top + box.Height() / 2 - extent.height() / 2, label);
        x = labelX + extent.width() + MmX(5);
        sheet_.legend.push_back(label);
    }
}

void TMURRondavikUtskrift::DrawFooter(PageCanvas& canvas)
{
    // The footer uses the second text's font and colour.
    canvas.font.font = settings_.Text2.Font;
    canvas.font.color = settings_.Text2.FontColor;
    const QString text = FooterText();
    const QSize extent = canvas.TextExtent(text);
    const QPoint at = FooterTextPosition(page_, extent.width(), extent.height());
    canvas.TextOut(at.x(), at.y(), text);
    const int lineY = FooterLineY(page_, extent.height());
    // The line runs from 3 pixels of the left edge to 3 pixels short of the right.
    canvas.Line(3, lineY, page_.width - 3, lineY);
    sheet_.footer = text;
}

void TMURRondavikUtskrift::StretchPicture(PageCanvas& canvas, const QPicture& picture, QSize size,
                                          const PixelRect& rect)
{
    // An empty widget size or rectangle draws nothing, so the scale below never divides by zero.
    if (size.isEmpty() || rect.Width() <= 0 || rect.Height() <= 0)
        return;
    QPainter& painter = canvas.Painter();
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.translate(rect.left, rect.top);
    // drawPicture already maps the picture's resolution to the device's; the scale set here is
    // only what remains to fill the rectangle.
    const QPaintDevice* device = painter.device();
    // Example: a 2480-pixel rectangle on a 300 dpi device, a 620-pixel widget and a 96 dpi
    // picture. drawPicture alone makes 620 into 1937.5 pixels; the scale 2480 × 96 / (620 × 300) =
    // 1.28 brings that to 2480.
    painter.scale(static_cast<double>(rect.Width()) * picture.logicalDpiX() /
                      (static_cast<double>(size.width()) * device->logicalDpiX()),
                  static_cast<double>(rect.Height()) * picture.logicalDpiY() /
                      (static_cast<double>(size.height()) * device->logicalDpiY()));
    painter.drawPicture(0, 0, picture);
    painter.restore();
}

void TMURRondavikUtskrift::CountSheet() noexcept
{
    countError_.clear();
    // Year sheets and month sheets are counted under separate keys.
    const std::string_view key =
        settings_.CalendarType == ctYearSheet ? kYearSheetCounter : kMonthSheetCounter;
    try {
        // Read and written under the data folder's lock: two sheets counted at once count two.
        SettingsEdit stats = SettingsEdit::OfKind(DataFileKind::Data);
        stats.Count(kStatsSection, key);
        stats.Commit();
    } catch (const std::exception& e) {
        // The method is noexcept: any failure is kept as text in countError_, so a counter that
        // cannot be written never fails a finished print.
        countError_ = e.what();
    } catch (...) {
        countError_ = "Unable to count the sheet";
    }
}

}  // namespace rv
