#include "publish/publish_range.h"

#include <cmath>

#include "calendar/date_arithmetic.h"

namespace rv::publish {

PublishRange DefaultPublishRange(TDateTime today)
{
    // Whole days; a year on from 29 February is 28 February.
    const TDateTime day = std::floor(today);
    return {StartOfMonth(SubMonths(1, day)), AddYears(1, day)};
}

}  // namespace rv::publish
