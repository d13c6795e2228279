#pragma once

// The intent record of a change of several data files (folder_change.h): written, whole and
// synced, after every new file has been written beside its target and every file it replaces
// has been saved, and removed once every new file is in place. A program that starts and finds
// one knows which files were to change and finishes or undoes the change.
//
// A small text file, ".Rondavik.intent" in the data folder:
//   Rondavik intent 1
//   replace Data.rvd k3x9a0qz saved 1234 9f0c2b7e4d6a8c10
//   replace Rondavik.rvn 7gh2m4pq new 880 0b1c2d3e4f506172
//   remove Buddy.rvb q8w7e6r5
//   end
// One line per file: the action, the data file's name, the eight characters that name its new
// file (".Data.rvd.tmp-k3x9a0qz") and its saved old file (".Data.rvd.old-k3x9a0qz") beside it,
// and for a replace whether there was an old file, the new file's size and its hash. The reader
// takes nothing else: only the data files' own names, so a record from elsewhere can never
// make the recovery touch another file.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rv {

inline constexpr std::string_view kIntentRecordName = ".Rondavik.intent";

struct IntentEntry {
    enum class Action { Replace, Remove };
    Action action = Action::Replace;
    std::string name;    // a data file's name, "Data.rvd"
    std::string suffix;  // eight characters of a-z and 0-9
    // Replace only: whether a file was there and was saved, and the new file's size and hash.
    bool saved = false;
    std::uint64_t size = 0;
    std::uint64_t hash = 0;
    friend bool operator==(const IntentEntry&, const IntentEntry&) = default;
};

struct IntentRecord {
    std::vector<IntentEntry> entries;  // at most one per data file
    friend bool operator==(const IntentRecord&, const IntentRecord&) = default;
};

std::string FormatIntentRecord(const IntentRecord& record);

// The record the bytes hold, or nothing when they are not exactly such a record (another first
// line, an unknown action or name, a suffix of other characters, a number that does not fit,
// a file named twice, anything after "end", no "end").
std::optional<IntentRecord> ParseIntentRecord(std::string_view bytes);

// The hash that tells a new file from an old one: 64-bit FNV-1a of the bytes.
std::uint64_t ContentHash(std::string_view bytes) noexcept;

// Whether the text is eight characters of a-z and 0-9, as the suffixes of temporary files are.
bool IsTemporarySuffix(std::string_view suffix) noexcept;

}  // namespace rv
