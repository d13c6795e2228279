/*
 * Keeps the owner window in one global, which OwnerWindowScope sets for its lifetime and puts back
 * when it is destroyed.
 */
#include "dialogs/owner_window.h"

namespace rv {

namespace {
WindowHandle g_ownerWindow = 0;
}

WindowHandle OwnerWindow() noexcept
{
    return g_ownerWindow;
}

OwnerWindowScope::OwnerWindowScope(WindowHandle window) noexcept : saved_(g_ownerWindow)
{
    g_ownerWindow = window;
}

OwnerWindowScope::~OwnerWindowScope()
{
    g_ownerWindow = saved_;
}

}  // namespace rv
