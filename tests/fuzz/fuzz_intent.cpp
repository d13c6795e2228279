// The intent record of an interrupted change, as a program reads it at its start: whatever it
// holds, the reader accepts only records that name data files by their own names and suffixes
// of our own form, and what it accepts is written back byte for byte.

#include <cstdint>
#include <cstdlib>

#include "fuzz_support.h"
#include "storage/data_folder.h"
#include "storage/intent_record.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes = rvfuzz::Bytes(data, size);
    const std::optional<rv::IntentRecord> record = rv::ParseIntentRecord(bytes);
    if (!record)
        return 0;
    for (const rv::IntentEntry& e : record->entries)
        if (!rv::IsDataFileName(e.name) || !rv::IsTemporarySuffix(e.suffix))
            std::abort();
    if (rv::FormatIntentRecord(*record) != bytes)
        std::abort();
    return 0;
}
