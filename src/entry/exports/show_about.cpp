// ShowAbout: the about box, bound to the owner window. The host's start tick gives the host's
// uptime; while the box is shown, tool tips stay up for 10 seconds so that the credits can be
// read whole in the scroller's tip.

#include <cstdint>

#include "about/about_box_qt.h"
#include "about/hint_pause_qt.h"
#include "entry/entry_binding.h"
#include "entry/exports/exports.h"

namespace {

constexpr int kHintHidePauseMs = 10000;

}  // namespace

RVWIZ_EXPORT int ShowAbout(std::uintptr_t owner, std::uint32_t startTick)
{
    return rv::ExportGuard("ShowAbout", [owner, startTick] {
        rv::EnsureApplication();
        const rv::HintPauseScope pause(kHintHidePauseMs);
        return rv::RunModalEntry(owner, [startTick] { return rv::CreateAboutBox(startTick); });
    });
}
