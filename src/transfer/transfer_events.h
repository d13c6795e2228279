#pragma once

// What an export or import reports while it runs: the status lines, in order, and the progress
// of the bytes it handles. The wizard appends the lines to its memo and moves its progress
// bar; `rvcal` prints the lines. Either callback may be empty.

#include <cstdint>
#include <functional>
#include <string_view>

namespace rv {

struct TransferEvents {
    std::function<void(std::string_view line)> status;
    // Bytes done of the total of the present step; a new step starts again from 0.
    std::function<void(std::uint64_t done, std::uint64_t total)> progress;

    void Status(std::string_view line) const
    {
        if (status)
            status(line);
    }
    void Progress(std::uint64_t done, std::uint64_t total) const
    {
        if (progress)
            progress(done, total);
    }
};

}  // namespace rv
