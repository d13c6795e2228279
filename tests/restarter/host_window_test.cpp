// The restarter's host-window search on a real X server (the test run's Xvfb): class and title
// must both match, the title is read as window managers read it, and clients inside a window
// manager's frame count as top-level.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

// Xlib after GoogleTest: its macros (Bool, Status, None) clash with GoogleTest's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "platform/host_identity.h"
#include "restarter/host_window.h"

namespace rv {
namespace {

// The tests share the X server with others that show the real host window, so they look for
// a class and title of their own, of the same shape as the host's.
const std::string kClass = std::string(kHostWindowClass) + "Test" + std::to_string(getpid());
// The pid makes each test process's class and title unique, so parallel runs on one server never
// see each other's windows.
const std::string kTitle = std::string(kHostWindowTitle) + " " + std::to_string(getpid());

// The host title in Latin-1, as an old client would store WM_NAME of type STRING.
std::string Latin1(const std::string& utf8)
{
    // For a two-byte UTF-8 sequence led by 0xC2 the second byte equals the Latin-1 code, so
    // "\xC2\xA0" becomes "\xA0"; every other byte is copied unchanged.
    std::string out;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c == 0xC2 && i + 1 < utf8.size()) {
            out += utf8[++i];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// The three encodings a client may store WM_NAME in: STRING (Latin-1), UTF8_STRING, and
// COMPOUND_TEXT built by Xlib.
enum class NameType { String, Utf8, Compound };

class HostWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* name = std::getenv("DISPLAY");
        // An unset or empty DISPLAY skips the test instead of failing it, as does a server that
        // refuses the connection.
        display_ = name && *name ? XOpenDisplay(name) : nullptr;
        if (!display_)
            GTEST_SKIP() << "needs an X server (the test run starts Xvfb)";
    }
    void TearDown() override
    {
        if (display_)
            XCloseDisplay(display_);
    }

    Window Create(Window parent)
    {
        // Windows are 50 by 40 and never mapped; the search is expected to find them all the same.
        return XCreateSimpleWindow(display_, parent, 0, 0, 50, 40, 0, 0, 0);
    }
    Window CreateTop() { return Create(DefaultRootWindow(display_)); }

    void SetClass(Window w, const std::string& cls)
    {
        // Only the class part varies between cases; the instance name stays fixed.
        XClassHint hint{const_cast<char*>("rondavik"), const_cast<char*>(cls.c_str())};
        XSetClassHint(display_, w, &hint);
    }
    void SetText(Window w, const char* property, const char* type, const std::string& bytes)
    {
        // Format 8 with PropModeReplace overwrites any earlier value of the property, so each call
        // sets the whole text.
        XChangeProperty(display_, w, XInternAtom(display_, property, False),
                        XInternAtom(display_, type, False), 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(bytes.data()),
                        static_cast<int>(bytes.size()));
    }
    void SetWmName(Window w, NameType type, const std::string& utf8)
    {
        switch (type) {
        case NameType::String: SetText(w, "WM_NAME", "STRING", Latin1(utf8)); break;
        case NameType::Utf8: SetText(w, "WM_NAME", "UTF8_STRING", utf8); break;
        case NameType::Compound: {
            char* list[] = {const_cast<char*>(utf8.c_str())};
            XTextProperty property{};
            // On failure ASSERT_EQ returns from SetWmName, leaving WM_NAME unset; otherwise the
            // buffer Xlib allocated for property.value is released with XFree after XSetWMName.
            ASSERT_EQ(Xutf8TextListToTextProperty(display_, list, 1, XCompoundTextStyle, &property),
                      Success);
            XSetWMName(display_, w, &property);
            XFree(property.value);
            break;
        }
        }
    }
    void SetWmState(Window w)
    {
        // Format 32 data is passed as long, as Xlib expects; 1 is NormalState and 0 means no icon
        // window.
        const long state[2] = {1 /* NormalState */, 0};
        const Atom wmState = XInternAtom(display_, "WM_STATE", False);
        XChangeProperty(display_, w, wmState, wmState, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(state), 2);
    }
    bool Present()
    {
        // XSync makes the server process every pending create, property change and destroy before
        // the search reads the window tree.
        XSync(display_, False);
        return HostWindowPresent(display_, kClass, kTitle);
    }

