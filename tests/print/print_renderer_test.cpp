// The renderer on real PDF pages: the state and layout of every sheet kind at 300 and 600 dpi,
// the maker's pictures with and without bildpak, a picture that bildpak lacks, the legend, the
// counters, the saved drawing state, and a print with no printer at all.
//
// The program points CUPS at a socket where no scheduler listens, so that no test here can
// reach a real printer of the machine it runs on; only a script that starts a scheduler of its
// own points it there (RVWIZ_TEST_CUPS_SERVER, see tests/scripts/print_wizard_cups.sh).

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <memory>

#include "calendar/special_days.h"
#include "calendar/tdatetime.h"
#include "print/page_canvas.h"
#include "print/print_calendars.h"
#include "print/print_renderer.h"
#include "print_test_support.h"
#include "shiftplan/schedule.h"
#include "storage/atomic_file.h"
#include "storage/bildpak_qt.h"
#include "storage/picture_loader_qt.h"
#include "storage/vector_picture_qt.h"
#include "support/make_change.h"
#include "views/month_grid.h"
#include "views/month_grid_dates.h"

namespace {

// Runs during static initialisation, so CUPS_SERVER is set before main and before any test asks
// CUPS for printers.
const bool kNoPrinters = [] {
    const char* own = std::getenv("RVWIZ_TEST_CUPS_SERVER");
    ::setenv("CUPS_SERVER", own ? own : "/nonexistent/rvwiz-print-test/cups.sock", 1);
    return true;
}();

using rv::TMURCalSettings;
using rv::TMURRondavikUtskrift;

class PrintRendererTest : public printtest::DataFolderTest {
protected:
    // Builds the wizard's defaults for crew C, starting November 2008, with the legend as the only
    // extra content. Only year sheets are turned to landscape.
    static TMURCalSettings Settings(rv::TCalendarType type, int months)
    {
        TMURCalSettings s = rv::WizardCalSettings();
        s.CalendarType = type;
        s.Crew = rv::C_Skift;
        s.Months = static_cast<std::uint8_t>(months);
        // Year is 2009, yet the year-sheet title below is "2008", so the title follows StartDate.
        s.Year = 2009;
        s.StartDate = rv::EncodeDate(2008, 11, 1);
        s.Contents = rv::kContentsLegend;
        s.Copies = 1;
        s.Landscape = type == rv::ctYearSheet;
        return s;
    }

    std::string Pdf(const std::string& name) const { return sheets_.File(name); }

    // Prints to a PDF and returns the file's bytes.
    std::string PrintPdf(TMURRondavikUtskrift& renderer, const std::string& name, int dpi = 300)
    {
        // Prints first, then reads back the file the print wrote.
        renderer.PrintToPdf(Pdf(name), dpi);
        return rvtest::ReadFile(Pdf(name));
    }

    // Holds each printed PDF and the rasterised PNGs written next to it.
    rvtest::TempDir sheets_;
    // Given as the bildpak folder wherever a sheet is to print without pictures.
    rvtest::TempDir noBildpak_;
};

TEST_F(PrintRendererTest, EverySheetKindAt300And600Dpi)
{
    struct Case {
        rv::TCalendarType type;
        int months;
        const char* title;
        std::vector<const char*> monthNames;
    };
    // A year sheet lists no month names, whatever its month count.
    const Case cases[] = {
        {rv::ctYearSheet, 6, "2008", {}},
        {rv::ctMonthSheet, 1, "2008", {"November"}},
        {rv::ctMonthSheet, 3, "2008 / 2009", {"November", "Desember", "Januar"}},
        {rv::ctMonthSheet,
         6,
         "2008 / 2009",
         {"November", "Desember", "Januar", "Februar", "Mars", "April"}},
        {rv::ctMonthSheet,
         12,
         "2008 / 2009",
         {"November", "Desember", "Januar", "Februar", "Mars", "April", "Mai", "Juni", "Juli",
          "August", "September", "Oktober"}},
    };
    for (const int dpi : {300, 600}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.months) + " months, type " + std::to_string(c.type) +
                         ", " + std::to_string(dpi) + " dpi");
            TMURRondavikUtskrift renderer(Settings(c.type, c.months));
            renderer.SetBildpakFolder(printtest::BinFolder());
            const std::string pdf = PrintPdf(renderer, "sheet.pdf", dpi);
            EXPECT_EQ(pdf.substr(0, 5), "%PDF-");

