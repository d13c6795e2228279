#pragma once

// A failed export or import step, carrying the text the user is shown: why the archive could
// not be written, why a member could not be restored; for a write the system refused, also the
// system's reason (an errno value, else 0).

#include <stdexcept>
#include <string>

namespace rv {

class TransferError : public std::runtime_error {
public:
    explicit TransferError(const std::string& text, int errorNumber = 0)
        : std::runtime_error(text), errorNumber_(errorNumber)
    {}
    int ErrorNumber() const noexcept { return errorNumber_; }

private:
    int errorNumber_ = 0;
};

}  // namespace rv
