#pragma once

// The settings operations over the INI files of the data folder (Data.rvd, Wallpaper.rvd).
// Each one opens the file, does one read or write and closes it again, so what the host wrote a
// moment ago is seen and what the library writes is on disk when the call returns.
//
// Reads never fail: a missing file, section or key, or a value that is not a number, gives the
// default; so does a missing data folder. A write that the system refuses fails with WriteError
// ("Unable to write to <path>"), one that finds the data folder's lock held with DataBusyError
// (data_lock.h), one without a data folder with NoDataFolderError. Several keys written at once
// go through a SettingsEdit (settings_edit.h).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "storage/data_folder.h"
#include "storage/font_record.h"

namespace rv {

// One settings file, named by its path. Holds nothing but the path.
class SettingsFile {
public:
    explicit SettingsFile(std::string path) : path_(std::move(path)) {}
    // The file of a DataFileKind (1 Data.rvd, 4 Wallpaper.rvd, ...).
    static SettingsFile OfKind(DataFileKind kind);

    const std::string& Path() const noexcept { return path_; }

    // Read as an integer; any value other than 0 is true. Written as "1" or "0".
    bool ReadBool(std::string_view section, std::string_view key, bool defaultValue) const;
    void WriteBool(std::string_view section, std::string_view key, bool value) const;
    // Decimal, or hexadecimal after "0x", "0X" or "$" (TryStrToInt). Written in decimal.
    std::int32_t ReadInt(std::string_view section, std::string_view key,
                         std::int32_t defaultValue) const;
    void WriteInt(std::string_view section, std::string_view key, std::int32_t value) const;
    // The value as it stands, at most 2047 characters.
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view defaultValue) const;
    void WriteString(std::string_view section, std::string_view key, std::string_view value) const;
    // Removes the key; a refused write is ignored.
    void Delete(std::string_view section, std::string_view key) const noexcept;
    // The stored font value, or nothing when the key is missing or empty; StreamReadError when
    // the value is too short (font_record.h).
    std::optional<FontRecord> ReadFont(std::string_view section, std::string_view key) const;

private:
    void Write(std::string_view section, std::string_view key, std::string_view value) const;

    std::string path_;  // empty when there is no data folder: reads give defaults, writes refuse
};

inline constexpr std::size_t kMaxSettingLength = 2047;

// A stored integer as ReadInt reads it: the default for a missing value or one that is no number.
std::int32_t IntSettingValue(const std::optional<std::string>& text, std::int32_t defaultValue);

bool ReadBoolSetting(std::string_view section, std::string_view key, bool defaultValue,
                     DataFileKind kind);
void WriteBoolSetting(std::string_view section, std::string_view key, bool value,
                      DataFileKind kind);
std::int32_t ReadIntSetting(std::string_view section, std::string_view key,
                            std::int32_t defaultValue, DataFileKind kind);
void WriteIntSetting(std::string_view section, std::string_view key, std::int32_t value,
                     DataFileKind kind);
std::string ReadStringSetting(std::string_view section, std::string_view key,
                              std::string_view defaultValue, DataFileKind kind);
void WriteStringSetting(std::string_view section, std::string_view key, std::string_view value,
                        DataFileKind kind);
void DeleteSetting(std::string_view section, std::string_view key, DataFileKind kind) noexcept;
// The core of ReadFontSetting; the Qt layer applies the record to a QFont (font_record_qt.h).
std::optional<FontRecord> ReadFontRecordSetting(std::string_view section, std::string_view key,
                                                DataFileKind kind);

}  // namespace rv