            EXPECT_EQ(renderer.DpiX(), dpi);
            EXPECT_EQ(renderer.DpiY(), dpi);
            // Integer scale: 300 / 96 gives 3 and 600 / 96 gives 6.
            EXPECT_EQ(renderer.ScaleX(), dpi / 96);
            EXPECT_EQ(renderer.ScaleY(), dpi / 96);
            // A4 (595 × 842 points) less a 10-point border, turned for a year sheet; Qt rounds
            // the border's edges one by one, which may cost or gain a pixel.
            const int shortSide = 575 * dpi / 72;
            const int longSide = 822 * dpi / 72;
            const bool landscape = c.type == rv::ctYearSheet;
            EXPECT_NEAR(renderer.PageWidth(), landscape ? longSide : shortSide, 1);
            EXPECT_NEAR(renderer.PageHeight(), landscape ? shortSide : longSide, 1);

            const rv::PrintedSheet& sheet = renderer.Sheet();
            EXPECT_EQ(sheet.title.toStdString(), c.title);
            // Built from the renderer's measured page so the expected layout uses the same pixels,
            // not the geometry test's fixed A4.
            const rv::PageMetrics page{renderer.PageWidth(), renderer.PageHeight(), dpi, dpi};
            EXPECT_EQ(sheet.calendars, rv::SheetCalendars(c.type, c.months, page));
            EXPECT_EQ(renderer.CalendarBottom(), rv::CalendarBottom(sheet.calendars));
            // Each calendar was painted at screen scale: its rectangle divided by the scale.
            ASSERT_EQ(sheet.screenSizes.size(), sheet.calendars.size());
            for (std::size_t k = 0; k < sheet.calendars.size(); ++k)
                EXPECT_EQ(sheet.screenSizes[k],
                          rv::ScreenSizeOf(sheet.calendars[k].rect, dpi / 96, dpi / 96));
            std::vector<std::string> names;
            for (const QString& n : sheet.monthNames)
                names.push_back(n.toStdString());
            EXPECT_EQ(names, std::vector<std::string>(c.monthNames.begin(), c.monthNames.end()));
            // Fri is absent under these settings; the legend test below gets it only by setting
            // ColorFri.
            EXPECT_EQ(sheet.legend, (std::vector<QString>{"Formiddag", "Ettermiddag", "Natt"}));
            EXPECT_TRUE(sheet.footer.startsWith(QStringLiteral("Rondavik 4.0.1.125  ")));
        }
    }
}

// The page as poppler draws it at the sheet's resolution, the printable area's top-left
// corner at the origin; a null image when poppler's pdftoppm cannot be run.
QImage RasterisedPrintableArea(const std::string& pdf, int dpi, const TMURRondavikUtskrift& r)
{
    const std::string prefix = pdf + "-page";
    const std::string command =
        "pdftoppm -r " + std::to_string(dpi) + " -png -singlefile '" + pdf + "' '" + prefix + "'";
    // A non-zero status, whether pdftoppm is missing or fails, yields the null image the caller
    // checks for.
    if (std::system(command.c_str()) != 0)
        return {};
    const QImage page(QString::fromStdString(prefix + ".png"));
    // The border is the same on both sides.
    const QPoint corner((page.width() - r.PageWidth()) / 2, (page.height() - r.PageHeight()) / 2);
    return page.copy(QRect(corner, QSize(r.PageWidth(), r.PageHeight())))
        .convertToFormat(QImage::Format_RGB32);
}

// Mean red, green and blue of an area.
std::array<double, 3> MeanColour(const QImage& image, const QRect& area)
{
    std::array<double, 3> sum{};
    int n = 0;
    // QRect's right() and bottom() are inclusive, hence <= in both loops.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb c = image.pixel(x, y);
            sum[0] += qRed(c);
            sum[1] += qGreen(c);
            sum[2] += qBlue(c);
            ++n;
        }
    }
    for (double& v : sum)
        v /= std::max(n, 1);
    return sum;
}

