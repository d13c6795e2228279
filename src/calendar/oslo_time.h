#pragma once

// Norwegian civil time (Europe/Oslo) from universal time. Central European Time, UTC+1, with
// summer time, UTC+2, as Norway has kept it since 1980 together with the EU: from 1980 and each
// year since, switched at 01:00 UTC. The summer times of the war years and of 1959–1965 are
// not kept: before 1980 it is always UTC+1.

#include <optional>

#include "calendar/tdatetime.h"

namespace rv {

// First year with summer time.
inline constexpr int kFirstSummerTimeYear = 1980;

// The year's summer time as universal instants: it starts at `start` and ends at `end`.
struct SummerTime {
    TDateTime start;
    TDateTime end;
};

// Summer time of a year; nothing before 1980 or after 9999.
std::optional<SummerTime> OsloSummerTime(int year) noexcept;

// Hours to add to universal time at that instant: 1 or 2. An instant is a plain count of days,
// its day the floor, also before 1899-12-30.
int OsloUtcOffsetHours(TDateTime utc) noexcept;

// The instant as Norwegian wall-clock time.
TDateTime OsloLocalTime(TDateTime utc) noexcept;

}  // namespace rv
