/*
 * Paints the panel icon. DrawShiftIcon fills a transparent square with a rounded rectangle in the
 * shift colour, outlines it in a darker shade, and centres the bold letter in black or white by
 * luminance. ShiftIcon draws this at six pixel sizes into one QIcon, so the panel can use the
 * nearest size.
 */
#include "shift_icon.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace rv {

namespace {

// Relative luminance weights (ITU-R BT.709) for choosing the letter's colour.
double Luminance(const QColor& color)
{
    return 0.2126 * color.redF() + 0.7152 * color.greenF() + 0.0722 * color.blueF();
}

}  // namespace

QImage DrawShiftIcon(const QColor& color, const QString& letter, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Half-pixel inset puts the one-pixel outline on pixel centres so antialiasing keeps it sharp.
    const QRectF square(0.5, 0.5, size - 1.0, size - 1.0);
    const double radius = size * 0.18;
    // The outline is 1 px up to size 32 and 2 px at 64.
    painter.setPen(QPen(color.darker(160), std::max(1.0, size / 32.0)));
    painter.setBrush(color);
    painter.drawRoundedRect(square.adjusted(size * 0.03, size * 0.03, -size * 0.03, -size * 0.03),
                            radius, radius);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    // The letter is 68% of the height, at least 6 px: 10 px at size 16, 43 px at size 64.
    font.setPixelSize(std::max(6, static_cast<int>(size * 0.68)));
    painter.setFont(font);
    // kNoShiftColor grey (0xd0 per channel) has luminance ≈ 0.82, so its letter is black.
    painter.setPen(Luminance(color) > 0.5 ? Qt::black : Qt::white);
    painter.drawText(square, Qt::AlignCenter, letter);
    return image;
}

QIcon ShiftIcon(const QColor& color, const QString& letter)
{
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64})
        icon.addPixmap(QPixmap::fromImage(DrawShiftIcon(color, letter, size)));
    return icon;
}

}  // namespace rv
