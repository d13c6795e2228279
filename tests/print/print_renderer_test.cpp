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

#include "calendar/tdatetime.h"
#include "print/page_canvas.h"
#include "print/print_renderer.h"
#include "print_test_support.h"
#include "storage/atomic_file.h"
#include "storage/picture_loader_qt.h"

namespace {

const bool kNoPrinters = [] {
    const char* own = std::getenv("RVWIZ_TEST_CUPS_SERVER");
    ::setenv("CUPS_SERVER", own ? own : "/nonexistent/rvwiz-print-test/cups.sock", 1);
    return true;
}();

using rv::TMURCalSettings;
using rv::TMURRondavikUtskrift;

class PrintRendererTest : public printtest::DataFolderTest {
protected:
    static TMURCalSettings Settings(rv::TCalendarType type, int months)
    {
        TMURCalSettings s = rv::WizardCalSettings();
        s.CalendarType = type;
        s.Crew = rv::C_Skift;
        s.Months = static_cast<std::uint8_t>(months);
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
        renderer.PrintToPdf(Pdf(name), dpi);
        return rvtest::ReadFile(Pdf(name));
    }

    rvtest::TempDir sheets_;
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
            EXPECT_EQ(renderer.ScaleX(), dpi / 96);
            EXPECT_EQ(renderer.ScaleY(), dpi / 96);
            // A4 (595 × 842 points) less a 10-point border, turned for a year sheet; Qt rounds
            // the border's edges one by one, which may cost or gain a pixel.
            const int shortSide = 575 * dpi / 72;
            const int longSide = 822 * dpi / 72;
            const bool landscape = c.type == rv::ctYearSheet;
            EXPECT_NEAR(renderer.PageWidth(), landscape ? longSide : shortSide, 1);
            EXPECT_NEAR(renderer.PageHeight(), landscape ? shortSide : longSide, 1);

            const rv::TPrintedSheet& sheet = renderer.Sheet();
            EXPECT_EQ(sheet.title.toStdString(), c.title);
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
            EXPECT_EQ(sheet.legend, (std::vector<QString>{"Formiddag", "Ettermiddag", "Natt"}));
            EXPECT_TRUE(sheet.footer.startsWith(QStringLiteral("Rondavik 4.0.1.125  ")));
        }
    }
}

TEST_F(PrintRendererTest, MakersPicturesFromBildpak)
{
    TMURRondavikUtskrift renderer(Settings(rv::ctMonthSheet, 3));
    renderer.SetBildpakFolder(printtest::BinFolder());
    PrintPdf(renderer, "pictures.pdf");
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
    const rv::TPrintedSheet& sheet = renderer.Sheet();
    EXPECT_TRUE(sheet.pictures.empty());
    EXPECT_EQ(sheet.title, QStringLiteral("2008 / 2009"));
    EXPECT_EQ(sheet.calendars.size(), 6u);
    EXPECT_EQ(sheet.monthNames.size(), 6u);
    EXPECT_EQ(sheet.legend.size(), 3u);
    EXPECT_FALSE(sheet.footer.isEmpty());
    EXPECT_EQ(ReadData(), "[Stats]\nPrintM=1\n");
}

TEST_F(PrintRendererTest, MissingPictureEndsTheSheetUncounted)
{
    TMURRondavikUtskrift renderer(Settings(rv::ctMonthSheet, 6));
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
    EXPECT_TRUE(renderer.Sheet().monthNames.empty());
    EXPECT_FALSE(std::filesystem::exists(DataPath()));
}

TEST_F(PrintRendererTest, CountersCountSheetsByKind)
{
    WriteData("[Stats]\nPrintM=41\nWallpaper=3\n");
    TMURRondavikUtskrift month(Settings(rv::ctMonthSheet, 1));
    month.SetBildpakFolder(noBildpak_.Path().string());
    PrintPdf(month, "m.pdf");
    EXPECT_EQ(ReadData(), "[Stats]\nPrintM=42\nWallpaper=3\n");
    TMURRondavikUtskrift year(Settings(rv::ctYearSheet, 0));
    year.SetBildpakFolder(noBildpak_.Path().string());
    PrintPdf(year, "y.pdf");
    PrintPdf(year, "y.pdf");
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
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + file);
    }
    EXPECT_FALSE(std::filesystem::exists(DataPath()));
}

TEST_F(PrintRendererTest, NoPrinterIsAClearError)
{
    ASSERT_TRUE(kNoPrinters);
    EXPECT_TRUE(rv::InstalledPrinterNames().isEmpty());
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
    s.ColorFri = 0x008000;
    s.ColorEttermiddag = rv::kNoColor;
    TMURRondavikUtskrift renderer(s);
    renderer.SetBildpakFolder(noBildpak_.Path().string());
    PrintPdf(renderer, "legend.pdf");
    EXPECT_EQ(renderer.Sheet().legend, (std::vector<QString>{"Formiddag", "Natt", "Fri"}));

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
    rv::TPageCanvas canvas(painter);
    canvas.font.font = QFont(QStringLiteral("DejaVu Sans"), 10);
    canvas.brushColor = Qt::white;
    canvas.brushStyle = Qt::NoBrush;
    canvas.penColor = Qt::black;
    canvas.penStyle = Qt::SolidLine;
    {
        const rv::TCanvasStateGuard saved(canvas, rv::TCanvasRestore::kFaceSizeBrushPen);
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
    EXPECT_TRUE(canvas.font.font.bold());
    EXPECT_EQ(canvas.font.color, QColor(Qt::red));
    EXPECT_EQ(canvas.penWidth, 7);
}

}  // namespace
