/*
 * Sets a picture file as the desktop background by whatever route the running desktop takes.
 * InstallDesktopWallpaper reads XDG_CURRENT_DESKTOP through DesktopFromXdgCurrentDesktop. It then
 * writes GSettings keys for GNOME-like, Cinnamon and MATE desktops, sends a script to Plasma's
 * shell, or sets Xfconf properties over the session bus. Only for other desktops does it paint the
 * X root window itself with a screen-sized pixmap. Each route asks for the picture centred and
 * unscaled. GIO calls go through the table Gio() returns, which the routes check for null before
 * use.
 */
#include "platform/desktop_wallpaper.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include <QImage>
#include <QString>

#include <gio/gio.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "platform/gio_library.h"
#include "platform/x11_handles.h"
#include "storage/utf8_qt.h"

namespace rv {

namespace {

struct GObjectUnref {
    void operator()(gpointer p) const noexcept
    {
        // A GObject only exists once GIO is loaded.
        if (p)
            Gio()->objectUnref(p);
    }
};
template <typename T>
using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

struct GVariantUnref {
    void operator()(GVariant* v) const noexcept
    {
        if (v)
            g_variant_unref(v);
    }
};
using GVariantPtr = std::unique_ptr<GVariant, GVariantUnref>;

struct GErrorFree {
    void operator()(GError* e) const noexcept
    {
        if (e)
            g_error_free(e);
    }
};

struct SchemaUnref {
    void operator()(GSettingsSchema* s) const noexcept
    {
        if (s)
            Gio()->schemaUnref(s);
    }
};

// Lowers byte by byte; the lambda takes unsigned char because std::tolower is undefined for
// negative values other than EOF.
std::string Lower(std::string_view s)
{
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// JavaScript string literal of a text: every character outside printable ASCII, the quote and
// the backslash escaped, so that a path cannot end the literal and add code to the script.
std::string JsStringLiteral(const std::string& text)
{
    std::string out = "\"";
    for (unsigned char c : text) {
        // Example: the text a"b gives "a\x22b", and a byte 0xc3 is written as \xc3.
        if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\x%02x", c);
            out += buffer;
        }
    }
    out += '"';
    return out;
}

GObjectPtr<GDBusConnection> SessionBus()
{
    const GioLibrary* gio = Gio();
    if (!gio)
        return nullptr;
    GError* error = nullptr;
    // On failure the bus is null and the guard frees the GError, so callers only see null.
    GObjectPtr<GDBusConnection> bus(gio->busGetSync(G_BUS_TYPE_SESSION, nullptr, &error));
    std::unique_ptr<GError, GErrorFree> guard(error);
    return bus;
}

// One call on the session bus; null when the service does not answer. Services are never
// started for this: a desktop that is not running is not asked.
GVariantPtr CallSessionBus(GDBusConnection* bus, const char* service, const char* object,
                           const char* interface, const char* method, GVariant* args,
                           const GVariantType* replyType)
{
    GError* error = nullptr;
    // The 5000 is the call's timeout in milliseconds; any error, a timeout included, ends as a
    // null reply.
    GVariantPtr reply(Gio()->connectionCallSync(bus, service, object, interface, method, args,
                                                replyType, G_DBUS_CALL_FLAGS_NO_AUTO_START, 5000,
                                                nullptr, &error));
    std::unique_ptr<GError, GErrorFree> guard(error);
    return reply;
}

}  // namespace

DesktopKind DesktopFromXdgCurrentDesktop(std::string_view value) noexcept
{
    std::size_t start = 0;
    // Scans the colon-separated names and returns the first known one. "<=" lets an empty value,
    // or an empty last name, be checked once. Example: "ubuntu:GNOME" hits "ubuntu" and gives
    // Gnome; "KDE" lowers to "kde" and gives Plasma; "" gives Other.
    while (start <= value.size()) {
        const std::size_t end = std::min(value.find(':', start), value.size());
        const std::string name = Lower(value.substr(start, end - start));
        if (name == "gnome" || name == "gnome-classic" || name == "gnome-flashback" ||
            name == "unity" || name == "budgie" || name == "budgie-desktop" || name == "pantheon" ||
            name == "ubuntu" || name == "pop" || name == "cosmic")
            return DesktopKind::Gnome;
        if (name == "x-cinnamon" || name == "cinnamon")
            return DesktopKind::Cinnamon;
        if (name == "mate")
            return DesktopKind::Mate;
        if (name == "kde")
            return DesktopKind::Plasma;
        if (name == "xfce")
            return DesktopKind::Xfce;
        // When end is value.size(), start becomes size() + 1 and the loop ends.
        start = end + 1;
    }
    return DesktopKind::Other;
}

std::string FileUri(const std::string& absolutePath)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file://";
    for (unsigned char c : absolutePath) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        }
    }
    return uri;
}

