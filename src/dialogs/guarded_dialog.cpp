#include "dialogs/guarded_dialog.h"

namespace rv {

GuardedDialog::GuardedDialog(QWidget* parent) : QDialog(parent)
{}

void GuardedDialog::StoreFailure(std::exception_ptr failure) noexcept
{
    if (!failure_)
        failure_ = std::move(failure);
    // done() only posts state changes and quits the modal loop; it does not throw.
    done(0);
}

}  // namespace rv
