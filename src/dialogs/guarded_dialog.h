#pragma once

// Base of every modal form of the library. Qt must never see an exception leave an event
// handler, so a handler runs its body through Guarded(): a failure is kept, the form closes,
// and the entry point rethrows it once the modal loop has returned.

#include <exception>
#include <utility>

#include <QDialog>

#include "views/guarded.h"

namespace rv {

class GuardedDialog : public QDialog {
    Q_OBJECT
public:
    explicit GuardedDialog(QWidget* parent = nullptr);

    // Runs a handler body; a failure is stored and the form closes with result 0.
    template <typename F>
    void Guarded(F&& body) noexcept
    {
        rv::Guarded(std::forward<F>(body),
                    [this](std::exception_ptr failure) { StoreFailure(std::move(failure)); });
    }

    // The failure that closed the form, if any.
    std::exception_ptr Failure() const noexcept { return failure_; }

    void StoreFailure(std::exception_ptr failure) noexcept;

private:
    std::exception_ptr failure_;
};

}  // namespace rv
