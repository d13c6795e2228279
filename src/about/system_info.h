#pragma once

// The system information of the about box, read from the files Linux keeps it in: the
// operating system (os-release and the kernel), the processor (/proc/cpuinfo) and the memory
// (/proc/meminfo). Each parser takes the file's text, so that other files can be fed in.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rv {

// The processor's full name ("model name"), else its maker ("vendor_id"), of the first
// processor that has one, trimmed; empty when the text has neither.
std::string ProcessorFromCpuinfo(std::string_view text);

struct MemoryStatus {
    std::uint64_t totalBytes = 0;
    std::uint32_t loadPercent = 0;  // share of the physical memory in use, rounded
};

// Total memory and the share in use (all but what MemAvailable counts; on kernels without it,
// all but MemFree, Buffers and Cached). Nothing without a usable MemTotal.
std::optional<MemoryStatus> MemoryFromMeminfo(std::string_view text);

// "16 314 236 KB": the whole KB with the Norwegian thousands separator.
std::string PhysicalMemoryText(std::uint64_t totalBytes);

// "43 %".
std::string MemoryLoadText(std::uint32_t percent);

struct SystemInfoFiles {
    // The first of these that can be read is the os-release file.
    std::vector<std::filesystem::path> osRelease{"/etc/os-release", "/usr/lib/os-release"};
    std::filesystem::path cpuinfo{"/proc/cpuinfo"};
    std::filesystem::path meminfo{"/proc/meminfo"};
};

struct SystemInfoTexts {
    std::string os;
    std::string processor;       // empty when it cannot be read
    std::string physicalMemory;  // both memory texts empty when the memory cannot be read
    std::string memoryInUse;
};

SystemInfoTexts ReadSystemInfoTexts(const SystemInfoFiles& files = {});

}  // namespace rv
