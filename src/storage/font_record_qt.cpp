#include "storage/font_record_qt.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>

#include "storage/color_value_qt.h"
#include "storage/desktop_dpi.h"
#include "storage/settings.h"
#include "storage/utf8_qt.h"

namespace rv {

namespace {

// Low bits of pitch and family: 1 fixed pitch. High nibble: the family.
constexpr std::uint8_t kFixedPitch = 0x01;
constexpr std::uint8_t kFamilyRoman = 0x10;
constexpr std::uint8_t kFamilySwiss = 0x20;
constexpr std::uint8_t kFamilyModern = 0x30;
constexpr std::uint8_t kFamilyScript = 0x40;
constexpr std::uint8_t kFamilyDecorative = 0x50;
constexpr std::uint8_t kNonAntialiasedQuality = 3;

constexpr int kNormalWeight = 400;
// Heights beyond any font on a screen or a page; a stored record may hold any 32-bit number,
// whose negation (INT_MIN) or square does not fit, and a font thousands of pixels high would
// take seconds to draw.
constexpr std::int32_t kMaxFontPixels = 2000;

QFont::StyleHint StyleHintOf(std::uint8_t pitchAndFamily)
{
    switch (pitchAndFamily & 0xF0) {
    case kFamilyRoman: return QFont::Serif;
    case kFamilySwiss: return QFont::SansSerif;
    case kFamilyModern: return QFont::TypeWriter;
    case kFamilyScript: return QFont::Cursive;
    case kFamilyDecorative: return QFont::Decorative;
    default: return QFont::AnyStyle;
    }
}

std::uint8_t FamilyOf(QFont::StyleHint hint)
{
    switch (hint) {
    case QFont::Serif: return kFamilyRoman;
    case QFont::SansSerif: return kFamilySwiss;
    case QFont::TypeWriter: return kFamilyModern;
    case QFont::Cursive: return kFamilyScript;
    case QFont::Decorative: return kFamilyDecorative;
    default: return 0;
    }
}

}  // namespace

void ApplyFontRecord(const FontRecord& record, QFont& font, QColor& color)
{
    QFont result = font;
    if (!record.faceName.empty())
        result.setFamily(FromUtf8(record.faceName));
    result.setStyleHint(StyleHintOf(record.pitchAndFamily));
    result.setFixedPitch((record.pitchAndFamily & kFixedPitch) != 0);
    result.setWeight(record.weight == 0
                         ? QFont::Normal
                         : static_cast<QFont::Weight>(std::clamp(record.weight, 1, 1000)));
    result.setItalic(record.italic != 0);
    result.setUnderline(record.underline != 0);
    result.setStrikeOut(record.strikeOut != 0);
    if (record.quality == kNonAntialiasedQuality)
        result.setStyleStrategy(QFont::NoAntialias);
    const std::int32_t height = std::clamp(record.height, -kMaxFontPixels, kMaxFontPixels);
    if (height < 0) {
        result.setPixelSize(std::max(1, -height));
    } else if (height > 0) {
        // A cell height includes the internal leading; scale the pixel size by the font's own
        // ratio of cell to character height.
        result.setPixelSize(height);
        const int cell = QFontMetrics(result).height();
        if (cell > 0)
            result.setPixelSize(std::max(
                1, static_cast<int>(std::lround(static_cast<double>(height) * height / cell))));
    }
    font = result;
    color = ToQColor(record.color);
}

FontRecord FontRecordOf(const QFont& font, const QColor& color)
{
    FontRecord r;
    const int pixels = font.pixelSize() > 0 ? font.pixelSize() : PointsToPixels(font.pointSizeF());
    r.height = -pixels;
    r.weight = font.weight() == QFont::Normal ? kNormalWeight : static_cast<int>(font.weight());
    r.italic = font.italic() ? 1 : 0;
    r.underline = font.underline() ? 1 : 0;
    r.strikeOut = font.strikeOut() ? 1 : 0;
    r.pitchAndFamily = static_cast<std::uint8_t>(FamilyOf(font.styleHint()) |
                                                 (font.fixedPitch() ? kFixedPitch : 0));
    r.faceName = font.family().toStdString();
    r.color = FromQColor(color);
    return r;
}

void ReadFontSetting(QFont& font, QColor& color, std::string_view section, std::string_view key,
                     DataFileKind kind)
{
    if (const std::optional<FontRecord> record = ReadFontRecordSetting(section, key, kind))
        ApplyFontRecord(*record, font, color);
}

}  // namespace rv
