#pragma once

// The user's changes: at most one change on any day, kept in date order. Setting a change takes
// its days from the changes it overlaps (a range is cut, or split in two around the new change);
// clearing days does the same without putting anything in their place.

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

#include "shiftplan/change.h"

namespace rv {

class ChangeSet {
public:
    ChangeSet() = default;
    // Changes in any order that do not overlap; std::invalid_argument when two do, or when one
    // ends before it starts.
    explicit ChangeSet(std::vector<Change> changes);

    // In date order; no two cover the same day.
    const std::vector<Change>& Changes() const noexcept { return changes_; }
    bool Empty() const noexcept { return changes_.empty(); }

    // Puts the change in place over first..last (which must be in order: std::invalid_argument
    // otherwise). The days it covers are taken from the changes there before: a change wholly
    // under it goes, one that reaches past either end keeps the days outside, each part with its
    // kind, shift, crew, times, text and unknown fields.
    void Set(Change change);

    // Takes the days first..last from the changes that cover them, as Set does; the days outside
    // keep their changes. False when no change covered any of these days (nothing changed).
    bool Clear(std::int32_t first, std::int32_t last);

    // The change covering the day, or null.
    const Change* On(std::int32_t day) const noexcept;

    // The changes that cover at least one day of first..last, in date order.
    std::span<const Change> Overlapping(std::int32_t first, std::int32_t last) const noexcept;

    friend bool operator==(const ChangeSet&, const ChangeSet&) = default;

private:
    std::vector<Change> changes_;
};

}  // namespace rv
