#pragma once

// TMURRondavikUtskrift prints one shift-calendar sheet: a month sheet with 1, 3, 6 or 12 month
// grids, or a year sheet with the year planner. The page gets a head (the maker's crew picture,
// logo and separator, and the year as a large outlined title), the calendars, an optional
// colour legend and a footer line; a sheet that printed without error is counted in section
// "Stats" of Data.rvd ("PrintM" or "PrintY").
//
// The calendars are the screen controls themselves: each is created off-screen at the size of
// its rectangle divided by the printer-to-screen scale, recorded into a QPicture and stretched
// into the rectangle, so the printed calendar is the screen drawing enlarged without loss.
//
// Errors are not caught here: no printer, a job that cannot start, a picture that bildpak
// lacks. The job is ended in every case, so what was drawn before a failure is printed.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

#include <string>
#include <utility>
#include <vector>

#include "print/cal_settings.h"
#include "print/print_geometry.h"
#include "print/printer_target.h"

class QPagedPaintDevice;
class QPrinter;
class QPainter;
class QPicture;

namespace rv {

class PageCanvas;

// What the last sheet showed, for those who check a sheet without reading its pixels.
struct PrintedSheet {
    QString title;
    std::vector<SheetCalendar> calendars;
    std::vector<QSize> screenSizes;     // the off-screen control of each calendar
    std::vector<QString> monthNames;    // the month heads, in order
    std::vector<std::string> pictures;  // the maker's pictures drawn, in order
    std::vector<QString> legend;        // the legend's labels, in order
    QString footer;
};

class TMURRondavikUtskrift {
public:
    explicit TMURRondavikUtskrift(const TMURCalSettings& settings);

    // The parent of the off-screen controls; none makes them parentless hidden widgets.
    QWidget* OwnerForm() const { return owner_; }
    void SetOwnerForm(QWidget* owner) { owner_ = owner; }

    // Where the maker's picture library bildpak.rcc is looked for; by default the folder of
    // the running program.
    void SetBildpakFolder(std::string folder) { bildpakFolder_ = std::move(folder); }

    // Prints the sheet on the settings' printer: the printer of that name, or the default
    // printer when it is not installed. PrintError when there is no printer at all.
    void Print();
    // Prints the same sheet into a PDF file at the given resolution; the path is the file
    // name's bytes as the system takes them. WriteError "Unable to write to FILE" when the file
    // cannot be written.
    void PrintToPdf(const std::string& path, int dpi = kPdfResolution);
    // Draws the same sheet on a print preview's printer, on the paper and with the border of a
    // PDF sheet; nothing is counted. Errors as for Print.
    void Preview(QPrinter& printer);

    // Why the last printed sheet could not be counted (the settings file could not be written),
    // or empty. A sheet that was printed is a success all the same: the caller may warn.
    const std::string& CountError() const noexcept { return countError_; }

    const TMURCalSettings& Settings() const { return settings_; }
    // The state of the last job.
    int PageWidth() const { return page_.width; }
    int PageHeight() const { return page_.height; }
    int ScaleX() const { return scaleX_; }
    int ScaleY() const { return scaleY_; }
    int DpiX() const { return page_.dpiX; }
    int DpiY() const { return page_.dpiY; }
    int CalendarBottom() const { return calendarBottom_; }
    int MmX(double mm) const noexcept { return page_.MmX(mm); }
    int MmY(double mm) const noexcept { return page_.MmY(mm); }
    const PrintedSheet& Sheet() const { return sheet_; }

private:
    // Draws the sheet on a device whose paper is set; beginError is the failure's text when
    // the job cannot start.
    void PrintOn(QPagedPaintDevice& device, const std::string& beginError);
    void DrawPage(PageCanvas& canvas);
    void DrawPageHead(PageCanvas& canvas);
    void DrawTitle(PageCanvas& canvas);
    void DrawCalendars(PageCanvas& canvas);
    void DrawMonthHead(PageCanvas& canvas, const PixelRect& band, TDateTime month);
    void DrawMonthGrid(PageCanvas& canvas, const PixelRect& rect, TDateTime month);
    void DrawYear(PageCanvas& canvas, const PixelRect& rect);
    // Records a calendar's screen drawing at `size` into a vector picture, stretches it into the
    // rectangle and notes the size.
    void DrawRecorded(PageCanvas& canvas, const PixelRect& rect, QSize size,
                      const std::function<void(QPainter&)>& paint);
    void DrawLegend(PageCanvas& canvas);
    // The badges of the kinds of change on the sheet's days, from x on the legend's line.
    void DrawChangeLegend(PageCanvas& canvas, int x);
    void DrawFooter(PageCanvas& canvas);
    // Stretches a picture recorded at screen scale with the given size into the rectangle.
    void StretchPicture(PageCanvas& canvas, const QPicture& picture, QSize size,
                        const PixelRect& rect);
    void CountSheet() noexcept;

    TMURCalSettings settings_;
    QPointer<QWidget> owner_;
    std::string bildpakFolder_;
    PageMetrics page_;
    int scaleX_ = 1;
    int scaleY_ = 1;
    int calendarBottom_ = 0;
    PrintedSheet sheet_;
    std::string countError_;
};

// The resolution at which the off-screen controls paint and pictures record: the screen's
// logical dots per inch.
int ScreenDpiX();
int ScreenDpiY();

}  // namespace rv
