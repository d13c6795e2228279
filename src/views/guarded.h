#pragma once

// Qt must never see an exception leave an event handler. A handler runs its body through
// Guarded, which hands a failure to the caller's own report: a widget emits its text, a dialog
// stores it and closes.

#include <QString>
#include <exception>
#include <utility>

namespace rv {

// The text of a failure: what() of a std::exception, else "Unknown failure".
QString FailureText(const std::exception_ptr& failure);

// Runs body; a failure goes to onFailure(std::exception_ptr), which must not throw.
template <typename Body, typename OnFailure>
void Guarded(Body&& body, OnFailure&& onFailure) noexcept
{
    try {
        std::forward<Body>(body)();
    } catch (...) {
        std::forward<OnFailure>(onFailure)(std::current_exception());
    }
}

}  // namespace rv
