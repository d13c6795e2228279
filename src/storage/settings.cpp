/*
 * Implements the SettingsFile operations and the free *Setting functions, each of which builds a
 * SettingsFile for a DataFileKind through OfKind and makes one call on it. OfKind turns a missing
 * data folder into an empty path. The private Write checks that empty path before anything reaches
 * the INI layer, and Delete skips it. Booleans are stored as the integers 1 and 0 and integers in
 * decimal. Values read as text are cut to kMaxSettingLength characters, as is the text handed to
 * the integer parser.
 */
#include "storage/settings.h"

#include "storage/data_folder.h"
#include "storage/ini_file.h"
#include "storage/str_convert.h"
#include "storage/text_encoding.h"

namespace rv {

// DataFilePath signals a missing data folder with NoDataFolderError. The empty path built here is
// the only mark of that case that the other members check.
SettingsFile SettingsFile::OfKind(DataFileKind kind)
{
    try {
        return SettingsFile(DataFilePath(kind));
    } catch (const NoDataFolderError&) {
        // Reads give their defaults; writes refuse.
        return SettingsFile(std::string());
    }
}

std::int32_t IntSettingValue(const std::optional<std::string>& text, std::int32_t defaultValue)
{
    std::int32_t value = 0;
    // The text is cut to kMaxSettingLength code points before parsing. A missing value gives
    // defaultValue, and so does one TryStrToInt rejects: "12" gives 12, while "12 " or "abc" give
    // defaultValue.
    return text && TryStrToInt(Utf8Prefix(*text, kMaxSettingLength), value) ? value : defaultValue;
}

void SettingsFile::Write(std::string_view section, std::string_view key,
                         std::string_view value) const
{
    // The check comes before WriteIniValue, so a SettingsFile without a data folder never touches
    // the disk and reports NoDataFolderError instead.
    if (path_.empty())
        throw NoDataFolderError();
    WriteIniValue(path_, section, key, value);
}

bool SettingsFile::ReadBool(std::string_view section, std::string_view key, bool defaultValue) const
{
    // The default passes through as 1 or 0, so a missing or non-numeric value returns defaultValue
    // unchanged. Any stored nonzero integer reads as true, including "$FFFFFFFF", which is -1.
    return ReadInt(section, key, defaultValue ? 1 : 0) != 0;
}

void SettingsFile::WriteBool(std::string_view section, std::string_view key, bool value) const
{
    Write(section, key, value ? "1" : "0");
}

std::int32_t SettingsFile::ReadInt(std::string_view section, std::string_view key,
                                   std::int32_t defaultValue) const
{
    // ReadIniValue gives an empty optional for a missing file, section or key, and IntSettingValue
    // turns that into defaultValue.
    return IntSettingValue(ReadIniValue(path_, section, key), defaultValue);
}

void SettingsFile::WriteInt(std::string_view section, std::string_view key,
                            std::int32_t value) const
{
    Write(section, key, std::to_string(value));
}

std::string SettingsFile::ReadString(std::string_view section, std::string_view key,
                                     std::string_view defaultValue) const
{
    const std::optional<std::string> text = ReadIniValue(path_, section, key);
    // The default is cut too, so the result never exceeds 2047 code points whichever source it
    // came from. Cutting counts characters, not bytes, and never splits a multi-byte character.
    return std::string(
        Utf8Prefix(text ? std::string_view(*text) : defaultValue, kMaxSettingLength));
}

void SettingsFile::WriteString(std::string_view section, std::string_view key,
                               std::string_view value) const
{
    Write(section, key, value);
}

void SettingsFile::Delete(std::string_view section, std::string_view key) const noexcept
{
    try {
        // Without a data folder there is nothing to delete, so the call returns quietly. The catch
        // keeps the noexcept promise for every error DeleteIniValue raises.
        if (!path_.empty())
            DeleteIniValue(path_, section, key);
    } catch (...) {
        // A refused delete leaves the key; the caller goes on as if it had gone.
    }
}

std::optional<FontRecord> SettingsFile::ReadFont(std::string_view section,
                                                 std::string_view key) const
{
    // The empty default makes a missing key and an empty stored value the same case: both give
    // nullopt. Errors from ParseFontValue reach the caller.
    const std::string text = ReadString(section, key, "");
    if (text.empty())
        return std::nullopt;
    return ParseFontValue(text);
}

bool ReadBoolSetting(std::string_view section, std::string_view key, bool defaultValue,
                     DataFileKind kind)
{
    // Each free function builds a fresh SettingsFile, so every call reads the file as it is at
    // that moment and holds nothing between calls.
    return SettingsFile::OfKind(kind).ReadBool(section, key, defaultValue);
}

void WriteBoolSetting(std::string_view section, std::string_view key, bool value, DataFileKind kind)
{
    SettingsFile::OfKind(kind).WriteBool(section, key, value);
}

std::int32_t ReadIntSetting(std::string_view section, std::string_view key,
                            std::int32_t defaultValue, DataFileKind kind)
{
    return SettingsFile::OfKind(kind).ReadInt(section, key, defaultValue);
}

void WriteIntSetting(std::string_view section, std::string_view key, std::int32_t value,
                     DataFileKind kind)
{
    SettingsFile::OfKind(kind).WriteInt(section, key, value);
}

std::string ReadStringSetting(std::string_view section, std::string_view key,
                              std::string_view defaultValue, DataFileKind kind)
{
    return SettingsFile::OfKind(kind).ReadString(section, key, defaultValue);
}

void WriteStringSetting(std::string_view section, std::string_view key, std::string_view value,
                        DataFileKind kind)
{
    SettingsFile::OfKind(kind).WriteString(section, key, value);
}

void DeleteSetting(std::string_view section, std::string_view key, DataFileKind kind) noexcept
{
    try {
        SettingsFile::OfKind(kind).Delete(section, key);
    } catch (...) {
        // Building the path can only fail for want of memory; a delete never fails.
    }
}

std::optional<FontRecord> ReadFontRecordSetting(std::string_view section, std::string_view key,
                                                DataFileKind kind)
{
    // Goes through ReadString, so the stored font text is also cut to 2047 characters before
    // ParseFontValue sees it.
    return SettingsFile::OfKind(kind).ReadFont(section, key);
}

}  // namespace rv