void ExpectAlike(const QImage& screen, const QRect& onScreen, const QImage& paper,
                 const QRect& onPaper, const std::string& what)
{
    const std::array<double, 3> a = MeanColour(screen, onScreen);
    const std::array<double, 3> b = MeanColour(paper, onPaper);
    // Each channel's mean may differ by up to 10 of 255 levels, which allows for resampling and
    // antialiasing.
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(a[static_cast<unsigned>(c)], b[static_cast<unsigned>(c)], 10)
            << what << ", channel " << c;
}

// Pictures with translucent colours (the flag glyph's sheen, the month head's fading ends) look
// on paper as on screen. The printed page is rasterised by poppler; each flag-day cell is set
// against the same month painted on screen, and the month head's ends against its picture.
TEST_F(PrintRendererTest, TranslucentPicturesLookOnPaperAsOnScreen)
{
    // No shift marks: the flag-day cells hold their number and the flag only.
    WriteData("[Col]\nbf=0\nbe=0\nbn=0\nbr=0\n");
    TMURCalSettings s = Settings(rv::ctMonthSheet, 1);
    s.StartDate = rv::EncodeDate(2026, 5, 1);
    s.ShowFlags = true;
    // Moon and 12-hour marks are turned off and Contents is cleared, so nothing else falls into
    // the sampled corners.
    s.ShowMoon = false;
    s.ShowTwelveHour = false;
    s.Contents = 0;
    constexpr int kDpi = 192;  // twice the screen's: each screen pixel is 2 x 2 on paper
    TMURRondavikUtskrift renderer(s);
    renderer.SetBildpakFolder(printtest::BinFolder());
    PrintPdf(renderer, "flags.pdf", kDpi);
    const QImage paper = RasterisedPrintableArea(Pdf("flags.pdf"), kDpi, renderer);
    // A machine without poppler fails the test rather than skipping it.
    ASSERT_FALSE(paper.isNull()) << "pdftoppm (poppler-utils) did not rasterise the sheet";

    const rv::SheetCalendar& calendar = renderer.Sheet().calendars.at(0);
    const QSize size = renderer.Sheet().screenSizes.at(0);
    rv::TmurRondavik grid;
    // Rebuilds the printed month at the very screen size the renderer painted it, so cell
    // rectangles coincide.
    rv::SetUpPrintedMonth(grid, renderer.Settings(), size, s.StartDate);
    QImage screen(size, QImage::Format_RGB32);
    {
        QPainter painter(&screen);
        grid.Paint(painter, size);
    }
    // The calendar is cut from the paper and scaled down to screen size, so the same rectangle
    // addresses both images.
    const QImage printed = paper.copy(calendar.rect.ToQRect())
                               .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    int flags = 0;
    // May has 31 days; only flag days are compared.
    for (int day = 1; day <= 31; ++day) {
        if (!rv::IsFlagDay(rv::EncodeDate(2026, 5, day)))
            continue;
        ++flags;
        const rv::GridCell cell = rv::CellOfDay(day, grid.MonthOffset(), grid.Weeknumbers());
        const rv::PixelRect r = grid.Layout().CellRect(cell.col, cell.row);
        // The flag stands in the bottom-left corner, as wide as 4 more than its height.
        const int height = s.FlagGlyphSize;
        const QRect glyph(r.left + 2, r.bottom - 4 - height, height + 4, height);
        ExpectAlike(screen, glyph, printed, glyph, "flag of May " + std::to_string(day));
    }
    EXPECT_EQ(flags, 4);  // 1, 8 and 17 May, Whit Sunday

    // The month head's fading ends, left of the month's name.
    const auto bildpak = rv::OpenBildpak(printtest::BinFolder());
    ASSERT_TRUE(bildpak);
    const rv::VectorPicture head = rv::LoadGraphicResource("PRINT_MONTH_HEAD", bildpak.get());
    // The band is in printable-area coordinates, so the paper side is sampled there without
    // scaling.
    const QRect band = calendar.band.ToQRect();
    const QImage picture = head.ToImage(band.size());
    // The translucent picture is composited on white, as the paper is white, before the means are
    // compared.
    QImage onWhite(band.size(), QImage::Format_RGB32);
    onWhite.fill(Qt::white);
    QPainter(&onWhite).drawImage(0, 0, picture);
    for (const double from : {0.0, 0.1, 0.2}) {
        // Three strips, each a tenth of the band wide, start at 0%, 10% and 20% of its width.
        const QRect piece(static_cast<int>(band.width() * from), 0, band.width() / 10,
                          band.height());
        ExpectAlike(onWhite, piece, paper, piece.translated(band.topLeft()),
                    "month head from " + std::to_string(from));
    }
}

