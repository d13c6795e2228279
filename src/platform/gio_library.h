#pragma once

// GIO (GSettings and the session bus), loaded the first time the desktop's wallpaper is set
// rather than with the library: most processes never use it (every dialog but the wallpaper
// wizard's last page, rvcal's commands, a logon in a month already done), and loading it with
// the seven libraries it needs costs each of them some milliseconds at start.

#include <gio/gio.h>

namespace rv {

struct GioLibrary {
    decltype(&g_object_unref) objectUnref;
    decltype(&g_bus_get_sync) busGetSync;
    decltype(&g_dbus_connection_call_sync) connectionCallSync;
    decltype(&g_settings_schema_source_get_default) schemaSourceGetDefault;
    decltype(&g_settings_schema_source_lookup) schemaSourceLookup;
    decltype(&g_settings_schema_has_key) schemaHasKey;
    decltype(&g_settings_schema_unref) schemaUnref;
    decltype(&g_settings_new_full) settingsNewFull;
    decltype(&g_settings_set_string) settingsSetString;
    decltype(&g_settings_sync) settingsSync;
};

// GIO's functions, loaded once per process; null when the library or one of them is missing.
const GioLibrary* Gio() noexcept;

}  // namespace rv
