#pragma once

// The days a publish covers unless told otherwise: from the first of last month (so the month
// just ended stays on the phone) to the same day twelve months ahead.

#include "calendar/tdatetime.h"

namespace rv::publish {

struct PublishRange {
    TDateTime from = 0;
    TDateTime to = 0;
};

PublishRange DefaultPublishRange(TDateTime today);

}  // namespace rv::publish
