/*
 * Reads the about box's system facts from Linux text files and turns them into display strings.
 * ReadSystemInfoTexts reads each file whole with ReadText, hands the text to a parser
 * (LinuxOsLine, ProcessorFromCpuinfo, MemoryFromMeminfo) and formats the results. ForEachField is
 * the shared splitter for the "key : value" lines of cpuinfo and meminfo. A file that cannot be
 * read leaves its texts empty, except the OS line, which always gets a value.
 */
#include "about/system_info.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <iterator>

#include "about/os_name.h"
#include "calendar/regional_number.h"
#include "storage/str_convert.h"

namespace rv {

namespace {

// Files under /proc report a size of 0, so read until the end instead of by size.
std::optional<std::string> ReadText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Reaching the end of the file sets eof and fail but not bad, so only a real read error
    // rejects the text.
    if (in.bad())
        return std::nullopt;
    return text;
}

// Calls `take(key, value)` for each "key : value" line, both trimmed.
template <typename Take>
void ForEachField(std::string_view text, Take take)
{
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Lines without a colon, such as the blank lines between cpuinfo's processor blocks, are
        // skipped. Only the first colon splits a line, so a value may itself contain colons.
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos)
            continue;
        take(TrimBlanks(line.substr(0, colon)), TrimBlanks(line.substr(colon + 1)));
    }
}

// "16314236 kB" in bytes; nothing for anything else.
std::optional<std::uint64_t> MeminfoBytes(std::string_view value)
{
    std::uint64_t number = 0;
    const auto [rest, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // A value that does not start with a digit, or whose number does not fit in 64 bits, yields
    // nothing.
    if (error != std::errc{} || rest == value.data())
        return std::nullopt;
    const std::string_view unit = TrimBlanks(value.substr(rest - value.data()));
    if (unit.empty())
        return number;
    // Only "kB" is accepted as a unit, and the value is refused if multiplying by 1024 would pass
    // 2^64.
    if (unit != "kB" || number > UINT64_MAX / 1024)
        return std::nullopt;
    return number * 1024;
}

}  // namespace

std::string ProcessorFromCpuinfo(std::string_view text)
{
    std::string vendor;
    std::string model;
    ForEachField(text, [&](std::string_view key, std::string_view value) {
        // Only the first value of each key is kept, so later processor blocks, which repeat the
        // keys, are ignored.
        if (key == "model name" && model.empty())
            model = value;
        else if (key == "vendor_id" && vendor.empty())
            vendor = value;
    });
    return model.empty() ? vendor : model;
}

std::optional<MemoryStatus> MemoryFromMeminfo(std::string_view text)
{
    std::optional<std::uint64_t> total, available, free, buffers, cached;
    ForEachField(text, [&](std::string_view key, std::string_view value) {
        if (key == "MemTotal")
            total = MeminfoBytes(value);
        else if (key == "MemAvailable")
            available = MeminfoBytes(value);
        else if (key == "MemFree")
            free = MeminfoBytes(value);
        else if (key == "Buffers")
            buffers = MeminfoBytes(value);
        else if (key == "Cached")
            cached = MeminfoBytes(value);
    });
    // A missing, malformed or zero MemTotal gives nothing, which also rules out dividing by zero
    // below.
    if (!total || *total == 0)
        return std::nullopt;
    std::uint64_t unused = 0;
    // For example, MemTotal 16000000 kB and MemAvailable 9000000 kB give 7000000 kB used, which is
    // 43.75 %, rounded to 44.
    if (available)
        unused = *available;
    else if (free)
        unused = *free + buffers.value_or(0) + cached.value_or(0);
    // The min keeps used from going below zero when the free memory adds up to more than the
    // total.
    const std::uint64_t used = *total - std::min(unused, *total);
    // Scale both down until used * 100 cannot overflow; only sizes beyond any real memory do.
    std::uint64_t scaledUsed = used;
    std::uint64_t scaledTotal = *total;
    while (scaledTotal > UINT64_MAX / 100) {
        scaledUsed >>= 10;
        scaledTotal >>= 10;
    }
    // Adding half the total before dividing rounds to the nearest percent instead of down.
    const auto percent = (scaledUsed * 100 + scaledTotal / 2) / scaledTotal;
    return MemoryStatus{*total, static_cast<std::uint32_t>(percent)};
}

std::string PhysicalMemoryText(std::uint64_t totalBytes)
{
    // Shown in whole KB; leftover bytes below 1024 are dropped.
    return FormatThousands(totalBytes / 1024) + " KB";
}

std::string MemoryLoadText(std::uint32_t percent)
{
    return std::to_string(percent) + " %";
}

SystemInfoTexts ReadSystemInfoTexts(const SystemInfoFiles& files)
{
    SystemInfoTexts texts;
    std::optional<std::string> osRelease;
    // The first readable path wins. If none can be read, LinuxOsLine gets no text and names the
    // system "Linux".
    for (const std::filesystem::path& path : files.osRelease) {
        osRelease = ReadText(path);
        if (osRelease)
            break;
    }
    texts.os = LinuxOsLine(osRelease ? std::optional<std::string_view>(*osRelease) : std::nullopt,
                           KernelRelease());
    if (const auto cpuinfo = ReadText(files.cpuinfo))
        texts.processor = ProcessorFromCpuinfo(*cpuinfo);
    if (const auto meminfo = ReadText(files.meminfo)) {
        if (const auto memory = MemoryFromMeminfo(*meminfo)) {
            texts.physicalMemory = PhysicalMemoryText(memory->totalBytes);
            texts.memoryInUse = MemoryLoadText(memory->loadPercent);
        }
    }
    return texts;
}

}  // namespace rv
