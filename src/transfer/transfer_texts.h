#pragma once

// The lines the export and the import write into the status memo, and the texts the import
// page shows about a chosen archive. The wizard and `rvcal export`/`import` both take them from
// here, so the two say exactly the same.

#include <string>
#include <string_view>

#include "calendar/tdatetime.h"

namespace rv {

// Export, one line per data file as it goes in, then the version-info member.
std::string CopyingLine(std::string_view fileName);  // "Kopierer ...Data.rvd"
inline constexpr std::string_view kAddingVersionInfoLine = "Legger til versjonsinformasjon...";

// Verification of the written archive.
inline constexpr std::string_view kVerifyStartLine = "Starter verifisering...";
std::string VerifiedLine(int members);       // "...Alle 6 filer testet OK"
std::string VerifyFailedLine(int failures);  // "...Feil: 1 filer ble testet og funnet med feil! "
// The written archive reads back but the import would refuse it.
std::string NotImportableLine(
    std::string_view reason);  // "...Feil: arkivet kan ikke importeres: ..."
// A description longer than the import reads, with its size in bytes and the limit.
std::string DescriptionTooLongText(std::size_t size);

// Import, one line per restored member, then the closing two.
std::string RestoringLine(std::string_view fileName);  // "Gjenoppretter ...Data.rvd"
inline constexpr std::string_view kImportFinishedLine = "Fullført...";
std::string RestoredCountLine(int restored);  // " ...2 filer ble gjenopprettet."

// Shown in red on the import page when the chosen archive cannot be imported.
inline constexpr std::string_view kArchiveNotValidText =
    "Valgt arkiv er ikke i \"Rondavik Eksport\" format eller inneholder ikke noe informasjon som "
    "kan brukes til import av innstillinger.";

// When the archive was saved: "Lagret mandag 14. desember 2026 kl.14:36".
std::string SavedLabel(TDateTime saved);

}  // namespace rv