    Display* display_ = nullptr;
};

TEST_F(HostWindowTest, ClassAndTitleMustBothMatch)
{
    struct Case {
        const char* what;
        std::string cls;
        std::optional<std::string> netName;
        NameType nameType;
        std::string name;
        bool present;
    };
    const std::string& title = kTitle;
    // A present _NET_WM_NAME decides alone, even when WM_NAME holds the title, as "_NET_WM_NAME
    // other" shows; without it WM_NAME must equal the title exactly, in any of the three
    // encodings. The case-differing class keeps kClass from its tenth character and replaces the
    // first nine.
    const Case cases[] = {
        {"UTF-8 _NET_WM_NAME", kClass, title, NameType::Utf8, title, true},
        {"Latin-1 WM_NAME alone", kClass, std::nullopt, NameType::String, title, true},
        {"UTF-8 WM_NAME alone", kClass, std::nullopt, NameType::Utf8, title, true},
        {"COMPOUND_TEXT WM_NAME", kClass, std::nullopt, NameType::Compound, title, true},
        {"_NET_WM_NAME wins over WM_NAME", kClass, title, NameType::String, "x", true},
        {"_NET_WM_NAME other", kClass, "Rondavik", NameType::String, title, false},
        {"product and version alone", kClass, std::nullopt, NameType::Utf8, "Rondavik 4.0.1.120",
         false},
        {"title with a blank more", kClass, std::nullopt, NameType::Utf8, title + " ", false},
        {"another class", "TfrmAnnen", title, NameType::Utf8, title, false},
        {"class differing in case", "TFRMHOVED" + kClass.substr(9), title, NameType::Utf8, title,
         false},
    };
    for (const Case& c : cases) {
        // Each case uses a fresh window and destroys it, and the absence check after the destroy
        // shows nothing from one case is left for the next.
        const Window w = CreateTop();
        SetClass(w, c.cls);
        if (c.netName)
            SetText(w, "_NET_WM_NAME", "UTF8_STRING", *c.netName);
        SetWmName(w, c.nameType, c.name);
        EXPECT_EQ(Present(), c.present) << c.what;
        XDestroyWindow(display_, w);
        EXPECT_FALSE(Present()) << c.what << ": still found after the window was destroyed";
    }
}

TEST_F(HostWindowTest, ClientInsideAWindowManagerFrameCounts)
{
    const Window frame = CreateTop();
    const Window decoration = Create(frame);
    // The frame is a root child without WM_STATE, so the search must go down through decoration to
    // the client; only WM_STATE on the client makes it count.
    const Window client = Create(decoration);
    SetClass(client, kClass);
    SetWmName(client, NameType::Utf8, kTitle);
    EXPECT_FALSE(Present()) << "a window without WM_STATE inside a frame is no client";
    SetWmState(client);
    EXPECT_TRUE(Present());
    XDestroyWindow(display_, frame);
    EXPECT_FALSE(Present());
}

TEST_F(HostWindowTest, ChildOfAnotherProgramsWindowIsNotTopLevel)
{
    // This root child has WM_STATE itself and so is the client, which means the matching window
    // below it is not looked at.
    const Window other = CreateTop();
    SetWmState(other);
    const Window child = Create(other);
    SetClass(child, kClass);
    SetWmName(child, NameType::Utf8, kTitle);
    EXPECT_FALSE(Present());
    // Destroying other also destroys child, leaving nothing behind.
    XDestroyWindow(display_, other);
}

}  // namespace
}  // namespace rv
