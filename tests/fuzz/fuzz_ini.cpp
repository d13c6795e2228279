// The INI settings files (Data.rvd, Wallpaper.rvd) and the values in them: numbers, Booleans,
// font records. A value that can be stored must read back as written, also after a round trip
// through the file's bytes.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_support.h"
#include "storage/font_record.h"
#include "storage/ini_file.h"
#include "storage/str_convert.h"

namespace {

void ReadValue(const rv::IniDocument& doc, std::string_view section, std::string_view key)
{
    const auto value = doc.Value(section, key);
    if (!value)
        return;
    std::int32_t number = 0;
    rv::TryStrToInt(*value, number);
    bool flag = false;
    rv::TryStrToBool(*value, flag);
    try {
        const rv::FontRecord record = rv::ParseFontValue(*value);
        if (rv::ParseFontValue(rv::FormatFontValue(record)).height != record.height)
            std::abort();
    } catch (const rv::StreamReadError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes = rvfuzz::Bytes(data, size);
    rv::IniDocument doc = rv::IniDocument::Parse(bytes);
    for (const auto& [section, key] : {std::pair{"Col", "f"},
                                       {"SkriftType", "Days"},
                                       {"WallWizLast", "SizeW"},
                                       {"Stats", "PrintM"}})
        ReadValue(doc, section, key);

    // The first line's text as a section and key of its own, when it can be stored.
    const std::string_view first = bytes.substr(0, bytes.find_first_of("\r\n"));
    const std::string name(first.substr(0, 40));
    for (const auto& [section, key] : {std::pair{std::string("Stats"), std::string("PrintM")},
                                       {name, std::string("k")},
                                       {std::string("Col"), name}}) {
        const std::string value = "v" + std::to_string(size);
        if (!rv::IniDocument::CanStore(section, key, value) || !doc.Writable())
            continue;
        doc.SetValue(section, key, value);
        if (doc.Value(section, key) != value)
            std::abort();
        const rv::IniDocument again = rv::IniDocument::Parse(doc.Serialize());
        if (again.Value(section, key) != value)
            std::abort();
    }
    if (doc.Writable()) {
        doc.Remove("Stats", "PrintM");
        rv::IniDocument::Parse(doc.Serialize());
    }
    return 0;
}
