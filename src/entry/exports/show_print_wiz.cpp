// ShowPrintWiz: the print wizard, owned by the caller's window (0: the active window). The
// wizard's modal result is always 2; 0 when it failed.

#include <cstdint>

#include "entry/entry_binding.h"
#include "entry/exports/exports.h"
#include "print/print_wizard.h"

RVWIZ_EXPORT int ShowPrintWiz(std::uintptr_t owner)
{
    return rv::ExportGuard("ShowPrintWiz", [owner] {
        return rv::RunModalEntry(owner, [] { return std::make_unique<rv::TfrmWizardPrint>(); });
    });
}
