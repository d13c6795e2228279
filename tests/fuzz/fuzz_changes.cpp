// The changes file Endringer.rvd: whatever it holds is read or refused with a line and reason.
// What is read writes back to bytes that read again as the same document, and the schedule
// over it, with a change set and cleared on top, agrees with the change set day by day.

#include <cstdint>
#include <cstdlib>

#include "fuzz_support.h"
#include "shiftplan/changes_file.h"
#include "shiftplan/schedule.h"

namespace {

void CheckSchedule(rv::ChangeSet changes)
{
    if (!changes.Empty()) {
        // A new change over the middle of the first one, and the days after it cleared.
        rv::Change added;
        added.first = added.last = changes.Changes().front().first;
        added.kind = rv::ChangeKind::Extra;
        added.shift = rv::ShiftCode::Night12;
        changes.Set(added);
        changes.Clear(added.first + 1, added.first + 3);
    }
    const rv::Schedule schedule(rv::C_Skift, changes);
    const rv::WorkingTimes times = rv::WorkingTimes::Defaults();
    for (const rv::Change& change : changes.Changes()) {
        for (std::int32_t day : {change.first - 1, change.first, change.last, change.last + 1}) {
            const rv::EffectiveDay effective = schedule.DayOf(rv::C_Skift, day);
            const rv::Change* expected = changes.On(day);
            if ((effective.change == nullptr) != (expected == nullptr) ||
                (expected != nullptr && !(*effective.change == *expected)))
                std::abort();
            if (rv::ShiftsOf(effective, times).size() > 2)
                std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    rv::ChangesDocument document;
    try {
        document = rv::ParseChangesFile(rvfuzz::Bytes(data, size), "Endringer.rvd");
    } catch (const rv::ChangesFileError& e) {
        if (e.Line() < 1 || e.Reason().empty())
            std::abort();
        return 0;
    }
    const std::string written = rv::SerializeChangesFile(document);
    try {
        if (!(rv::ParseChangesFile(written, "Endringer.rvd") == document))
            std::abort();
    } catch (const rv::ChangesFileError&) {
        std::abort();
    }
    CheckSchedule(document.changes);
    return 0;
}
