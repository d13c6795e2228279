// ShowNotesManager: the notes maintenance dialog, bound to the owner window, which receives the
// notes-changed message after every run of "&Start".

#include <cstdint>

#include "entry/entry_binding.h"
#include "entry/exports/exports.h"
#include "notes/maintain_notes_qt.h"

RVWIZ_EXPORT int ShowNotesManager(std::uintptr_t owner)
{
    return rv::ExportGuard("ShowNotesManager", [owner] {
        return rv::RunModalEntry(owner, [] { return std::make_unique<rv::TfrmMaintainNotes>(); });
    });
}
