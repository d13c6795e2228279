/*
 * Keeps the Norwegian text of each DayLabel in a table whose row position equals the enum value,
 * checks that match at compile time, and builds the lines of a month list. DayLabelText finds a
 * text by position alone, so the order of the table is the only link between a label and its text.
 * SpecialDayLine takes such a text with a day number.
 */
#include "calendar/calendar_texts.h"

#include <cstdio>

namespace rv {

namespace {

// Keeps the label next to its text only so that LabelsInOrder can compare each row's label with
// its position.
struct LabelText {
    DayLabel label;
    std::string_view text;
};

// The array is sized by kCount, so a missing row still compiles but leaves a value-initialized
// entry with label 0 and an empty text, which LabelsInOrder then rejects.
constexpr std::array<LabelText, static_cast<std::size_t>(DayLabel::kCount)> kLabelTexts = {{
    {DayLabel::kNewYearsDay, "Nyttårsdag"},
    {DayLabel::kKingsBirthday, "Kongens fødselsdag"},
    {DayLabel::kEasterSunday, "Påskedag"},
    {DayLabel::kMayDay, "Offentlig Høytidsdag"},
    {DayLabel::kLiberationDay, "Frigjøringsdag 1945"},
    {DayLabel::kConstitutionDay, "Grunnlovsdag"},
    {DayLabel::kUnionDissolutionDay, "Unionsoppløsning 1905"},
    {DayLabel::kWhitSunday, "Pinsedag"},
    {DayLabel::kQueensBirthday, "Dronningens fødselsdag"},
    {DayLabel::kCrownPrinceBirthday, "Kronprinsens fødselsdag"},
    {DayLabel::kStOlavsDay, "Olsok"},
    {DayLabel::kCrownPrincessBirthday, "Kronprinsessens fødselsdag"},
    {DayLabel::kChristmasDay, "Juledag"},
    {DayLabel::kPrincessBirthday, "Prinsessens fødselsdag"},
    {DayLabel::kSamiNationalDay, "Samefolkets dag"},
    {DayLabel::kPalmSunday, "Palmesøndag"},
    {DayLabel::kMaundyThursday, "Skjærtorsdag"},
    {DayLabel::kGoodFriday, "Langfredag"},
    {DayLabel::kEasterMonday, "2. påskedag"},
    {DayLabel::kAscensionDay, "Kristi himmelfartsdag"},
    {DayLabel::kWhitMonday, "2. pinsedag"},
    {DayLabel::kBoxingDay, "2. juledag"},
    {DayLabel::kValentinesDay, "St. Valentins dag"},
    {DayLabel::kMidsummerEve, "Sankthansaften"},
    {DayLabel::kMidsummerDay, "Sankthans"},
    {DayLabel::kUnitedNationsDay, "FN dagen"},
    {DayLabel::kHalloween, "Halloween"},
    {DayLabel::kAllSaintsDay, "Allehelgensdag"},
    {DayLabel::kSummerSolstice, "Sommersolverv"},
    {DayLabel::kFirstDayOfSummer, "Første sommerdag"},
    {DayLabel::kSpringEquinox, "Vårjevndøgn"},
    {DayLabel::kAutumnEquinox, "Høstjevndøgn"},
    {DayLabel::kChristmasEve, "Julaften"},
    {DayLabel::kStLucysDay, "Lucia"},
    {DayLabel::kWinterSolstice, "Vintersolverv"},
    {DayLabel::kSevenSleepersDay, "Syvsoverdagen"},
    {DayLabel::kFirstWinterNight, "Første vinternatt"},
    {DayLabel::kMidwinterDay, "Midtvinterdag"},
    {DayLabel::kTwentiethDayOfChristmas, "Tyvendedag jul (Knutsdag)"},
    {DayLabel::kAprilFoolsDay, "Narredagen"},
    {DayLabel::kMensDay, "Mannsdagen"},
    {DayLabel::kDayOfPrayer, "Bots- og Bededag"},
    {DayLabel::kMothersDay, "Morsdag"},
    {DayLabel::kFathersDay, "Farsdag"},
}};

// Requires row i to carry label i and a non-empty text, so a reordered, missing or blank row stops
// the build at the static_assert below.
constexpr bool LabelsInOrder()
{
    for (std::size_t i = 0; i < kLabelTexts.size(); ++i)
        if (static_cast<std::size_t>(kLabelTexts[i].label) != i || kLabelTexts[i].text.empty())
            return false;
    return true;
}
static_assert(LabelsInOrder(), "one text per label, in the order of DayLabel");

}  // namespace

std::string_view DayLabelText(DayLabel label) noexcept
{
    const auto i = static_cast<std::size_t>(label);
    // A value at or past the table's end, kCount itself included, gets an empty view instead of a
    // read beyond the array.
    return i < kLabelTexts.size() ? kLabelTexts[i].text : std::string_view{};
}

std::string SpecialDayLine(int day, std::string_view label)
{
    char prefix[16];
    // %.2d pads to at least two digits, so 1 gives "01 " and 15 gives "15 "; 16 bytes hold any int
    // with its sign, the blank and the terminating null.
    std::snprintf(prefix, sizeof prefix, "%.2d ", day);
    std::string line(prefix);
    line.append(label);
    line += '.';
    return line;
}

}  // namespace rv