bool SetWallpaperWithGSettings(DesktopKind desktop, const std::string& path)
{
    const char* schemaId = nullptr;
    switch (desktop) {
    case DesktopKind::Gnome: schemaId = "org.gnome.desktop.background"; break;
    case DesktopKind::Cinnamon: schemaId = "org.cinnamon.desktop.background"; break;
    case DesktopKind::Mate: schemaId = "org.mate.background"; break;
    default: return false;
    }
    const GioLibrary* gio = Gio();
    if (!gio)
        return false;
    GSettingsSchemaSource* source = gio->schemaSourceGetDefault();
    if (!source)
        return false;
    // TRUE makes the lookup recursive over parent sources. A schema that is not installed gives
    // false, and no key is touched.
    std::unique_ptr<GSettingsSchema, SchemaUnref> schema(
        gio->schemaSourceLookup(source, schemaId, TRUE));
    if (!schema)
        return false;
    GObjectPtr<GSettings> settings(gio->settingsNewFull(schema.get(), nullptr, nullptr));
    if (!settings)
        return false;

    bool ok = true;
    if (desktop == DesktopKind::Mate) {
        // MATE's key takes a plain path; GNOME and Cinnamon take a file URI.
        ok = gio->settingsSetString(settings.get(), "picture-filename", path.c_str());
    } else {
        const std::string uri = FileUri(path);
        ok = gio->settingsSetString(settings.get(), "picture-uri", uri.c_str());
        // The dark key is written only when the schema has it, so the light and dark pictures are
        // the same.
        if (gio->schemaHasKey(schema.get(), "picture-uri-dark"))
            ok = gio->settingsSetString(settings.get(), "picture-uri-dark", uri.c_str()) && ok;
    }
    // Each set call stands before "&& ok", so a failed key does not skip the writes after it.
    ok = gio->settingsSetString(settings.get(), "picture-options", "centered") && ok;
    // Sync flushes the pending writes before this process goes on or exits.
    gio->settingsSync();
    return ok;
}

bool SetWallpaperWithPlasma(const std::string& path)
{
    const GObjectPtr<GDBusConnection> bus = SessionBus();
    if (!bus)
        return false;
    // FillMode 6 is Plasma's "centred" (the picture unscaled in the middle).
    const std::string script =
        "var all = desktops();"
        "for (var i = 0; i < all.length; i++) {"
        "  var d = all[i];"
        "  d.wallpaperPlugin = \"org.kde.image\";"
        "  d.currentConfigGroup = [\"Wallpaper\", \"org.kde.image\", \"General\"];"
        "  d.writeConfig(\"Image\", " +
        JsStringLiteral(FileUri(path)) +
        ");"
        "  d.writeConfig(\"FillMode\", 6);"
        "}";
    const GVariantPtr reply =
        CallSessionBus(bus.get(), "org.kde.plasmashell", "/PlasmaShell", "org.kde.PlasmaShell",
                       "evaluateScript", g_variant_new("(s)", script.c_str()), nullptr);
    // True means plasmashell answered the call; a null replyType accepts any reply.
    return reply != nullptr;
}

