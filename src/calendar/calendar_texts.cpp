#include "calendar/calendar_texts.h"

#include <cstdio>

namespace rv {

namespace {

struct LabelText {
    DayLabel label;
    std::string_view text;
};

constexpr std::array<LabelText, static_cast<std::size_t>(DayLabel::kCount)> kLabelTexts = {{
    {DayLabel::kNyttarsdag, "Nyttårsdag"},
    {DayLabel::kKongensFodselsdag, "Kongens fødselsdag"},
    {DayLabel::kPaskedag, "Påskedag"},
    {DayLabel::kOffentligHoytidsdag, "Offentlig Høytidsdag"},
    {DayLabel::kFrigjoringsdag, "Frigjøringsdag 1945"},
    {DayLabel::kGrunnlovsdag, "Grunnlovsdag"},
    {DayLabel::kUnionsopplosning, "Unionsoppløsning 1905"},
    {DayLabel::kPinsedag, "Pinsedag"},
    {DayLabel::kDronningensFodselsdag, "Dronningens fødselsdag"},
    {DayLabel::kKronprinsensFodselsdag, "Kronprinsens fødselsdag"},
    {DayLabel::kOlsok, "Olsok"},
    {DayLabel::kKronprinsessensFodselsdag, "Kronprinsessens fødselsdag"},
    {DayLabel::kJuledag, "Juledag"},
    {DayLabel::kPrinsessensFodselsdag, "Prinsessens fødselsdag"},
    {DayLabel::kSamefolketsDag, "Samefolkets dag"},
    {DayLabel::kPalmesondag, "Palmesøndag"},
    {DayLabel::kSkjaertorsdag, "Skjærtorsdag"},
    {DayLabel::kLangfredag, "Langfredag"},
    {DayLabel::kAndrePaskedag, "2. påskedag"},
    {DayLabel::kKristiHimmelfartsdag, "Kristi himmelfartsdag"},
    {DayLabel::kAndrePinsedag, "2. pinsedag"},
    {DayLabel::kAndreJuledag, "2. juledag"},
    {DayLabel::kValentinsdag, "St. Valentins dag"},
    {DayLabel::kSankthansaften, "Sankthansaften"},
    {DayLabel::kSankthans, "Sankthans"},
    {DayLabel::kFnDagen, "FN dagen"},
    {DayLabel::kHalloween, "Halloween"},
    {DayLabel::kAllehelgensdag, "Allehelgensdag"},
    {DayLabel::kSommersolverv, "Sommersolverv"},
    {DayLabel::kForsteSommerdag, "Første sommerdag"},
    {DayLabel::kVarjevndogn, "Vårjevndøgn"},
    {DayLabel::kHostjevndogn, "Høstjevndøgn"},
    {DayLabel::kJulaften, "Julaften"},
    {DayLabel::kLucia, "Lucia"},
    {DayLabel::kVintersolverv, "Vintersolverv"},
    {DayLabel::kSyvsoverdagen, "Syvsoverdagen"},
    {DayLabel::kForsteVinternatt, "Første vinternatt"},
    {DayLabel::kMidtvinterdag, "Midtvinterdag"},
    {DayLabel::kTyvendedagJul, "Tyvendedag jul (Knutsdag)"},
    {DayLabel::kNarredagen, "Narredagen"},
    {DayLabel::kMannsdagen, "Mannsdagen"},
    {DayLabel::kBotsOgBededag, "Bots- og Bededag"},
    {DayLabel::kMorsdag, "Morsdag"},
    {DayLabel::kFarsdag, "Farsdag"},
}};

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
    return i < kLabelTexts.size() ? kLabelTexts[i].text : std::string_view{};
}

std::string SpecialDayLine(int day, std::string_view label)
{
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "%.2d ", day);
    std::string line(prefix);
    line.append(label);
    line += '.';
    return line;
}

}  // namespace rv
