#include "shiftplan/change_set.h"

#include <algorithm>

namespace rv {

namespace {

bool StartsBefore(const Change& a, const Change& b) noexcept
{
    return a.first < b.first;
}

}  // namespace

ChangeSet::ChangeSet(std::vector<Change> changes) : changes_(std::move(changes))
{
    std::sort(changes_.begin(), changes_.end(), StartsBefore);
    for (std::size_t i = 0; i < changes_.size(); ++i) {
        if (changes_[i].last < changes_[i].first)
            throw std::invalid_argument("change ends before it starts");
        if (i > 0 && changes_[i].first <= changes_[i - 1].last)
            throw std::invalid_argument("changes overlap");
    }
}

std::span<const Change> ChangeSet::Overlapping(std::int32_t first, std::int32_t last) const noexcept
{
    // The first change that ends on or after `first`: the changes are disjoint and in order, so
    // their ends are in order as well.
    const auto begin = std::partition_point(changes_.begin(), changes_.end(),
                                            [first](const Change& c) { return c.last < first; });
    const auto end = std::partition_point(begin, changes_.end(),
                                          [last](const Change& c) { return c.first <= last; });
    return {begin, end};
}

const Change* ChangeSet::On(std::int32_t day) const noexcept
{
    const std::span<const Change> hit = Overlapping(day, day);
    return hit.empty() ? nullptr : &hit.front();
}

bool ChangeSet::Clear(std::int32_t first, std::int32_t last)
{
    if (last < first)
        throw std::invalid_argument("range ends before it starts");
    const std::span<const Change> hit = Overlapping(first, last);
    if (hit.empty())
        return false;
    const auto begin = changes_.begin() + (hit.data() - changes_.data());
    const auto end = begin + static_cast<std::ptrdiff_t>(hit.size());
    // What survives of the overlapped changes: the days before the range of the first one and
    // the days after it of the last one.
    std::vector<Change> kept;
    if (begin->first < first) {
        kept.push_back(*begin);
        kept.back().last = first - 1;
    }
    if ((end - 1)->last > last) {
        kept.push_back(*(end - 1));
        kept.back().first = last + 1;
    }
    const auto at = changes_.erase(begin, end);
    changes_.insert(at, kept.begin(), kept.end());
    return true;
}

void ChangeSet::Set(Change change)
{
    if (change.last < change.first)
        throw std::invalid_argument("change ends before it starts");
    Clear(change.first, change.last);
    const auto at = std::upper_bound(changes_.begin(), changes_.end(), change, StartsBefore);
    changes_.insert(at, std::move(change));
}

}  // namespace rv