bool SetWallpaperWithXfconf(const std::string& path)
{
    const GObjectPtr<GDBusConnection> bus = SessionBus();
    if (!bus)
        return false;
    // Reads every property under /backdrop of the xfce4-desktop channel as one dictionary; with no
    // answer the route ends with false and nothing is set.
    const GVariantPtr all = CallSessionBus(
        bus.get(), "org.xfce.Xfconf", "/org/xfce/Xfconf", "org.xfce.Xfconf", "GetAllProperties",
        g_variant_new("(ss)", "xfce4-desktop", "/backdrop"), G_VARIANT_TYPE("(a{sv})"));
    if (!all)
        return false;

    std::vector<std::string> imageKeys;
    {
        GVariantPtr dict(g_variant_get_child_value(all.get(), 0));
        GVariantIter iter;
        g_variant_iter_init(&iter, dict.get());
        const gchar* key = nullptr;
        GVariant* value = nullptr;
        // "&s" borrows the key from the dictionary, while "v" hands over a new reference, hence
        // the unref of each value.
        while (g_variant_iter_next(&iter, "{&sv}", &key, &value)) {
            const std::string k = key;
            const std::string suffix = "/last-image";
            // A key ending in "/last-image" adds its prefix, e.g.
            // "/backdrop/screen0/monitor0/workspace0/last-image" gives
            // "/backdrop/screen0/monitor0/workspace0". The size check skips a key that is only the
            // suffix.
            if (k.size() > suffix.size() &&
                k.compare(k.size() - suffix.size(), suffix.size(), suffix) == 0)
                imageKeys.push_back(k.substr(0, k.size() - suffix.size()));
            g_variant_unref(value);
        }
    }
    // A fresh XFCE session may not have written any backdrop yet: use the first monitor's.
    if (imageKeys.empty())
        imageKeys.push_back("/backdrop/screen0/monitor0/workspace0");

    bool ok = true;
    for (const std::string& base : imageKeys) {
        const std::string image = base + "/last-image";
        const std::string style = base + "/image-style";
        // Both properties are set for every prefix, and the result is false if any call got no
        // reply; as with GSettings, the call stands before "&& ok".
        ok = CallSessionBus(bus.get(), "org.xfce.Xfconf", "/org/xfce/Xfconf", "org.xfce.Xfconf",
                            "SetProperty",
                            g_variant_new("(ssv)", "xfce4-desktop", image.c_str(),
                                          g_variant_new_string(path.c_str())),
                            nullptr) != nullptr &&
             ok;
        // Image style 1 is "centred".
        ok = CallSessionBus(
                 bus.get(), "org.xfce.Xfconf", "/org/xfce/Xfconf", "org.xfce.Xfconf", "SetProperty",
                 g_variant_new("(ssv)", "xfce4-desktop", style.c_str(), g_variant_new_int32(1)),
                 nullptr) != nullptr &&
             ok;
    }
    return ok;
}

