/*
 * Reads one stored font and its colour from section "SkriftType" over a given font.
 */
#include "views/view_look.h"

#include "storage/data_folder.h"
#include "storage/font_record_qt.h"

namespace rv {

GridFont UserFont(GridFont font, const char* key)
{
    ReadFontSetting(font.font, font.color, "SkriftType", key, DataFileKind::Data);
    return font;
}

}  // namespace rv