TEST_F(PrintRendererTest, MakersPicturesFromBildpak)
{
    TMURRondavikUtskrift renderer(Settings(rv::ctMonthSheet, 3));
    renderer.SetBildpakFolder(printtest::BinFolder());
    PrintPdf(renderer, "pictures.pdf");
    // The page head comes first (crew picture, logo, separator), then one month head per calendar:
    // three for a 3-month sheet.
    EXPECT_EQ(
        renderer.Sheet().pictures,
        (std::vector<std::string>{"PRINT_SKIFT_C", "PRINT_LOGO_MY", "SKILLE", "PRINT_MONTH_HEAD",
                                  "PRINT_MONTH_HEAD", "PRINT_MONTH_HEAD"}));
}

TEST_F(PrintRendererTest, WithoutBildpakTheSheetPrintsWithoutItsPictures)
{
    TMURRondavikUtskrift renderer(Settings(rv::ctMonthSheet, 6));
    renderer.SetBildpakFolder(noBildpak_.Path().string());
    const std::string pdf = PrintPdf(renderer, "plain.pdf");
    EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
    const rv::PrintedSheet& sheet = renderer.Sheet();
    EXPECT_TRUE(sheet.pictures.empty());
    EXPECT_EQ(sheet.title, QStringLiteral("2008 / 2009"));
    EXPECT_EQ(sheet.calendars.size(), 6u);
    EXPECT_EQ(sheet.monthNames.size(), 6u);
    EXPECT_EQ(sheet.legend.size(), 3u);
    EXPECT_FALSE(sheet.footer.isEmpty());
    // The month-sheet counter is still written when pictures are missing; the data file starts
    // empty, so PrintM is 1.
    EXPECT_EQ(ReadData(), "[Stats]\nPrintM=1\n");
}

TEST_F(PrintRendererTest, MissingPictureEndsTheSheetUncounted)
{
    TMURRondavikUtskrift renderer(Settings(rv::ctMonthSheet, 6));
    // This bildpak lacks PRINT_MONTH_HEAD, so the failure comes after the page head.
    renderer.SetBildpakFolder(printtest::PartialBildpakFolder());
    const std::string file = Pdf("partial.pdf");
    try {
        renderer.PrintToPdf(file);
        ADD_FAILURE() << "no error";
    } catch (const rv::PictureError& e) {
        EXPECT_STREQ(e.what(), "Resource PRINT_MONTH_HEAD not found");
    }
    // The job was still ended: the head drawn before the failure is on the page.
    EXPECT_EQ(rvtest::ReadFile(file).substr(0, 5), "%PDF-");
    EXPECT_EQ(renderer.Sheet().pictures,
              (std::vector<std::string>{"PRINT_SKIFT_C", "PRINT_LOGO_MY", "SKILLE"}));
    EXPECT_EQ(renderer.Sheet().title, QStringLiteral("2008 / 2009"));
    // No month name is recorded, and the title set before the failure remains.
    EXPECT_TRUE(renderer.Sheet().monthNames.empty());
    // The data file never appears, so a failed sheet does not count.
    EXPECT_FALSE(std::filesystem::exists(DataPath()));
}

TEST_F(PrintRendererTest, CountersCountSheetsByKind)
{
    WriteData("[Stats]\nPrintM=41\nWallpaper=3\n");
    TMURRondavikUtskrift month(Settings(rv::ctMonthSheet, 1));
    month.SetBildpakFolder(noBildpak_.Path().string());
    PrintPdf(month, "m.pdf");
    // Only PrintM rises; the other keys keep their values and order.
    EXPECT_EQ(ReadData(), "[Stats]\nPrintM=42\nWallpaper=3\n");
    TMURRondavikUtskrift year(Settings(rv::ctYearSheet, 0));
    year.SetBildpakFolder(noBildpak_.Path().string());
    PrintPdf(year, "y.pdf");
    PrintPdf(year, "y.pdf");
    // A year sheet counts under PrintY, added after the existing keys. Two prints give 2.
    EXPECT_EQ(ReadData(), "[Stats]\nPrintM=42\nWallpaper=3\nPrintY=2\n");
}

