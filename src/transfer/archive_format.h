#pragma once

// The export archive: a ZIP file whose comment carries the marker, holding the chosen data
// files under their bare names and the version-info member. This header names the parts that
// the export writes and the import looks for, and the limits the import sets on what it reads.

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "storage/data_folder.h"

namespace rv {

// The archive comment, and the first line of the version-info member.
inline constexpr std::string_view kArchiveMarker = "Rondavik Export Archive";
inline constexpr std::string_view kVersionInfoName = "VersionInfo.rvi";
// The one format number the import accepts.
inline constexpr int kArchiveVersion = 1;

// The data files an archive may hold, in the order the export adds them and the wizard lists
// them.
enum class DataMember : std::uint8_t { Settings, Friends, Notes, Countdowns, Wallpaper, Changes };
inline constexpr std::size_t kDataMemberCount = 6;

struct DataMemberInfo {
    DataMember member;
    std::string_view word;     // the name a command line uses for it
    std::string_view caption;  // the check box's caption
    DataFileKind kind;
};

inline constexpr std::array<DataMemberInfo, kDataMemberCount> kDataMembers = {{
    {DataMember::Settings, "settings", "Innstillinger", DataFileKind::Data},
    {DataMember::Friends, "friends", "Venner", DataFileKind::Buddy},
    {DataMember::Notes, "notes", "Merknader", DataFileKind::Notes},
    {DataMember::Countdowns, "countdowns", "Nedtellinger", DataFileKind::Countdowns},
    {DataMember::Wallpaper, "wallpaper", "Din siste skrivebordsveiviser", DataFileKind::Wallpaper},
    {DataMember::Changes, "changes", "Vaktendringer", DataFileKind::Changes},
}};

// A choice of data members, bit i for kDataMembers[i].
using MemberSet = std::bitset<kDataMemberCount>;
inline constexpr std::size_t IndexOf(DataMember m) noexcept
{
    return static_cast<std::size_t>(m);
}
inline const DataMemberInfo& InfoOf(DataMember m) noexcept
{
    return kDataMembers[IndexOf(m)];
}

// The member name of a data member: the data file's own name ("Data.rvd").
std::string_view MemberName(DataMember m) noexcept;

// A member name without its folder part: what follows the last "/" or "\".
std::string_view BaseName(std::string_view name) noexcept;

// The data member stored under a name, ignoring any folder part ("backup/Data.rvd", as other
// zip tools store it) and matched without regard to letter case as the file names are on the
// system that wrote most archives; none for any other name. A name that climbs out of its folder
// is refused before this is asked (IsEscapingName).
std::optional<DataMember> DataMemberNamed(std::string_view name) noexcept;

// The data member a command line names ("notes"), exactly.
std::optional<DataMember> DataMemberOfWord(std::string_view word) noexcept;

// A member name that would lead out of the folder it was extracted into: absolute ("/x", "\x",
// "C:x"), or with a ".." part, whichever of "/" and "\" separates the parts.
bool IsEscapingName(std::string_view name) noexcept;

// The data files are small; a member that claims more is not one of them. The version-info
// text is a few lines.
inline constexpr std::uint64_t kMaxDataMemberBytes = 64ull << 20;
inline constexpr std::uint64_t kMaxVersionInfoBytes = 16ull << 10;

// What an archive is opened for: an import, whose changes file must parse (or every view of the
// own crew would fall back to the plain rotation), or the undo of an import, whose backup puts
// the user's own files back as they were, a changes file that was already damaged included.
enum class ArchiveUse { Import, Undo };

}  // namespace rv
