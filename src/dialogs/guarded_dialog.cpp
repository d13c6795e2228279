#include "dialogs/guarded_dialog.h"

namespace rv {

TGuardedDialog::TGuardedDialog(QWidget* parent) : QDialog(parent)
{}

void TGuardedDialog::StoreFailure(std::exception_ptr failure) noexcept
{
    if (!failure_)
        failure_ = std::move(failure);
    // done() only posts state changes and quits the modal loop; it does not throw.
    done(0);
}

}  // namespace rv
