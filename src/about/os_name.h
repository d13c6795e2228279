#pragma once

// The operating-system line of the about box: a name, two blanks, "Version" and the version,
// and on a second line the service-pack text when there is one. On Linux the name is the
// distribution's PRETTY_NAME from os-release and the version the kernel release; the Windows
// names are kept as a table for the host's own platform.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rv {

// "Windows XP  Version 5.1" and, when the service-pack text is not blank, a line break and
// that text.
std::string OsLine(std::string_view name, std::string_view version,
                   std::string_view servicePack = {});

// The value of `key` in os-release text (one KEY=value a line, "#" comments, values quoted with
// double or single quotes or bare, backslash escapes as the shell reads them; the last
// assignment wins). Lines that do not follow these rules are skipped. Nothing when the key is
// not set.
std::optional<std::string> OsReleaseValue(std::string_view text, std::string_view key);

// The release of the running kernel ("6.1.0-18-amd64"), empty when it cannot be read.
std::string KernelRelease();

// The Linux line: PRETTY_NAME (os-release's own default "Linux" when the text does not set it
// or there is none) and the kernel release. Without a kernel release the name is "Unknown" and
// the version 0.0.
std::string LinuxOsLine(std::optional<std::string_view> osRelease, std::string_view kernel);

enum class WindowsLine : std::uint8_t { Consumer, Nt };

struct WindowsVersion {
    WindowsLine line = WindowsLine::Nt;
    int major = 0;
    int minor = 0;
    std::string servicePack;
};

// "Windows XP", "Windows 98 Second Edition" (4.10 with "A" as the service pack's second
// character), ... and "Unknown" for a version the table does not know.
std::string_view WindowsName(const WindowsVersion& version);

// The whole line for a Windows version; without a version "Unknown  Version 0.0".
std::string WindowsOsLine(const std::optional<WindowsVersion>& version);

}  // namespace rv