TEST_F(PrintRendererTest, UnwritableFileIsAnErrorAndUncounted)
{
    TMURRondavikUtskrift renderer(Settings(rv::ctMonthSheet, 3));
    renderer.SetBildpakFolder(noBildpak_.Path().string());
    const std::string file = sheets_.File("missing-folder/sheet.pdf");
    try {
        renderer.PrintToPdf(file);
        ADD_FAILURE() << "no error";
    } catch (const rv::WriteError& e) {
        // The message carries the full path the renderer tried to write.
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + file);
    }
    EXPECT_FALSE(std::filesystem::exists(DataPath()));
}

TEST_F(PrintRendererTest, NoPrinterIsAClearError)
{
    ASSERT_TRUE(kNoPrinters);
    // With CUPS pointed at the unreachable socket, no printers are listed.
    EXPECT_TRUE(rv::InstalledPrinterNames().isEmpty());
    // An empty name and a named printer fail with the same message.
    for (const char* name : {"", "Kontorskriver"}) {
        TMURCalSettings s = Settings(rv::ctMonthSheet, 6);
        s.Printer.Name = QString::fromUtf8(name);
        TMURRondavikUtskrift r(s);
        try {
            r.Print();
            ADD_FAILURE() << "no error";
        } catch (const rv::PrintError& e) {
            EXPECT_STREQ(e.what(), "No printer is installed");
        }
    }
    EXPECT_FALSE(std::filesystem::exists(DataPath()));
}

TEST_F(PrintRendererTest, LegendOnlyWhenAskedAndOnlyColouredKinds)
{
    TMURCalSettings s = Settings(rv::ctYearSheet, 0);
    // Colouring Fri adds it and uncolouring Ettermiddag removes it, while the order stays fixed.
    s.ColorFri = 0x008000;
    s.ColorEttermiddag = rv::kNoColor;
    TMURRondavikUtskrift renderer(s);
    renderer.SetBildpakFolder(noBildpak_.Path().string());
    PrintPdf(renderer, "legend.pdf");
    EXPECT_EQ(renderer.Sheet().legend, (std::vector<QString>{"Formiddag", "Natt", "Fri"}));

    // Without kContentsLegend there is no legend at all, even though kinds have colours.
    s.Contents = rv::kContentsSpecialDays | rv::kContentsNotes;
    TMURRondavikUtskrift without(s);
    without.SetBildpakFolder(noBildpak_.Path().string());
    PrintPdf(without, "nolegend.pdf");
    EXPECT_TRUE(without.Sheet().legend.empty());
}

TEST_F(PrintRendererTest, PaperAndOrientation)
{
    struct Case {
        int paper;
        bool landscape;
        // At 300 dpi, less the 10-point border (A5 is 420 × 595, A6 297 × 420 points).
        int width, height;
    };
    // A5 less the border is 400 × 575 points, which at 300 dpi is 1666 × 2395; A6 is 277 × 400
    // points, or 1154 × 1666.
    const Case cases[] = {
        {rv::kPaperA4, false, 2395, 3425},
        {rv::kPaperA4, true, 3425, 2395},
        {rv::kPaperA5, false, 1666, 2395},
        {rv::kPaperA6, false, 1154, 1666},
        {7, false, 2395, 3425},  // another index leaves the paper as it is
    };
    for (const Case& c : cases) {
        TMURCalSettings s = Settings(rv::ctMonthSheet, 1);
        s.Printer.Paper = static_cast<std::uint8_t>(c.paper);
        s.Landscape = c.landscape;
        TMURRondavikUtskrift renderer(s);
        renderer.SetBildpakFolder(noBildpak_.Path().string());
        PrintPdf(renderer, "paper.pdf");
        EXPECT_NEAR(renderer.PageWidth(), c.width, 1) << "paper " << c.paper;
        EXPECT_NEAR(renderer.PageHeight(), c.height, 1) << "paper " << c.paper;
    }
}

