/*
 * Builds and parses the small text member that tags an export archive: a marker line, a version
 * number, a short date and time, and optionally a description. BuildVersionInfo writes these lines
 * in a fixed order, each ended by CR LF, and passes the description through EncodedDescription.
 * DescriptionSize measures that same encoding, so a caller can hold the description to
 * kMaxDescriptionSize. ReadVersionInfo decodes the bytes, splits them with SplitLines and looks up
 * each key with ValueOf. It checks the marker, then the version, then the date, and stops at the
 * first fault.
 */
#include "transfer/version_info.h"

#include <vector>

#include "calendar/regional_date.h"
#include "storage/str_convert.h"
#include "storage/text_encoding.h"
#include "transfer/archive_format.h"

namespace rv {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        // Either CR or LF ends a line. Because the loop stops when start reaches the end, "a\n"
        // gives just "a", and empty text gives no lines.
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        // CR LF counts as one break, so "a\r\nb" gives "a", "b", while "a\n\rb" gives "a", "",
        // "b".
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

// The value of the first line whose name (the text before its first "=") is the key.
std::optional<std::string_view> ValueOf(const std::vector<std::string_view>& lines,
                                        std::string_view key)
{
    for (std::string_view line : lines) {
        // Only the text before the first "=" is the name, so "Date=1=2" yields the value "1=2".
        const std::size_t equals = line.find('=');
        if (equals != std::string_view::npos && EqualsIgnoringCase(line.substr(0, equals), key))
            return line.substr(equals + 1);
    }
    return std::nullopt;
}

// The description's lines as the member holds them after "Description=".
std::string EncodedDescription(std::string_view description)
{
    std::string text;
    if (description.empty())
        return text;
    // Each line is converted on its own and closed with CR LF, so "a\nb" becomes "a\r\nb\r\n".
    for (std::string_view line : SplitLines(description))
        text.append(Utf8ToWindows1252(line)).append(kLineEnd);
    // A description that ends in a line break keeps it as an empty last line.
    if (description.back() == '\n' || description.back() == '\r')
        text.append(kLineEnd);
    return text;
}

}  // namespace

std::string BuildVersionInfo(TDateTime moment, std::string_view description)
{
    std::string text;
    text.append(kArchiveMarker).append(kLineEnd);
    // The number written is kArchiveVersion, the only number the read side accepts.
    text.append("Version=").append(std::to_string(kArchiveVersion)).append(kLineEnd);
    text.append("Date=").append(FormatShortDateTime(moment)).append(kLineEnd);
    if (!description.empty())
        text.append("Description=").append(EncodedDescription(description));
    return text;
}

std::size_t DescriptionSize(std::string_view description)
{
    // Without the line end that closes the last line, which every description has.
    const std::size_t stored = EncodedDescription(description).size();
    // Example: "ab" encodes to "ab\r\n" (4 bytes) and counts 2; an empty description encodes to
    // nothing and counts 0 through the first branch.
    return stored < kLineEnd.size() ? stored : stored - kLineEnd.size();
}

VersionInfoRead ReadVersionInfo(std::string_view bytes)
{
    VersionInfoRead read;
    const std::string text = DecodeUtf8OrWindows1252(bytes);
    const std::vector<std::string_view> lines = SplitLines(text);
    // The first line must equal the marker exactly, so a leading blank line fails here.
    if (lines.empty() || lines.front() != kArchiveMarker) {
        read.fault = VersionInfoFault::FirstLine;
        return read;
    }

    // A missing key becomes empty text, which fails the integer conversion and is reported as
    // VersionNotANumber with the detail "''".
    const std::string_view version = ValueOf(lines, "Version").value_or("");
    std::int32_t number = 0;
    if (!TryStrToInt(version, number)) {
        read.fault = VersionInfoFault::VersionNotANumber;
        read.detail = "'" + std::string(version) + "' is not a valid integer value";
        return read;
    }
    if (number != kArchiveVersion) {
        read.fault = VersionInfoFault::OtherVersion;
        read.detail = std::to_string(number);
        return read;
    }
    read.info.version = number;

    const std::string_view date = ValueOf(lines, "Date").value_or("");
    // The date conversion reports failure by throwing; its message becomes the detail.
    try {
        read.info.saved = ParseShortDateTime(date);
    } catch (const DateConvertError& e) {
        read.fault = VersionInfoFault::DateNotReadable;
        read.detail = e.what();
        return read;
    }
    read.info.description = std::string(ValueOf(lines, "Description").value_or(""));
    return read;
}

}  // namespace rv
