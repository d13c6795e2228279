#include "storage/color_value_qt.h"

#include <QGuiApplication>
#include <QPalette>
#include <array>

namespace rv {

namespace {

struct SystemColor {
    int role;          // QPalette::ColorRole, or -1 when the palette has none for it
    ColorValue color;  // the Windows default, 0x00BBGGRR
};

// Indexed by the Windows COLOR_* number (0 scroll bar ... 30 menu bar).
constexpr int kNoRole = -1;
const std::array<SystemColor, 31> kSystemColors = {{
    {kNoRole, 0xC8C8C8},                    // scroll bar
    {kNoRole, 0x000000},                    // desktop
    {QPalette::Highlight, 0xD1B499},        // active caption
    {kNoRole, 0xDBCDBF},                    // inactive caption
    {QPalette::Window, 0xF0F0F0},           // menu
    {QPalette::Base, 0xFFFFFF},             // window
    {kNoRole, 0x646464},                    // window frame
    {QPalette::WindowText, 0x000000},       // menu text
    {QPalette::Text, 0x000000},             // window text
    {QPalette::HighlightedText, 0x000000},  // caption text
    {kNoRole, 0xB4B4B4},                    // active border
    {kNoRole, 0xFCF7F4},                    // inactive border
    {QPalette::Dark, 0xABABAB},             // application workspace
    {QPalette::Highlight, 0xFF9933},        // highlight
    {QPalette::HighlightedText, 0xFFFFFF},  // highlighted text
    {QPalette::Button, 0xF0F0F0},           // button face
    {QPalette::Dark, 0xA0A0A0},             // button shadow
    {QPalette::PlaceholderText, 0x6D6D6D},  // grey text
    {QPalette::ButtonText, 0x000000},       // button text
    {kNoRole, 0x544E43},                    // inactive caption text
    {QPalette::Light, 0xFFFFFF},            // button highlight
    {QPalette::Shadow, 0x696969},           // 3-D dark shadow
    {QPalette::Midlight, 0xE3E3E3},         // 3-D light
    {QPalette::ToolTipText, 0x000000},      // tool-tip text
    {QPalette::ToolTipBase, 0xE1FFFF},      // tool-tip background
    {kNoRole, 0xB5B5B5},                    // unused
    {QPalette::Link, 0xCC6600},             // hot-tracked item
    {kNoRole, 0xEAD1B9},                    // gradient of the active caption
    {kNoRole, 0xF2E4D7},                    // gradient of the inactive caption
    {QPalette::Highlight, 0xFF9933},        // menu highlight
    {QPalette::Window, 0xF0F0F0},           // menu bar
}};

QColor FromPlain(ColorValue c)
{
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

}  // namespace

QColor ToQColor(ColorValue value)
{
    if (value == kNoColor)
        return QColor();
    if (!IsSystemColor(value))
        return FromPlain(value);
    const auto index = static_cast<std::size_t>(SystemColorIndex(value));
    if (index >= kSystemColors.size())
        return QColor(Qt::black);
    const SystemColor& entry = kSystemColors[index];
    if (entry.role != kNoRole)
        return QGuiApplication::palette().color(static_cast<QPalette::ColorRole>(entry.role));
    return FromPlain(entry.color);
}

ColorValue FromQColor(const QColor& color)
{
    if (!color.isValid())
        return kNoColor;
    return RgbColor(color.red(), color.green(), color.blue());
}

}  // namespace rv
