// The version-info member of an export archive, read as the import reads it. What reads as
// valid is version 1 with a one-line description, and the moment it names survives being
// written again by the export and read back.

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "fuzz_support.h"
#include "transfer/version_info.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const rv::VersionInfoRead read = rv::ReadVersionInfo(rvfuzz::Bytes(data, size));
    if (read.fault != rv::VersionInfoFault::None)
        return 0;
    if (read.info.version != 1 || read.info.description.find_first_of("\r\n") != std::string::npos)
        std::abort();
    const rv::VersionInfoRead again =
        rv::ReadVersionInfo(rv::BuildVersionInfo(read.info.saved, read.info.description));
    // The text holds whole seconds; half a second is the most the two moments may differ.
    if (again.fault != rv::VersionInfoFault::None ||
        std::abs(again.info.saved - read.info.saved) * 86400.0 > 0.5)
        std::abort();
    return 0;
}