namespace {

// The picture centred on a black screen-sized canvas.
QImage CentredOnScreen(const QImage& picture, int width, int height)
{
    QImage canvas(width, height, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    // Example: a 2000-wide picture on a 1920-wide screen gives left = 960 - 1000 = -40. x then
    // runs 0..1919, reading source columns 40..1959, so the picture is cropped evenly; a smaller
    // picture leaves black borders.
    const int left = width / 2 - rgb.width() / 2;
    const int top = height / 2 - rgb.height() / 2;
    for (int y = std::max(0, top); y < std::min(height, top + rgb.height()); ++y) {
        const auto* src = reinterpret_cast<const quint32*>(rgb.constScanLine(y - top));
        auto* dst = reinterpret_cast<quint32*>(canvas.scanLine(y));
        for (int x = std::max(0, left); x < std::min(width, left + rgb.width()); ++x)
            dst[x] = src[x - left];
    }
    return canvas;
}

// A colour channel 0..255 scaled into the bits of a visual's mask.
unsigned long ScaleToMask(unsigned value, unsigned long mask)
{
    // A zero mask means the visual has no such channel, and the loop below would never end.
    if (!mask)
        return 0;
    int shift = 0;
    while (!((mask >> shift) & 1))
        ++shift;
    const unsigned long max = mask >> shift;
    // Example: the red mask 0xf800 gives shift 11 and max 31. 255 maps to 31 << 11 = 0xf800, and
    // 128 to (3968 + 127) / 255 = 16, rounded to nearest.
    return ((value * max + 127) / 255) << shift;
}

// The canvas as an image of the screen's visual; null when Xlib or the pixel buffer cannot be
// allocated.
XImagePtr ToXImage(Display* display, Visual* visual, int depth, const QImage& canvas)
{
    const int width = canvas.width();
    const int height = canvas.height();
    // With a null data pointer and bytes_per_line 0, Xlib works out the row stride, which the
    // malloc below then uses; pad 32 aligns each row to 32 bits.
    XImagePtr image(XCreateImage(display, visual, static_cast<unsigned>(depth), ZPixmap, 0, nullptr,
                                 static_cast<unsigned>(width), static_cast<unsigned>(height), 32,
                                 0));
    if (!image)
        return nullptr;
    // XDestroyImage frees the buffer with the image.
    image->data = static_cast<char*>(std::malloc(static_cast<std::size_t>(image->bytes_per_line) *
                                                 static_cast<std::size_t>(height)));
    if (!image->data)
        return nullptr;
    // The fast path is taken when X expects 32-bit 0xRRGGBB pixels, least significant byte first.
    // Each canvas row, which QImage keeps as 0xffRRGGBB words, is then copied whole, unused top
    // byte included.
    const bool directCopy = image->bits_per_pixel == 32 && image->red_mask == 0xff0000 &&
                            image->green_mask == 0xff00 && image->blue_mask == 0xff &&
                            image->byte_order == LSBFirst;
    for (int y = 0; y < height; ++y) {
        const auto* src = reinterpret_cast<const quint32*>(canvas.constScanLine(y));
        if (directCopy) {
            std::memcpy(image->data + static_cast<std::ptrdiff_t>(y) * image->bytes_per_line, src,
                        static_cast<std::size_t>(width) * 4);
            continue;
        }
        // Other visuals: let Xlib pack each pixel by the visual's masks.
        for (int x = 0; x < width; ++x) {
            const QRgb c = src[x];
            XPutPixel(image.get(), x, y,
                      ScaleToMask(static_cast<unsigned>(qRed(c)), image->red_mask) |
                          ScaleToMask(static_cast<unsigned>(qGreen(c)), image->green_mask) |
                          ScaleToMask(static_cast<unsigned>(qBlue(c)), image->blue_mask));
        }
    }
    return image;
}

// The pixmap a root-window property names, or None.
Pixmap ReadRootPixmap(Display* display, Window root, Atom atom)
{
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* raw = nullptr;
    // Only one 32-bit item is asked for; anything else, a missing property included, gives None.
    const int status = XGetWindowProperty(display, root, atom, 0, 1, False, AnyPropertyType, &type,
                                          &format, &items, &after, &raw);
    const XDataPtr data(raw);
    if (status != Success || type != XA_PIXMAP || format != 32 || items != 1 || !data)
        return None;
    // Xlib hands format-32 items back as longs, so the item reads directly as a Pixmap.
    return *reinterpret_cast<const Pixmap*>(data.get());
}

// Makes the pixmap the root window's background and names it in both properties that
// desktop tools read. A pixmap left by an earlier setter (ours or esetroot's) belongs to a
// client kept alive only for it: that client is freed when both properties still name it.
void PublishRootPixmap(Display* display, Window root, Pixmap pixmap)
{
    const Atom rootAtom = XInternAtom(display, "_XROOTPMAP_ID", False);
    const Atom esetrootAtom = XInternAtom(display, "ESETROOT_PMAP_ID", False);
    const Pixmap oldRoot = ReadRootPixmap(display, root, rootAtom);
    const Pixmap oldEsetroot = ReadRootPixmap(display, root, esetrootAtom);
    // XKillClient with a resource id ends the client that created it, so its retained resources,
    // the old pixmap among them, are freed before the new one is named.
    if (oldRoot != None && oldRoot == oldEsetroot)
        XKillClient(display, oldRoot);

    XChangeProperty(display, root, rootAtom, XA_PIXMAP, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&pixmap), 1);
    XChangeProperty(display, root, esetrootAtom, XA_PIXMAP, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&pixmap), 1);
    // Setting the background and clearing the root window repaints it at once; the flush sends the
    // requests before the caller goes on.
    XSetWindowBackgroundPixmap(display, root, pixmap);
    XClearWindow(display, root);
    XFlush(display);
}

}  // namespace

