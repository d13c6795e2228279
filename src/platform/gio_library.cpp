/*
 * Opens libgio-2.0 on first use and resolves the GIO functions that the wallpaper code calls into
 * one static GioLibrary. Gio() runs the load only once per process, through a function-local
 * static, and gives every later caller the same pointer, or null.
 */
#include "platform/gio_library.h"

#include <dlfcn.h>

namespace rv {

namespace {

template <typename Fn>
bool Find(void* library, const char* name, Fn& fn) noexcept
{
    fn = reinterpret_cast<Fn>(::dlsym(library, name));
    return fn != nullptr;
}

// Loaded for good: GIO registers types with GObject that cannot be unregistered.
const GioLibrary* Load() noexcept
{
    void* library = ::dlopen("libgio-2.0.so.0", RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!library)
        return nullptr;
    static GioLibrary gio;
    const bool found =
        Find(library, "g_object_unref", gio.objectUnref) &&
        Find(library, "g_bus_get_sync", gio.busGetSync) &&
        Find(library, "g_dbus_connection_call_sync", gio.connectionCallSync) &&
        Find(library, "g_settings_schema_source_get_default", gio.schemaSourceGetDefault) &&
        Find(library, "g_settings_schema_source_lookup", gio.schemaSourceLookup) &&
        Find(library, "g_settings_schema_has_key", gio.schemaHasKey) &&
        Find(library, "g_settings_schema_unref", gio.schemaUnref) &&
        Find(library, "g_settings_new_full", gio.settingsNewFull) &&
        Find(library, "g_settings_set_string", gio.settingsSetString) &&
        Find(library, "g_settings_sync", gio.settingsSync);
    // The && chain stops at the first missing function and returns null, so callers get either a
    // complete table or none; the library is not closed in that case.
    return found ? &gio : nullptr;
}

}  // namespace

const GioLibrary* Gio() noexcept
{
    static const GioLibrary* const gio = Load();
    return gio;
}

}  // namespace rv
