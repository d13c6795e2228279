/*
 * Tests how the wallpaper is set on Linux desktops: the desktop kind read from an
 * XDG_CURRENT_DESKTOP value, the file URI handed to GSettings, the GNOME background keys written
 * through a keyfile backend in a temporary folder, and the pixmap installed on the root window of
 * a virtual X server. ScopedEnv swaps the environment variables for each test. The X test skips
 * when DISPLAY is unset, and the failing cases only expect false.
 */
#include <cstdlib>

#include <gio/gio.h>
#include <gtest/gtest.h>
#include <QImage>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "platform/desktop_wallpaper.h"
#include "support/temp_dir.h"

namespace {

using namespace rv;
using rvtest::ScopedEnv;
using rvtest::TempDir;

TEST(DesktopWallpaper, DesktopNames)
{
    struct Case {
        const char* value;
        DesktopKind kind;
    };
    // The value is a colon-separated list, and a list such as "i3:XFCE" takes the kind of the name
    // the code knows. Unity counts as GNOME, while LXQt and an empty value give Other.
    const Case cases[] = {
        {"GNOME", DesktopKind::Gnome},         {"ubuntu:GNOME", DesktopKind::Gnome},
        {"Budgie:GNOME", DesktopKind::Gnome},  {"Unity", DesktopKind::Gnome},
        {"X-Cinnamon", DesktopKind::Cinnamon}, {"MATE", DesktopKind::Mate},
        {"KDE", DesktopKind::Plasma},          {"XFCE", DesktopKind::Xfce},
        {"LXQt", DesktopKind::Other},          {"", DesktopKind::Other},
        {"i3:XFCE", DesktopKind::Xfce},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DesktopFromXdgCurrentDesktop(c.value), c.kind) << c.value;
}

TEST(DesktopWallpaper, FileUriEscapesEverythingOutsideThePath)
{
    EXPECT_EQ(FileUri("/home/ola/Bilder/NyBakgrunn.bmp"), "file:///home/ola/Bilder/NyBakgrunn.bmp");
    // The space, the two UTF-8 bytes of "å", "#", "?" and "%" are percent-encoded. Slashes,
    // letters and the dot stay as they are.
    EXPECT_EQ(FileUri("/home/ola/mine bilder/å#?%.bmp"),
              "file:///home/ola/mine%20bilder/%C3%A5%23%3F%25.bmp");
}

// GSettings for real, with the keyfile backend in a temporary configuration folder and the
// installed gsettings-desktop-schemas. Each test runs in its own process, so the backend
// chosen here is the one GSettings uses.
TEST(DesktopWallpaper, GnomeSettingsWithKeyfileBackend)
{
    TempDir config;
    const ScopedEnv backend("GSETTINGS_BACKEND", "keyfile");
    const ScopedEnv xdg("XDG_CONFIG_HOME", config.Path().string());

    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    ASSERT_NE(source, nullptr);
    // The lookup searches the default schema sources recursively. Without the schema, the test
    // stops here with a message instead of failing inside GSettings.
    GSettingsSchema* schema =
        g_settings_schema_source_lookup(source, "org.gnome.desktop.background", TRUE);
    ASSERT_NE(schema, nullptr) << "gsettings-desktop-schemas is not installed";
    g_settings_schema_unref(schema);

    const std::string picture = "/home/ola/Bilder/Ny bakgrunn.bmp";
    // The GNOME kind writes the same URI to the light and dark picture keys and sets the picture
    // to be centred.
    ASSERT_TRUE(SetWallpaperWithGSettings(DesktopKind::Gnome, picture));

    GSettings* settings = g_settings_new("org.gnome.desktop.background");
    auto read = [&](const char* key) {
        gchar* v = g_settings_get_string(settings, key);
        std::string s = v;
        g_free(v);
        return s;
    };
    EXPECT_EQ(read("picture-uri"), "file:///home/ola/Bilder/Ny%20bakgrunn.bmp");
    EXPECT_EQ(read("picture-uri-dark"), "file:///home/ola/Bilder/Ny%20bakgrunn.bmp");
    EXPECT_EQ(read("picture-options"), "centered");
    g_object_unref(settings);

    // The keyfile backend really wrote it to disk.
    const std::string keyfile = rvtest::ReadFile(config.Path() / "glib-2.0/settings/keyfile");
    // The keyfile backend stores values in GVariant text form, hence the single quotes around the
    // value.
    EXPECT_NE(keyfile.find("picture-options='centered'"), std::string::npos) << keyfile;
}

TEST(DesktopWallpaper, MissingSchemaIsRefusedQuietly)
{
    TempDir config;
    const ScopedEnv backend("GSETTINGS_BACKEND", "keyfile");
    const ScopedEnv xdg("XDG_CONFIG_HOME", config.Path().string());
    // GSETTINGS_SCHEMA_DIR points at the empty temporary folder, so it adds no schema to the
    // sources.
    const ScopedEnv schemaDir("GSETTINGS_SCHEMA_DIR", config.Path().string());
    // Cinnamon's schema is not installed on a machine without Cinnamon.
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    if (GSettingsSchema* s =
            g_settings_schema_source_lookup(source, "org.cinnamon.desktop.background", TRUE)) {
        g_settings_schema_unref(s);
        GTEST_SKIP() << "Cinnamon's schema is installed here";
    }
    // The call must return false instead of aborting, which is what GSettings does when asked for
    // a schema it does not have.
    EXPECT_FALSE(SetWallpaperWithGSettings(DesktopKind::Cinnamon, "/tmp/x.bmp"));
}

// The X root window of the virtual X server the test run starts.
TEST(DesktopWallpaper, RootWindowPixmapUnderXvfb)
{
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
        GTEST_SKIP() << "no X server (the test command runs the tests under xvfb-run)";

    TempDir dir;
    // The picture is 64 by 48, with its left 32 columns green and the rest pink, so the two halves
    // can be told apart on screen.
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(qRgb(200, 30, 90));
    for (int x = 0; x < 32; ++x)
        for (int y = 0; y < 48; ++y)
            picture.setPixel(x, y, qRgb(10, 220, 40));
    const std::string path = dir.File("wall.bmp");
    ASSERT_TRUE(picture.save(QString::fromStdString(path), "BMP"));

    // This connection stays open for the whole test, as a desktop's own clients do: an X server
    // whose last client leaves resets and drops the root window's properties.
    Display* dpy = XOpenDisplay(nullptr);
    ASSERT_NE(dpy, nullptr);
    const Window root = DefaultRootWindow(dpy);
    const int sw = DisplayWidth(dpy, DefaultScreen(dpy));
    const int sh = DisplayHeight(dpy, DefaultScreen(dpy));
    // Reads the two root-window properties that name the background pixmap, taking one 32-bit item
    // of type PIXMAP from each. A missing or differently typed property leaves None.
    auto readPixmaps = [&](Pixmap(&pixmaps)[2]) {
        const char* names[2] = {"_XROOTPMAP_ID", "ESETROOT_PMAP_ID"};
        for (int i = 0; i < 2; ++i) {
            Atom type = None;
            int format = 0;
            unsigned long items = 0, after = 0;
            unsigned char* data = nullptr;
            pixmaps[i] = None;
            if (XGetWindowProperty(dpy, root, XInternAtom(dpy, names[i], False), 0, 1, False,
                                   XA_PIXMAP, &type, &format, &items, &after, &data) == Success &&
                items == 1 && data)
                pixmaps[i] = *reinterpret_cast<Pixmap*>(data);
            if (data)
                XFree(data);
        }
    };

    ASSERT_TRUE(SetRootWindowWallpaper(path));
    Pixmap pixmaps[2];
    readPixmaps(pixmaps);
    ASSERT_NE(pixmaps[0], None);
    EXPECT_EQ(pixmaps[0], pixmaps[1]);

    // The picture sits centred: its left half green, right half pink; black around it.
    XImage* image = XGetImage(dpy, pixmaps[0], 0, 0, static_cast<unsigned>(sw),
                              static_cast<unsigned>(sh), AllPlanes, ZPixmap);
    ASSERT_NE(image, nullptr);
    // This is the picture's top-left corner when it is centred. On a 1280 by 1024 screen, it is
    // 640 - 32 = 608 across and 512 - 24 = 488 down.
    const int left = sw / 2 - 32, top = sh / 2 - 24;
    auto rgb = [&](int x, int y) {
        // Takes red, green and blue from bits 16-23, 8-15 and 0-7 of the pixel, the layout of a
        // 24-bit TrueColor visual.
        const unsigned long p = XGetPixel(image, x, y);
        return qRgb(static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff),
                    static_cast<int>(p & 0xff));
    };
    // Offset 5 falls in the green half (under 32 columns) and offset 40 in the pink half. The
    // pixel just left of the picture and the screen corner must both be black.
    EXPECT_EQ(rgb(left + 5, top + 5), qRgb(10, 220, 40));
    EXPECT_EQ(rgb(left + 40, top + 40), qRgb(200, 30, 90));
    EXPECT_EQ(rgb(left - 1, top + 5), qRgb(0, 0, 0));
    EXPECT_EQ(rgb(0, 0), qRgb(0, 0, 0));
    XDestroyImage(image);

    // A second install replaces the first (and frees the client that kept its pixmap).
    ASSERT_TRUE(SetRootWindowWallpaper(path));
    Pixmap replaced[2];
    readPixmaps(replaced);
    EXPECT_NE(replaced[0], None);
    // A different pixmap id shows that the first pixmap was replaced and not reused.
    EXPECT_NE(replaced[0], pixmaps[0]);
    EXPECT_EQ(replaced[0], replaced[1]);
    XCloseDisplay(dpy);
}

TEST(DesktopWallpaper, UnreadablePictureOrNoDisplay)
{
    TempDir dir;
    // The file starts with the BMP signature but holds no image, so it cannot be loaded; a missing
    // file fails in the same way.
    rvtest::WriteFile(dir.Path() / "broken.bmp", "BM not really");
    EXPECT_FALSE(SetRootWindowWallpaper(dir.File("broken.bmp")));
    EXPECT_FALSE(SetRootWindowWallpaper(dir.File("missing.bmp")));
}

}  // namespace
