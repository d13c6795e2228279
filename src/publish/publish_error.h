#pragma once

// Why publishing to a calendar server failed, with the Norwegian text a user is shown. Nothing
// of the calendar is lost by a failure: the next run compares again and sends what is due.

#include <stdexcept>
#include <string>

namespace rv::publish {

enum class PublishFailure {
    WrongPassword,   // 401
    NoAccess,        // 403
    NoCalendar,      // 404, or an address that holds no calendar
    Conflict,        // 412 again after the collection was read anew
    NotCalDav,       // the server does not speak CalDAV
    Certificate,     // the server's TLS certificate does not verify
    NoNetwork,       // no connection: name not found, refused, timed out
    CalendarExists,  // MKCALENDAR on an address that is taken
    Server,          // any other answer the server should not give
};

class PublishError : public std::runtime_error {
public:
    PublishError(PublishFailure failure, const std::string& detail);
    PublishFailure Failure() const noexcept { return failure_; }

private:
    PublishFailure failure_;
};

// The user's text for a failure, without the detail.
const char* PublishFailureText(PublishFailure failure);

// The failure an HTTP status stands for (401, 403, 404, 412), Server for any other.
PublishFailure FailureOfStatus(long status);

}  // namespace rv::publish
