// ShowExportImportWiz: the export and import wizard, owned by the host's window. Returns the
// modal result (1 after "Lukk", 2 cancelled, 0 failed) and writes into *importDone whether an
// import replaced data files, so that the host can start afresh; 0 whenever none ran.

#include <cstdint>
#include <memory>

#include "entry/entry_binding.h"
#include "entry/exports/exports.h"
#include "transfer/transfer_wizard_qt.h"

RVWIZ_EXPORT int ShowExportImportWiz(std::uintptr_t owner, unsigned char* importDone)
{
    if (importDone)
        *importDone = 0;
    return rv::ExportGuard("ShowExportImportWiz", [owner, importDone] {
        return rv::RunModalEntry(
            owner, [] { return std::make_unique<rv::TfrmWizImportExport>(); },
            [importDone](rv::GuardedDialog& form) {
                if (importDone)
                    *importDone = static_cast<rv::TfrmWizImportExport&>(form).ImportDone();
            });
    });
}
