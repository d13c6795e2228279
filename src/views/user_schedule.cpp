/*
 * Loads the personal schedule on each call and falls back to the plain rotation when the changes
 * file fails.
 */
#include "views/user_schedule.h"

#include "shiftplan/changes_file.h"
#include "shiftplan/personal_schedule.h"
#include "views/change_marks.h"

namespace rv {

std::shared_ptr<const Schedule> UserSchedule(std::string* problem)
{
    // Cleared first, so a successful call leaves no earlier reason behind.
    if (problem != nullptr)
        problem->clear();
    try {
        return std::make_shared<const Schedule>(LoadPersonalSchedule());
    } catch (const ChangesFileError& error) {
        if (problem != nullptr)
            *problem = error.what();
        return PlainSchedule();
    }
}

}  // namespace rv
