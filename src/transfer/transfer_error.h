#pragma once

// A failed export or import step, carrying the text the user is shown: why the archive could
// not be written, why a member could not be restored.

#include <stdexcept>
#include <string>

namespace rv {

class TransferError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace rv
