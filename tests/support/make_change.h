#pragma once

// A change of the given days, kind and shift, its other fields left empty, for tests that build a
// change set by hand.

#include <cstdint>

#include "shiftplan/change.h"

namespace rvtest {

inline rv::Change MakeChange(std::int32_t first, std::int32_t last, rv::ChangeKind kind,
                             rv::ShiftCode shift = rv::ShiftCode::None)
{
    rv::Change change;
    change.first = first;
    change.last = last;
    change.kind = kind;
    change.shift = shift;
    return change;
}

}  // namespace rvtest
