/*
 * Recolours a month or year sample picture by swapping its fixed mark colours in the SVG text for
 * the user's shift colours. It then renders the picture for a screen of the given pixel ratio.
 */
#include "print/type_sample.h"

#include <QColor>

#include "storage/color_value_qt.h"
#include "storage/picture_loader_qt.h"
#include "storage/vector_picture_qt.h"

namespace rv {

namespace {

// The colours the samples are drawn in, in the order morning, afternoon, night, day off.
constexpr const char* kSampleColours[] = {"#3a3f4b", "#2e86de", "#d33a2c", "#2e9e4f"};

QByteArray SvgColour(ColorValue value)
{
    if (value == kNoColor)
        return "none";
    return ToQColor(value).name(QColor::HexRgb).toLatin1();
}

}  // namespace

QImage TypeSample(bool yearSheet, const ShiftColors& colors, QSize size, qreal ratio)
{
    VectorPicture picture = LoadGraphicResource(yearSheet ? "PREVIEW_YEAR_V" : "PREVIEW_MONTH_V");
    QByteArray svg = picture.Data();
    const ColorValue user[] = {colors.morning, colors.afternoon, colors.night, colors.dayOff};
    // Matching each colour together with its quotes touches only whole attribute values. A kind
    // set to kNoColor becomes "none".
    for (int kind = 0; kind < 4; ++kind)
        svg.replace(QByteArray("\"") + kSampleColours[kind] + '"',
                    '"' + SvgColour(user[kind]) + '"');
    picture.LoadSvg(svg);
    // For a size of 100x60 at ratio 2, the image is 200x120 pixels, shown at 100x60 logical
    // pixels.
    QImage image = picture.ToImage((QSizeF(size) * ratio).toSize());
    image.setDevicePixelRatio(ratio);
    return image;
}

}  // namespace rv
