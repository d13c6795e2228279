#include <gtest/gtest.h>

#include "storage/color_value.h"
#include "storage/font_record.h"

namespace {

using namespace rv;

// Arial, 13 pixels high, bold italic, default character set, red: laid out byte by byte as the
// Windows logical-font record plus colour.
const std::string kArialValue = std::string("F3FFFFFF")  // height -13
                                + "00000000"             // width
                                + "08070000"             // escapement 1800
                                + "00000000"             // orientation
                                + "BC020000"             // weight 700
                                +
                                "01"
                                "00"
                                "01"
                                "01"  // italic, underline, strike-out, charset
                                +
                                "00"
                                "00"
                                "04"
                                "22"  // precisions, quality, pitch and family
                                + "417269616C" + std::string(54, '0')  // "Arial", zero-filled
                                + "FF000000";                          // colour 0x000000FF

FontRecord ArialRecord()
{
    FontRecord r;
    r.height = -13;
    r.escapement = 1800;
    r.weight = 700;
    r.italic = 1;
    r.strikeOut = 1;
    r.charSet = 1;
    r.quality = 4;
    r.pitchAndFamily = 0x22;
    r.faceName = "Arial";
    r.color = RgbColor(255, 0, 0);
    return r;
}

TEST(FontRecord, DecodesAndEncodesTheLayout)
{
    ASSERT_EQ(kArialValue.size(), 128u);
    EXPECT_EQ(ParseFontValue(kArialValue), ArialRecord());
    EXPECT_EQ(FormatFontValue(ArialRecord()), kArialValue);

    std::string lower = kArialValue;
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(ParseFontValue(lower), ArialRecord());
    // Digits past the record are not part of it.
    EXPECT_EQ(ParseFontValue(kArialValue + "ABCD"), ArialRecord());
}

TEST(FontRecord, ShortOrMalformedValuesFail)
{
    const std::string cases[] = {
        kArialValue.substr(0, 126),
        kArialValue.substr(0, 127),
        "",
        kArialValue.substr(0, 10) + "G0" + kArialValue.substr(12),
    };
    for (const std::string& value : cases) {
        try {
            ParseFontValue(value);
            ADD_FAILURE() << value;
        } catch (const StreamReadError& e) {
            EXPECT_STREQ(e.what(), "Stream read error");
        }
    }
}

TEST(FontRecord, FaceNamesInTheAnsiCodePage)
{
    FontRecord r = ArialRecord();
    r.faceName = "\xC3\x98vre \xE2\x82\xAC";  // "Øvre €": Ø is 0xD8, € is 0x80 in Windows-1252
    const std::string value = FormatFontValue(r);
    EXPECT_EQ(value.substr(56, 14), "D8767265208000");
    EXPECT_EQ(ParseFontValue(value).faceName, r.faceName);

    r.faceName = std::string(40, 'x');  // cut to 31 bytes and a terminating zero
    EXPECT_EQ(ParseFontValue(FormatFontValue(r)).faceName, std::string(31, 'x'));
    r.faceName = "\xE4\xB8\xAD";  // a character the code page lacks
    EXPECT_EQ(ParseFontValue(FormatFontValue(r)).faceName, "?");
}

}  // namespace
