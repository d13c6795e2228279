// The views mark the notes of the source they were given: the month grid's note days and the
// year planner's note references follow that source, month by month, and never the notes file
// of the data folder (which these tests leave alone).

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "calendar/tdatetime.h"
#include "views/month_grid.h"
#include "views/notes_source.h"
#include "views/year_view_cells.h"

namespace {

using namespace rv;

// Notes on 4 and 17 March 2026 (ids 7 and 9), none in any other month.
class MarchNotes final : public NotesSource {
public:
    NoteDayList NotesOfMonth(int month, int year) const override
    {
        if (month != 3 || year != 2026)
            return {};
        return {{"4", TMURMeetingPost{7, "a", "", EncodeDate(2026, 3, 4), 0, false}},
                {"17", TMURMeetingPost{9, "b", "", EncodeDate(2026, 3, 17), 0, false}}};
    }
};

std::vector<std::string> DaysOf(const NoteDayList& list)
{
    std::vector<std::string> days;
    for (const NoteOfDay& n : list)
        days.push_back(n.day);
    return days;
}

TEST(NotesSource, MonthGridMarksTheNotesOfItsSource)
{
    const MarchNotes notes;
    TmurRondavik grid(nullptr, notes);
    grid.SetShownDate(EncodeDate(2026, 3, 1));
    EXPECT_EQ(DaysOf(grid.NoteDays()), (std::vector<std::string>{"4", "17"}));
    grid.NextMonth();
    EXPECT_TRUE(grid.NoteDays().empty());
}

// A month whose notes cannot be read shows none, not the last month's on its day numbers.
TEST(NotesSource, UnreadableNotesLeaveNoneOfTheMonthBefore)
{
    class Unreadable final : public NotesSource {
    public:
        NoteDayList NotesOfMonth(int month, int year) const override
        {
            if (month == 4)
                throw std::runtime_error("Rondavik.rvn: not a notes file");
            return march_.NotesOfMonth(month, year);
        }

    private:
        MarchNotes march_;
    } notes;
    TmurRondavik grid(nullptr, notes);
    grid.SetShownDate(EncodeDate(2026, 3, 1));
    ASSERT_EQ(grid.NoteDays().size(), 2u);
    EXPECT_THROW(grid.NextMonth(), std::runtime_error);
    EXPECT_TRUE(grid.NoteDays().empty());
}

TEST(NotesSource, YearPlannerRefersToTheNotesOfItsSource)
{
    const MarchNotes notes;
    YearDayInfo info{};
    BuildDayInfo(info, 2026, notes);
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= 31; ++day) {
            const int want = month != 3 ? 0 : day == 4 ? 7 : day == 17 ? 9 : 0;
            EXPECT_EQ(info[static_cast<unsigned>(month)][static_cast<unsigned>(day)].noteRef, want)
                << month << "/" << day;
        }
    }
}

}  // namespace
