/*
 * Turns the window rectangle into its stored text and back, fits a wanted rectangle into a
 * screen's work area, and reads and writes the rectangle with the maximised flag in the Oppstart
 * section. FitWindow handles the client area and the frame margins separately, so the frame as
 * well as the client area stays inside available.
 */
#include "window_geometry.h"

#include <QStringList>

#include <algorithm>

#include "storage/settings.h"
#include "storage/utf8_qt.h"

namespace rv {

namespace {

constexpr char kSection[] = "Oppstart";
constexpr char kRectKey[] = "Vindu";
constexpr char kMaximisedKey[] = "Maksimert";

// v brought into [low, high]; low wins when the range is empty.
int Bound(int v, int low, int high) noexcept
{
    // For example, Bound(5, 10, 3) gives 10: min first gives 3, then max raises it to 10.
    return std::max(low, std::min(v, high));
}

}  // namespace

std::optional<QRect> ParseWindowRect(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    // Exactly four comma-separated fields: "1,2,3" and "1,2,3,4,5" both fail.
    if (parts.size() != 4)
        return std::nullopt;
    int v[4] = {};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        // Fields may have spaces around them, and a negative left or top is kept.
        v[i] = parts[i].trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    if (v[2] < 1 || v[3] < 1)
        return std::nullopt;
    return QRect(v[0], v[1], v[2], v[3]);
}

QString FormatWindowRect(const QRect& rect)
{
    return QStringLiteral("%1,%2,%3,%4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

QRect FitWindow(const QRect& wanted, QSize defaultSize, const QRect& available, QSize minimum,
                const QMargins& frame) noexcept
{
    const int frameWidth = frame.left() + frame.right();
    const int frameHeight = frame.top() + frame.bottom();
    const QSize size = wanted.isValid() ? wanted.size() : defaultSize;
    // The wanted size is cut to what fits beside the frame, and the minimum wins when the two
    // conflict. With 1000 available, frames of 8 and 8, 1200 wanted and a minimum of 400, the
    // width is 984.
    const int width =
        std::max(std::min(size.width(), available.width() - frameWidth), minimum.width());
    const int height =
        std::max(std::min(size.height(), available.height() - frameHeight), minimum.height());
    // The default size stands in the middle, its frame included.
    QPoint topLeft =
        wanted.isValid()
            ? wanted.topLeft()
            : QPoint(
                  available.left() + (available.width() - width - frameWidth) / 2 + frame.left(),
                  available.top() + (available.height() - height - frameHeight) / 2 + frame.top());
    const int left = available.left() + frame.left();
    const int top = available.top() + frame.top();
    // Bound's low wins when the window is too large to fit, so the top-left corner stays on
    // screen. With left 0, right 999, frames of 8 and width 984, both bounds are 8, so x becomes
    // 8.
    topLeft.setX(Bound(topLeft.x(), left, available.right() + 1 - frame.right() - width));
    topLeft.setY(Bound(topLeft.y(), top, available.bottom() + 1 - frame.bottom() - height));
    return QRect(topLeft, QSize(width, height));
}

HostGeometry ReadHostGeometry()
{
    constexpr DataFileKind kData = DataFileKind::Data;
    HostGeometry g;
    // A missing or unparsable value leaves normal as a default-constructed, null rectangle.
    if (const auto rect =
            ParseWindowRect(FromUtf8(ReadStringSetting(kSection, kRectKey, "", kData))))
        g.normal = *rect;
    g.maximised = ReadBoolSetting(kSection, kMaximisedKey, false, kData);
    return g;
}

void WriteHostGeometry(const HostGeometry& geometry)
{
    constexpr DataFileKind kData = DataFileKind::Data;
    // A null rectangle is written as "0,0,0,0", which ParseWindowRect refuses on reading because
    // its size is empty.
    WriteStringSetting(kSection, kRectKey, ToUtf8(FormatWindowRect(geometry.normal)), kData);
    WriteBoolSetting(kSection, kMaximisedKey, geometry.maximised, kData);
}

}  // namespace rv
