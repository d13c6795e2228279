// A stored font record and colour mapped onto a Qt font and colour, as every drawing does with
// the fonts of SkriftType.

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <cstdint>

#include "fuzz_support.h"
#include "storage/color_value_qt.h"
#include "storage/font_record.h"
#include "storage/font_record_qt.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    rvfuzz::EnsureGuiApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    rvfuzz::EnsureGuiApplication();
    try {
        const rv::FontRecord record = rv::ParseFontValue(rvfuzz::Bytes(data, size));
        QFont font(QStringLiteral("Liberation Sans"), 10);
        QColor color;
        rv::ApplyFontRecord(record, font, color);
        QFontMetrics(font).horizontalAdvance(QStringLiteral("Mandag 12"));
        rv::FontRecordOf(font, color);
        rv::ToQColor(record.color);
    } catch (const rv::StreamReadError&) {
    }
    return 0;
}
