#pragma once

// The stored font record (font_record.h) applied to a QFont and its colour, and the settings
// read that does it.

#include <QColor>
#include <QFont>
#include <string_view>

#include "storage/data_folder.h"
#include "storage/font_record.h"

namespace rv {

// Face, size, weight, italic, underline, strike-out and pitch and family of the record, and its
// colour. A negative height is the pixel size; a positive one is the cell height (ascent plus
// descent), turned into the pixel size that gives that height; 0 keeps the font's size. An empty
// face keeps the font's family. The character set has no Qt counterpart: Qt picks glyphs per
// character.
void ApplyFontRecord(const FontRecord& record, QFont& font, QColor& color);

// The record for a font and colour: the pixel height as a negative height (a size in points
// counts 96 pixels to the inch, as Windows does), weight, style flags, face and colour.
FontRecord FontRecordOf(const QFont& font, const QColor& color);

// Replaces font and colour by the font value stored under section and key of the file of the
// DataFileKind; leaves both unchanged when the key is missing or empty. A value shorter than
// 128 digits fails with StreamReadError ("Stream read error"), the font unchanged.
void ReadFontSetting(QFont& font, QColor& color, std::string_view section, std::string_view key,
                     DataFileKind kind);

}  // namespace rv
