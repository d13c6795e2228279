#include "views/change_marks.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "storage/utf8_qt.h"

namespace rv {

std::shared_ptr<const Schedule> PlainSchedule()
{
    static const auto plain = std::make_shared<const Schedule>();
    return plain;
}

QColor ChangeBadgeColor(ChangeKind kind) noexcept
{
    switch (kind) {
    case ChangeKind::Extra:
    case ChangeKind::SwappedIn: return {0x15, 0x65, 0xC0};
    case ChangeKind::SwappedAway: return {0x61, 0x61, 0x61};
    case ChangeKind::Sick: return {0xC6, 0x28, 0x28};
    default: return {0x6A, 0x1B, 0x9A};
    }
}

int ChangeBadgeSide(int cellWidth, int cellHeight) noexcept
{
    return std::clamp(std::min(cellWidth, cellHeight) / 4, 8, 18);
}

void DrawChangeBadge(QPainter& painter, const QRect& box, ChangeKind kind)
{
    if (box.width() <= 0 || box.height() <= 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ChangeBadgeColor(kind));
    const qreal radius = std::min(box.width(), box.height()) / 5.0;
    painter.drawRoundedRect(QRectF(box), radius, radius);
    QFont font = painter.font();
    font.setFamily(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(std::max(6, box.height() * 4 / 5));
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(box, Qt::AlignCenter, QString(QChar::fromLatin1(ChangeBadge(kind))));
    painter.restore();
}

void DrawAbsencePattern(QPainter& painter, const QRect& area, ChangeKind kind)
{
    if (area.width() <= 0 || area.height() <= 0)
        return;
    QColor color = ChangeBadgeColor(kind);
    color.setAlpha(110);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(color, Qt::BDiagPattern));
    painter.drawRect(area);
    painter.restore();
}

int DrawChangeLegend(QPainter& painter, const QRect& area,
                     const std::array<bool, kChangeKindCount>& shown, const QFont& font,
                     const QColor& textColor, bool paint)
{
    const QFontMetrics metrics(font, painter.device());
    const int line = metrics.height() + 4;
    const int side = std::max(8, metrics.height() - 2);
    const int gap = metrics.horizontalAdvance(QStringLiteral("  "));
    int x = area.left();
    int y = area.top();
    bool any = false;
    painter.save();
    painter.setFont(font);
    for (const ChangeKind kind : kChangeKinds) {
        if (!shown[static_cast<std::size_t>(kind)])
            continue;
        const QString name = FromUtf8(ChangeKindName(kind));
        const int width = side + 4 + metrics.horizontalAdvance(name);
        if (any && x + width > area.right()) {
            x = area.left();
            y += line;
        }
        any = true;
        if (paint) {
            const QRect badge(x, y + (line - side) / 2, side, side);
            if (IsAbsence(kind))
                DrawAbsencePattern(painter, badge.adjusted(-2, -2, 2, 2), kind);
            DrawChangeBadge(painter, badge, kind);
            painter.setFont(font);
            painter.setPen(textColor);
            painter.drawText(
                QPoint(x + side + 4, y + (line - metrics.height()) / 2 + metrics.ascent()), name);
        }
        x += width + gap;
    }
    painter.restore();
    return any ? y + line - area.top() : 0;
}

}  // namespace rv
