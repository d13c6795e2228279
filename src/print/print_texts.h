#pragma once

// Fixed texts of the printed sheets and the print dialogs.

#include <string_view>

namespace rv {

// Product name and version, the print wizard's caption and the start of a sheet's footer.
inline constexpr std::string_view kProductCaption = "Rondavik 4.0.1.125";
inline constexpr std::string_view kMakerNotice = "\xC2\xA9 Tindvik";

// Names of the maker's pictures on a sheet (bildpak).
// The crew picture is this name followed by the crew letter A..E.
inline constexpr std::string_view kCrewPicturePrefix = "PRINT_SKIFT_";
inline constexpr std::string_view kLogoPicture = "PRINT_LOGO_MY";
inline constexpr std::string_view kSeparatorPicture = "SKILLE";
inline constexpr std::string_view kMonthHeadPicture = "PRINT_MONTH_HEAD";

// Counters of section "Stats" of Data.rvd.
inline constexpr std::string_view kStatsSection = "Stats";
inline constexpr std::string_view kYearSheetCounter = "PrintY";
inline constexpr std::string_view kMonthSheetCounter = "PrintM";

}  // namespace rv
