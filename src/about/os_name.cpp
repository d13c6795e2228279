/*
 * Builds the operating-system line for the about box. On Linux, LinuxOsLine takes PRETTY_NAME from
 * os-release text through OsReleaseValue, whose ParseValue reads a value as the shell would, and
 * pairs it with the kernel release from uname. For Windows, WindowsName looks the version up in a
 * fixed table. Both paths end in OsLine, which joins name and version and adds a non-blank
 * service-pack text on its own line.
 */
#include "about/os_name.h"

#include <sys/utsname.h>

#include <array>

#include "storage/str_convert.h"

namespace rv {

namespace {

// The name used when no input gives one; the two line builders pair it with version "0.0", and
// WindowsName returns it for versions it does not know.
constexpr std::string_view kUnknownName = "Unknown";

// A value as the shell reads one word: quoted and bare pieces joined, nothing after it.
// Nothing for an open quote or a blank outside quotes.
std::optional<std::string> ParseValue(std::string_view raw)
{
    std::string value;
    std::size_t i = 0;
    while (i < raw.size()) {
        const char c = raw[i++];
        // Single quotes keep everything up to the next single quote literally, backslashes
        // included: 'a\b' gives a\b.
        if (c == '\'') {
            const std::size_t end = raw.find('\'', i);
            if (end == std::string_view::npos)
                return std::nullopt;
            value.append(raw.substr(i, end - i));
            i = end + 1;
        } else if (c == '"') {
            for (;;) {
                if (i >= raw.size())
                    return std::nullopt;
                const char q = raw[i++];
                if (q == '"')
                    break;
                // Inside double quotes a backslash escapes only these; before anything else
                // it stands for itself.
                if (q == '\\' && i < raw.size() &&
                    std::string_view("\"\\$`").find(raw[i]) != std::string_view::npos)
                    value += raw[i++];
                else
                    value += q;
            }
        } else if (c == '\\') {
            // Outside quotes, a backslash takes the next character literally; a lone backslash at
            // the end is dropped.
            if (i < raw.size())
                value += raw[i++];
        } else if (c == ' ' || c == '\t') {
            // An unquoted blank starts a second word, so the value is rejected and OsReleaseValue
            // skips the line.
            return std::nullopt;
        } else {
            value += c;
        }
    }
    return value;
}

struct WindowsNameRow {
    WindowsLine line;
    int major;
    int minor;
    bool secondEdition;  // the service-pack text's second character is "A"
    std::string_view name;
};

// First matching row wins, so the Second Edition row stands before plain Windows 98.
constexpr std::array kWindowsNames{
    WindowsNameRow{WindowsLine::Consumer, 4, 0, false, "Windows 95"},
    WindowsNameRow{WindowsLine::Consumer, 4, 10, true, "Windows 98 Second Edition"},
    WindowsNameRow{WindowsLine::Consumer, 4, 10, false, "Windows 98"},
    WindowsNameRow{WindowsLine::Consumer, 4, 90, false, "Windows Millennium"},
    WindowsNameRow{WindowsLine::Nt, 4, 0, false, "Windows NT"},
    WindowsNameRow{WindowsLine::Nt, 5, 0, false, "Windows 2000"},
    WindowsNameRow{WindowsLine::Nt, 5, 1, false, "Windows XP"},
    WindowsNameRow{WindowsLine::Nt, 5, 2, false, "Server 2003"},
    WindowsNameRow{WindowsLine::Nt, 6, 0, false, "Windows Vista"},
};

}  // namespace

// TrimBlanks only decides whether the service pack is appended; the text itself goes in untrimmed.
std::string OsLine(std::string_view name, std::string_view version, std::string_view servicePack)
{
    std::string line{name};
    line += "  Version ";
    line += version;
    if (!TrimBlanks(servicePack).empty()) {
        line += '\n';
        line += servicePack;
    }
    return line;
}

std::optional<std::string> OsReleaseValue(std::string_view text, std::string_view key)
{
    std::optional<std::string> found;
    // Lines are read in order. A later valid assignment replaces an earlier one, while an
    // unparsable one leaves the earlier value in place.
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // For CRLF text, the carriage return is cut before trimming and parsing.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        line = TrimBlanks(line);
        if (line.empty() || line[0] == '#')
            continue;
        const std::size_t eq = line.find('=');
        // The key must reach exactly to the "=", so a line such as "KEY =x" does not match "KEY".
        if (eq == std::string_view::npos || line.substr(0, eq) != key)
            continue;
        if (auto value = ParseValue(line.substr(eq + 1)))
            found = std::move(value);
    }
    return found;
}

std::string KernelRelease()
{
    utsname names{};
    // If uname fails, the result is empty, and LinuxOsLine then gives "Unknown  Version 0.0".
    if (uname(&names) != 0)
        return {};
    return names.release;
}

std::string LinuxOsLine(std::optional<std::string_view> osRelease, std::string_view kernel)
{
    if (kernel.empty())
        return OsLine(kUnknownName, "0.0");
    std::optional<std::string> name;
    if (osRelease)
        name = OsReleaseValue(*osRelease, "PRETTY_NAME");
    // An empty PRETTY_NAME, such as PRETTY_NAME="", counts as unset and falls back to "Linux".
    return OsLine(name && !name->empty() ? *name : "Linux", kernel);
}

std::string_view WindowsName(const WindowsVersion& version)
{
    // For 4.10, a service-pack text with "A" second matches the Second Edition row; any other text
    // skips that row and matches plain Windows 98.
    const bool secondEdition = version.servicePack.size() >= 2 && version.servicePack[1] == 'A';
    for (const WindowsNameRow& row : kWindowsNames) {
        if (row.line == version.line && row.major == version.major && row.minor == version.minor &&
            (!row.secondEdition || secondEdition))
            return row.name;
    }
    return kUnknownName;
}

std::string WindowsOsLine(const std::optional<WindowsVersion>& version)
{
    if (!version)
        return OsLine(kUnknownName, "0.0");
    // Major 5 and minor 1 give "5.1"; a minor of 10 stays "4.10", not "4.1".
    const std::string number =
        std::to_string(version->major) + "." + std::to_string(version->minor);
    return OsLine(WindowsName(*version), number, version->servicePack);
}

}  // namespace rv