bool SetRootWindowWallpaper(const std::string& path, const std::string& displayName)
{
    // The path is converted from UTF-8 for Qt. An unreadable or unsupported file ends here with
    // false, before any X connection is opened.
    const QImage picture(FromUtf8(path));
    if (picture.isNull())
        return false;
    const XDisplayPtr connection = OpenXDisplay(displayName.c_str());
    if (!connection)
        return false;
    Display* display = connection.get();
    const int screen = DefaultScreen(display);
    const Window root = RootWindow(display, screen);
    // Only the default screen is painted, at its full size and with its default depth and visual.
    const int width = DisplayWidth(display, screen);
    const int height = DisplayHeight(display, screen);
    const int depth = DefaultDepth(display, screen);

    const XImagePtr image = ToXImage(display, DefaultVisual(display, screen), depth,
                                     CentredOnScreen(picture, width, height));
    if (!image)
        return false;
    // The pixmap takes the root window's default depth so that it can serve as its background; its
    // size is the screen's.
    XPixmapHandle pixmap(display, root, static_cast<unsigned>(width), static_cast<unsigned>(height),
                         static_cast<unsigned>(depth));
    {
        // The GC lives only for this block and is freed before the pixmap is published.
        const XGcHandle gc(display, pixmap.Get());
        XPutImage(display, pixmap.Get(), gc.Get(), image.get(), 0, 0, 0, 0,
                  static_cast<unsigned>(width), static_cast<unsigned>(height));
    }
    PublishRootPixmap(display, root, pixmap.Get());
    // Keep the pixmap after this connection closes: it is the desktop's background now.
    XSetCloseDownMode(display, RetainPermanent);
    // Release hands the pixmap id over so that leaving this function does not free it. The next
    // setter finds it in both properties and frees it through XKillClient.
    pixmap.Release();
    return true;
}

void InstallDesktopWallpaper(const std::string& path) noexcept
{
    try {
        const char* current = std::getenv("XDG_CURRENT_DESKTOP");
        // An unset variable is read as empty, which gives DesktopKind::Other.
        const DesktopKind desktop = DesktopFromXdgCurrentDesktop(current ? current : "");
        switch (desktop) {
        case DesktopKind::Gnome:
        case DesktopKind::Cinnamon:
        // The setters' results are not used: whatever they return, no other route is tried.
        case DesktopKind::Mate: SetWallpaperWithGSettings(desktop, path); return;
        case DesktopKind::Plasma: SetWallpaperWithPlasma(path); return;
        case DesktopKind::Xfce: SetWallpaperWithXfconf(path); return;
        case DesktopKind::Other: break;
        }
        // Other desktops get the root-window route only when DISPLAY is set and non-empty;
        // otherwise nothing is changed.
        if (const char* display = std::getenv("DISPLAY"); display && display[0] != '\0')
            SetRootWindowWallpaper(path);
    } catch (...) {
        // Installing is best effort: the picture file is written either way.
    }
}

}  // namespace rv
