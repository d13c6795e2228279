#include "views/angled_text.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

namespace rv {

void DrawAngledText(QPainter& painter, int x, int y, const QString& text, int angle)
{
    QFont font = painter.font();
    font.setFamily(QStringLiteral("Arial"));
    font.setPointSize(10);
    painter.setFont(font);

    // The text's top-left corner stays at (x, y); the text turns about it. Qt's rotation is
    // clockwise for positive angles in y-down coordinates, so the angle is negated.
    const QFontMetrics metrics(font, painter.device());
    painter.save();
    painter.translate(x, y);
    painter.rotate(-angle);
    painter.drawText(0, metrics.ascent(), text);
    painter.restore();
}

}  // namespace rv
