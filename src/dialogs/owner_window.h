#pragma once

// The application-wide owner window: the host window that every top-level form of the library
// belongs to while an entry point runs. An X11 window id; 0 = none.

#include <cstdint>

namespace rv {

using WindowHandle = std::uintptr_t;

WindowHandle OwnerWindow() noexcept;

// Makes a window the owner for the life of the scope and restores the previous owner when the
// scope ends, also when it ends by an exception. Nested scopes restore correctly because each
// keeps its own saved value.
class OwnerWindowScope {
public:
    explicit OwnerWindowScope(WindowHandle window) noexcept;
    ~OwnerWindowScope();
    OwnerWindowScope(const OwnerWindowScope&) = delete;
    OwnerWindowScope& operator=(const OwnerWindowScope&) = delete;

private:
    WindowHandle saved_;
};

}  // namespace rv
