#pragma once

// Bringing a calendar collection to what is published now, sending only what changed:
// - a new event is PUT with If-None-Match: * (also one of ours deleted on the server by hand);
// - a changed one (another fingerprint) is PUT with If-Match and its ETag;
// - one of ours within [from, to] that is no longer published is DELETEd with If-Match;
// - events of ours outside the range, and every event with a UID we did not make, are left
//   alone.
// The collection is read once (a calendar-query REPORT for ETags and data). A 412 means the
// event changed on the server meanwhile: the collection is read anew and the rest sent once more;
// another 412 then is a PublishError Conflict.

#include <vector>

#include "calendar/tdatetime.h"
#include "publish/event_resource.h"
#include "publish/http_session.h"

namespace rv::publish {

struct SyncCounts {
    int created = 0;
    int changed = 0;
    int deleted = 0;
};

SyncCounts SyncCalendar(HttpSession& http, const std::string& calendarUrl,
                        const std::vector<EventResource>& events, TDateTime from, TDateTime to);

}  // namespace rv::publish