TEST(PrintCanvas, SavedStateLeavesFontStyleFontColourAndPenWidth)
{
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter painter(&image);
    rv::PageCanvas canvas(painter);
    canvas.font.font = QFont(QStringLiteral("DejaVu Sans"), 10);
    canvas.brushColor = Qt::white;
    canvas.brushStyle = Qt::NoBrush;
    canvas.penColor = Qt::black;
    canvas.penStyle = Qt::SolidLine;
    {
        // Restores the font's family and size, the brush and pen colour and style when the scope
        // ends.
        const rv::CanvasStateGuard saved(canvas, rv::CanvasRestore::kFaceSizeBrushPen);
        canvas.font.font.setFamily(QStringLiteral("DejaVu Serif"));
        canvas.font.font.setPointSize(30);
        canvas.font.font.setBold(true);
        canvas.font.color = Qt::red;
        canvas.SetBrushColor(Qt::blue);
        canvas.penColor = Qt::green;
        canvas.penStyle = Qt::DashLine;
        canvas.penWidth = 7;
    }
    EXPECT_EQ(canvas.font.font.family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(canvas.font.font.pointSize(), 10);
    EXPECT_EQ(canvas.brushColor, QColor(Qt::white));
    EXPECT_EQ(canvas.brushStyle, Qt::NoBrush);
    EXPECT_EQ(canvas.penColor, QColor(Qt::black));
    EXPECT_EQ(canvas.penStyle, Qt::SolidLine);
    // Bold, font colour and pen width lie outside kFaceSizeBrushPen, so the changes made inside
    // the scope survive.
    EXPECT_TRUE(canvas.font.font.bold());
    EXPECT_EQ(canvas.font.color, QColor(Qt::red));
    EXPECT_EQ(canvas.penWidth, 7);
}

TEST_F(PrintRendererTest, LegendNamesTheKindsOfChangeOnTheSheetsDays)
{
    // Crew C's changes: a week's vacation and a sick day in December 2008, an extra shift in
    // March 2009 (outside a sheet of November to January).
    const auto day = [](int y, int m, int d) { return rv::WholeDays(rv::EncodeDate(y, m, d)); };
    rv::ChangeSet changes;
    changes.Set(rvtest::MakeChange(day(2008, 12, 1), day(2008, 12, 7), rv::ChangeKind::Vacation));
    changes.Set(rvtest::MakeChange(day(2008, 12, 20), day(2008, 12, 20), rv::ChangeKind::Sick));
    changes.Set(rvtest::MakeChange(day(2009, 3, 3), day(2009, 3, 3), rv::ChangeKind::Extra,
                                   rv::ShiftCode::Night));
    // The changes belong to crew C's schedule only.
    const auto schedule = std::make_shared<const rv::Schedule>(rv::C_Skift, changes);
    const std::vector<QString> shifts = {"Formiddag", "Ettermiddag", "Natt", "Fri"};
    // Appends change kinds after the four shifts, which all have colours once ColorFri is set.
    const auto with = [&shifts](std::vector<QString> kinds) {
        std::vector<QString> all = shifts;
        all.insert(all.end(), kinds.begin(), kinds.end());
        return all;
    };
    struct Case {
        const char* name;
        rv::TCalendarType type;
        int months;
        rv::TrvSkift crew;
        bool personal;
        std::vector<QString> legend;
    };
    const Case cases[] = {
        {"three months", rv::ctMonthSheet, 3, rv::C_Skift, true, with({"Ferie", "Syk"})},
        {"one month before the changes", rv::ctMonthSheet, 1, rv::C_Skift, true, shifts},
        {"year", rv::ctYearSheet, 0, rv::C_Skift, true, with({"Ekstravakt"})},
        {"another crew", rv::ctMonthSheet, 3, rv::A_Skift, true, shifts},
        {"plain rotation", rv::ctMonthSheet, 3, rv::C_Skift, false, shifts},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TMURCalSettings s = Settings(c.type, c.months);
        s.ColorFri = 0x008000;
        s.Crew = c.crew;
        if (c.personal)
            s.PersonalSchedule = schedule;
        TMURRondavikUtskrift renderer(s);
        renderer.SetBildpakFolder(noBildpak_.Path().string());
        PrintPdf(renderer, "changes.pdf");
        EXPECT_EQ(renderer.Sheet().legend, c.legend);
    }
}

}  // namespace
