/*
 * Keeps a live preview of the calendar sheet, drawn by the print renderer onto a PDF-format
 * QPrinter, so no real printer is involved. SetSheet stores the record and marks it stale. Refresh
 * asks the view for a new picture. The view's paintRequested signal then calls Draw, which runs
 * the renderer on the view's printer. SameSheet compares only what appears on the sheet, which
 * lets SetSheet skip redraws when nothing visible changed.
 */
#include "print/sheet_preview.h"

#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QVBoxLayout>

#include <cstdio>
#include <exception>

#include "print/print_renderer.h"
#include "storage/utf8_qt.h"

namespace rv {

namespace {

bool SameComponent(const TMURCalComponent& a, const TMURCalComponent& b)
{
    // Compares the drawing-relevant fields one by one; any field left out here would no longer
    // cause a redraw when it changes.
    return a.CalendarType == b.CalendarType && a.Crew == b.Crew &&
           a.PersonalSchedule == b.PersonalSchedule && a.Weeknumbers == b.Weeknumbers &&
           a.Stil == b.Stil && a.GridLineWidth == b.GridLineWidth && a.BackColor == b.BackColor &&
           a.ColorFormiddag == b.ColorFormiddag && a.ColorEttermiddag == b.ColorEttermiddag &&
           a.ColorFri == b.ColorFri && a.ColorNatt == b.ColorNatt &&
           a.SecondColor == b.SecondColor && a.ShowFlags == b.ShowFlags &&
           a.ShowNotes == b.ShowNotes && a.ShowMoon == b.ShowMoon &&
           a.ShowTwelveHour == b.ShowTwelveHour && a.FlagGlyphSize == b.FlagGlyphSize &&
           a.NotesGlyphSize == b.NotesGlyphSize && a.MoonGlyphSize == b.MoonGlyphSize &&
           a.TwelveHourGlyphSize == b.TwelveHourGlyphSize && a.DayFontName == b.DayFontName &&
           a.DayFontSize == b.DayFontSize && a.HolidayFontName == b.HolidayFontName &&
           a.HolidayFontSize == b.HolidayFontSize && a.HeaderFontName == b.HeaderFontName &&
           a.HeaderFontSize == b.HeaderFontSize && a.TextStyleFontName == b.TextStyleFontName &&
           a.TextStyleFontSize == b.TextStyleFontSize;
}

bool SameText(const MURCalTekst& a, const MURCalTekst& b)
{
    return a.Text == b.Text && a.Font == b.Font && a.FontColor == b.FontColor;
}

}  // namespace

bool SameSheet(const TMURCalSettings& a, const TMURCalSettings& b)
{
    return SameComponent(a, b) && a.Months == b.Months && a.Year == b.Year &&
           a.StartDate == b.StartDate && SameText(a.Text1, b.Text1) && SameText(a.Text2, b.Text2) &&
           a.Contents == b.Contents && a.Printer.Paper == b.Printer.Paper &&
           a.Landscape == b.Landscape;
}

SheetPreview::SheetPreview(QWidget* parent)
    : QWidget(parent), printer_(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    // The preview is drawn as a PDF sheet is: no printer needs to answer for it.
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setResolution(kPdfResolution);
    view_ = new QPrintPreviewWidget(printer_.get(), this);
    view_->setObjectName(QStringLiteral("previewSheet"));
    view_->setViewMode(QPrintPreviewWidget::SinglePageView);
    view_->setZoomMode(QPrintPreviewWidget::FitInView);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    connect(view_, &QPrintPreviewWidget::paintRequested, this, &SheetPreview::Draw);
}

// The explicit delete matters because printer_ is destroyed right after this body. QWidget's own
// destructor, which would otherwise delete the child view, runs later still.
SheetPreview::~SheetPreview()
{
    // The view draws on the printer until it goes.
    delete view_;
}

void SheetPreview::SetSheet(const TMURCalSettings& settings)
{
    // The hasSheet_ test lets the first record through even when it equals the default-constructed
    // settings_.
    if (hasSheet_ && SameSheet(settings, settings_))
        return;
    settings_ = settings;
    hasSheet_ = true;
    stale_ = true;
    if (isVisible())
        Refresh();
}

void SheetPreview::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (stale_)
        Refresh();
}

void SheetPreview::Refresh()
{
    stale_ = false;
    // updatePreview makes the view emit paintRequested and so call Draw; fitInView then scales the
    // new page to the widget.
    view_->updatePreview();
    view_->fitInView();
}

void SheetPreview::Draw(QPrinter* printer)
{
    // The view asks for a drawing on its first showing too; without a sheet it stays empty.
    if (!hasSheet_ || !printer)
        return;
    // Counted before rendering, so a drawing that throws counts too. error_ is cleared so that it
    // describes only this attempt.
    ++drawings_;
    error_.clear();
    try {
        TMURRondavikUtskrift renderer(settings_);
        renderer.SetOwnerForm(window());
        renderer.Preview(*printer);
    } catch (const std::exception& e) {
        // A preview that cannot be drawn stays empty; printing reports the same failure.
        error_ = FromUtf8(e.what());
    }
}

}  // namespace rv
