#pragma once

// Shared pieces of the year planner tests: a planner away from the user's data folder, of a
// size whose day columns and month rows divide evenly, rendered into an image.

#include <QImage>
#include <QPainter>
#include <QPicture>

#include "grid_test_support.h"
#include "storage/color_value_qt.h"
#include "views/year_view.h"

namespace rvtest {

// 65 + 37 * 20 by 25 + 12 * 25: day cells of 20 x 25 pixels.
inline constexpr QSize kYearSize(805, 325);

class YearTest : public GridTest {
protected:
    YearTest()
    {
        view_.resize(kYearSize);
        view_.SetYear(2009);
    }

    QImage Render(QSize size = kYearSize)
    {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        QPainter painter(&image);
        view_.Paint(painter, size);
        return image;
    }

    // The planner recorded into a picture and replayed onto an image, as the print renderer
    // does.
    QImage RenderThroughPicture(QSize size = kYearSize)
    {
        QPicture picture;
        {
            QPainter recorder(&picture);
            view_.Paint(recorder, size);
        }
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        QPainter painter(&image);
        painter.drawPicture(0, 0, picture);
        return image;
    }

    // A pixel inside a cell, clear of its centred text and of the grid lines.
    QPoint InCell(int col, int row) const
    {
        const rv::YearLayout& l = view_.Layout();
        return {l.ColumnLeft(col) + 1, l.RowTop(row) + 1};
    }

    rv::TmurRondavikYear view_;
};

// below * (255 - alpha) / 255 + over * alpha / 255 per channel, as one truncating division.
inline QRgb Blended(QRgb below, QRgb over, int alpha)
{
    const auto mix = [alpha](int b, int o) { return (b * (255 - alpha) + o * alpha) / 255; };
    return qRgb(mix(qRed(below), qRed(over)), mix(qGreen(below), qGreen(over)),
                mix(qBlue(below), qBlue(over)));
}

inline QRgb Rgb(rv::ColorValue c)
{
    return rv::ToQColor(c).rgb();
}

}  // namespace rvtest
