#include "views/change_marks.h"

#include <QFontMetrics>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <mutex>
#include <vector>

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

namespace {

// The badge drawn as vectors: a rounded square with the letter centred.
void PaintBadge(QPainter& painter, const QRectF& box, ChangeKind kind)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ChangeBadgeColor(kind));
    const qreal radius = std::min(box.width(), box.height()) / 5.0;
    painter.drawRoundedRect(box, radius, radius);
    // A font of its own, not the painter's: a badge looks the same whatever font the cell
    // around it uses, and the same drawn live as kept.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(std::max(6, static_cast<int>(box.height()) * 4 / 5));
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(box, Qt::AlignCenter, QString(QChar::fromLatin1(ChangeBadge(kind))));
    painter.restore();
}

// A screen paint draws the same few badges on many cells, and laying out the letter is most of
// a badge's cost: badges drawn for pixels are drawn once per kind, size and pixel ratio and
// kept. Views of several sizes share the cache, so it is emptied when it grows past a few
// dozen pictures.
class BadgeCache {
public:
    QImage Get(ChangeKind kind, QSize size, qreal ratio)
    {
        const std::lock_guard lock(mutex_);
        for (const Entry& entry : entries_)
            if (entry.kind == kind && entry.size == size && entry.ratio == ratio)
                return entry.image;
        if (entries_.size() >= kLimit)
            entries_.clear();
        QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            PaintBadge(painter, QRectF(QPointF(0, 0), QSizeF(size)), kind);
        }
        entries_.push_back({kind, size, ratio, image});
        return image;
    }

private:
    static constexpr std::size_t kLimit = 64;
    struct Entry {
        ChangeKind kind;
        QSize size;
        qreal ratio;
        QImage image;
    };
    std::mutex mutex_;
    std::vector<Entry> entries_;
};

// A kept picture looks the same as the vectors only where the painter puts pixels unscaled;
// printers, recorded pictures and scaled painters get the vectors.
bool DrawsPixelsUnscaled(const QPainter& painter)
{
    const QPaintEngine* engine = painter.paintEngine();
    return engine != nullptr && engine->type() == QPaintEngine::Raster &&
           painter.worldTransform().type() <= QTransform::TxTranslate;
}

}  // namespace

void DrawChangeBadge(QPainter& painter, const QRect& box, ChangeKind kind)
{
    if (box.width() <= 0 || box.height() <= 0)
        return;
    if (!DrawsPixelsUnscaled(painter)) {
        PaintBadge(painter, QRectF(box), kind);
        return;
    }
    static BadgeCache cache;
    const qreal ratio = painter.device()->devicePixelRatioF();
    painter.drawImage(box.topLeft(), cache.Get(kind, box.size(), ratio));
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
