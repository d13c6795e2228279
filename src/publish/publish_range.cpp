#include "publish/publish_range.h"

#include <chrono>

namespace rv::publish {

PublishRange DefaultPublishRange(TDateTime today)
{
    using namespace std::chrono;
    const CivilDate t = DecodeDate(today);
    const year_month this_month = year(t.year) / month(static_cast<unsigned>(t.month));
    const year_month_day first = (this_month - months(1)) / day(1);
    year_month_day last = (this_month + years(1)) / day(static_cast<unsigned>(t.day));
    // 29 February a year on does not exist: the end of that February then.
    if (!last.ok())
        last = last.year() / last.month() / std::chrono::last;
    const auto encode = [](const year_month_day& d) {
        return EncodeDate(static_cast<int>(d.year()), static_cast<int>(unsigned(d.month())),
                          static_cast<int>(unsigned(d.day())));
    };
    return {encode(first), encode(last)};
}

}  // namespace rv::publish
