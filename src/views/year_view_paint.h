#pragma once

// The drawing of the year planner on any painter (a widget, a QImage, a QPicture): the
// background, each column's cell fills and then its texts, edges and flags, the grid lines,
// the etched frame and the today picture, in that order.

#include <QImage>
#include <QPalette>
#include <QPen>
#include <QRect>

#include "calendar/tdatetime.h"
#include "storage/color_value.h"
#include "views/blend.h"
#include "views/month_grid_cells.h"
#include "views/month_grid_types.h"
#include "views/year_view_cells.h"
#include "views/year_view_layout.h"

class QPainter;

namespace rv {

// Where the background picture of the given size is drawn. Stretched: the control, or with
// `proportional` the largest rectangle of the picture's aspect ratio that fits it, centred;
// then its left edge moves right past the month column and its top edge down past the heading
// row. Unstretched: the picture's own size, placed by layout and alignment.
QRect YearBackgroundRect(const ViewBackground& background, const YearLayout& layout, QSize picture);

// The pictures and scratch images of a paint, owned by the control and reused.
struct YearPaintTools {
    QImage todayPicture;
    QImage flagGlyph;
    BlendScratch scratch;
};

// Everything a paint reads.
struct YearPaintInput {
    const YearLook& look;  // with the fonts and the background
    const YearCellTexts& cells;
    const YearDayInfo& days;
    int year;
    const YearLayout& layout;
    const QPen& gridPen;
    const QPalette& palette;  // the light and shadow colours of the raised edges
    TDateTime today;
};

class YearViewPainter {
public:
    YearViewPainter(const YearPaintInput& input, YearPaintTools& tools);

    // Background to today picture onto the painter, at the layout's size.
    void Paint(QPainter& painter);

    // The cell whose today picture was drawn by the last Paint, if any.
    bool HasTodayCell() const { return hasToday_; }
    YearCell TodayCell() const { return todayCell_; }

private:
    void PaintBackground(QPainter& painter);
    void FillCell(QPainter& painter, int col, int row);
    void PaintCellDetail(QPainter& painter, int col, int row);
    void PaintText(QPainter& painter, int col, int row, const QString& text);
    void PaintGridLines(QPainter& painter);

    YearPaintInput in_;
    YearPaintTools& tools_;
    CivilDate today_;
    bool hasToday_ = false;
    YearCell todayCell_;
};

}  // namespace rv
