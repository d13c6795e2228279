/*
 * Records changes in changes_ and applies them in the order they were recorded, all inside one
 * UpdateIniFile callback. Set and Count check names and values with IniDocument::CanStore when
 * they are recorded, so bad input fails before anything is committed. Delete is recorded without a
 * check. The callback reports whether the document changed. changes_ is cleared only after
 * UpdateIniFile returns, so a commit that throws keeps its changes for another try.
 */
#include "storage/settings_edit.h"

#include <cerrno>

#include "storage/atomic_file.h"
#include "storage/ini_file.h"
#include "storage/settings.h"

namespace rv {

SettingsEdit::SettingsEdit(std::string path) : path_(std::move(path))
{}

SettingsEdit SettingsEdit::OfKind(DataFileKind kind)
{
    // There is no catch here, unlike SettingsFile::OfKind, so a missing data folder fails at once
    // instead of giving an edit with an empty path.
    return SettingsEdit(DataFilePath(kind));
}

void SettingsEdit::Set(std::string_view section, std::string_view key, std::string value)
{
    if (!IniDocument::CanStore(section, key, value))
        throw WriteError(path_, EINVAL);
    changes_.push_back({Kind::Set, std::string(section), std::string(key), std::move(value)});
}

void SettingsEdit::WriteBool(std::string_view section, std::string_view key, bool value)
{
    Set(section, key, value ? "1" : "0");
}

void SettingsEdit::WriteInt(std::string_view section, std::string_view key, std::int32_t value)
{
    Set(section, key, std::to_string(value));
}

void SettingsEdit::WriteString(std::string_view section, std::string_view key,
                               std::string_view value)
{
    Set(section, key, std::string(value));
}

void SettingsEdit::Delete(std::string_view section, std::string_view key)
{
    changes_.push_back({Kind::Delete, std::string(section), std::string(key), {}});
}

void SettingsEdit::Count(std::string_view section, std::string_view key)
{
    // The counter's value is unknown until commit, so the key is checked with the value "0". Any
    // number the counter can reach is written with only digits and, at most, a sign.
    if (!IniDocument::CanStore(section, key, "0"))
        throw WriteError(path_, EINVAL);
    changes_.push_back({Kind::Count, std::string(section), std::string(key), {}});
}

void SettingsEdit::Commit()
{
    if (changes_.empty())
        return;
    UpdateIniFile(path_, [this](IniDocument& doc) {
        bool changed = false;
        for (const Change& c : changes_) {
            switch (c.kind) {
            case Kind::Set:
                doc.SetValue(c.section, c.key, c.value);
                changed = true;
                break;
            // A Delete counts as a change only when Remove found the key. Remove sits to the left
            // of ||, so it runs even after an earlier change.
            case Kind::Delete: changed = doc.Remove(c.section, c.key) || changed; break;
            case Kind::Count: {
                const std::int32_t count = IntSettingValue(doc.Value(c.section, c.key), 0);
                doc.SetValue(c.section, c.key,
                             std::to_string(count < INT32_MAX ? count + 1 : count));
                changed = true;
                break;
            }
            }
        }
        // Stays false only when every recorded change was a Delete of an absent key.
        return changed;
    });
    changes_.clear();
}

}  // namespace rv
