/*
 * Searches the root window of every screen for a top-level window whose WM_CLASS class and title
 * equal the given strings. HostWindowPresent looks at each child of a root directly. For a child
 * without WM_STATE (a frame), it also looks for the first descendant carrying WM_STATE. Matches
 * reads the class first and reads the title only when the class fits. Titles come from
 * _NET_WM_NAME when it is UTF8_STRING, else from WM_NAME decoded by its type. One IgnoreXErrors
 * guard spans the search, so windows destroyed meanwhile produce no error reports.
 */
#include "restarter/host_window.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <memory>
#include <vector>

namespace rv {

namespace {

// Lets unique_ptr hand Xlib-allocated buffers back to XFree; a null pointer is skipped.
struct XFreeDeleter {
    void operator()(void* p) const noexcept
    {
        if (p)
            XFree(p);
    }
};

// Windows may disappear between the listing and the look at their properties; the errors
// that causes (BadWindow) are expected and ignored for the life of the search.
class IgnoreXErrors {
public:
    explicit IgnoreXErrors(Display* display) : display_(display)
    {
        // Syncing before the handlers are swapped delivers errors from earlier requests to the
        // previous handler, not the silent one.
        XSync(display_, False);
        // A captureless lambda converts to the plain function pointer Xlib takes; returning 0
        // drops the error.
        saved_ = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    }
    ~IgnoreXErrors()
    {
        // Errors from requests made during the search arrive here, while the silent handler is
        // still installed.
        XSync(display_, False);
        XSetErrorHandler(saved_);
    }
    IgnoreXErrors(const IgnoreXErrors&) = delete;
    IgnoreXErrors& operator=(const IgnoreXErrors&) = delete;

private:
    Display* display_;
    int (*saved_)(Display*, XErrorEvent*) = nullptr;
};

// Each byte is a Latin-1 code point, and those at 0x80 or above take two UTF-8 bytes: 0xE9 becomes
// C3 A9 (0xC0|3, 0x80|0x29).
std::string Latin1ToUtf8(const unsigned char* text, unsigned long length)
{
    std::string out;
    out.reserve(length);
    for (unsigned long i = 0; i < length; ++i) {
        const unsigned char c = text[i];
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// An 8-bit property's bytes and type; nothing when it is missing or not 8-bit.
struct TextProperty {
    Atom type = None;
    std::string bytes;
};

std::optional<TextProperty> ReadTextProperty(Display* display, Window window, Atom property)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* raw = nullptr;
    // Titles are short; 64 KiB (in 32-bit units) is far beyond any real one.
    if (XGetWindowProperty(display, window, property, 0, 16384, False, AnyPropertyType, &type,
                           &format, &count, &after, &raw) != Success)
        return std::nullopt;
    // At most 16384 32-bit units (64 KiB) are requested, so a longer property is read only in
    // part.
    const std::unique_ptr<unsigned char, XFreeDeleter> data(raw);
    // A property in 16- or 32-bit format is not text and yields nothing, like a missing one.
    if (type == None || format != 8 || !data)
        return std::nullopt;
    // For format 8, count is the number of bytes.
    return TextProperty{type, std::string(reinterpret_cast<const char*>(raw), count)};
}

bool HasProperty(Display* display, Window window, Atom property)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* raw = nullptr;
    // Asking for zero length still reports the type, so existence is learned without moving data;
    // type None means absent.
    if (XGetWindowProperty(display, window, property, 0, 0, False, AnyPropertyType, &type, &format,
                           &count, &after, &raw) != Success)
        return false;
    if (raw)
        XFree(raw);
    return type != None;
}

std::vector<Window> Children(Display* display, Window window)
{
    Window root = 0, parent = 0;
    Window* raw = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &root, &parent, &raw, &count))
        return {};
    const std::unique_ptr<Window, XFreeDeleter> children(raw);
    // The ids are copied into the vector before the unique_ptr frees the array on return.
    return std::vector<Window>(raw, raw + count);
}

// The client window inside a frame: breadth-first, the first window carrying WM_STATE.
std::optional<Window> ClientInFrame(Display* display, Window frame, Atom wmState)
{
    // Searches four levels of descendants, starting with the frame's children; anything nested
    // deeper is not found.
    std::vector<Window> level = Children(display, frame);
    for (int depth = 0; depth < 4 && !level.empty(); ++depth) {
        std::vector<Window> next;
        for (Window w : level) {
            if (HasProperty(display, w, wmState))
                return w;
            const std::vector<Window> below = Children(display, w);
            next.insert(next.end(), below.begin(), below.end());
        }
        level = std::move(next);
    }
    return std::nullopt;
}

bool Matches(Display* display, Window window, const std::string& windowClass,
             const std::string& title)
{
    // The class is cheap to compare, so the title, which may need converting, is read only for
    // windows of the right class.
    const std::optional<std::string> cls = WindowClass(display, window);
    if (!cls || *cls != windowClass)
        return false;
    const std::optional<std::string> name = WindowTitle(display, window);
    return name && *name == title;
}

}  // namespace

std::optional<std::string> WindowTitle(Display* display, Window window)
{
    // With False, XInternAtom creates an atom the server has not seen, so these lookups do not
    // return None.
    const Atom netWmName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    // A _NET_WM_NAME of any type other than UTF8_STRING is passed over, and WM_NAME is used
    // instead.
    if (std::optional<TextProperty> net = ReadTextProperty(display, window, netWmName);
        net && net->type == utf8)
        return net->bytes;

    std::optional<TextProperty> name = ReadTextProperty(display, window, XA_WM_NAME);
    if (!name)
        return std::nullopt;
    if (name->type == XA_STRING)
        return Latin1ToUtf8(reinterpret_cast<const unsigned char*>(name->bytes.data()),
                            name->bytes.size());
    if (name->type == utf8)
        return name->bytes;
    // COMPOUND_TEXT and other encodings: Xlib converts them.
    XTextProperty property{};
    // Xlib only reads the bytes through value; name->bytes outlives the call.
    property.value = reinterpret_cast<unsigned char*>(name->bytes.data());
    property.encoding = name->type;
    property.format = 8;
    property.nitems = name->bytes.size();
    char** list = nullptr;
    int count = 0;
    // A negative result is an error. A positive one counts characters that could not be converted,
    // and the text is still used.
    if (Xutf8TextPropertyToTextList(display, &property, &list, &count) < Success || !list)
        return std::nullopt;
    std::string text;
    // The segments of the list are joined without a separator.
    for (int i = 0; i < count; ++i)
        text += list[i];
    XFreeStringList(list);
    return text;
}

std::optional<std::string> WindowClass(Display* display, Window window)
{
    // XGetClassHint allocates both strings; each is freed whether or not it was used.
    XClassHint hint{};
    if (!XGetClassHint(display, window, &hint))
        return std::nullopt;
    std::optional<std::string> cls;
    if (hint.res_class)
        cls = hint.res_class;
    if (hint.res_name)
        XFree(hint.res_name);
    if (hint.res_class)
        XFree(hint.res_class);
    return cls;
}

bool HostWindowPresent(Display* display, const std::string& windowClass, const std::string& title)
{
    // The guard lives until return, so every exit path syncs and restores the earlier handler.
    const IgnoreXErrors quiet(display);
    const Atom wmState = XInternAtom(display, "WM_STATE", False);
    for (int s = 0; s < ScreenCount(display); ++s) {
        for (Window top : Children(display, RootWindow(display, s))) {
            if (Matches(display, top, windowClass, title))
                return true;
            if (HasProperty(display, top, wmState))
                continue;  // a client window of its own; its children are not top-level
            // Frames carry no WM_STATE themselves, so the client window below them is what gets
            // matched.
            if (std::optional<Window> client = ClientInFrame(display, top, wmState);
                client && Matches(display, *client, windowClass, title))
                return true;
        }
    }
    return false;
}

}  // namespace rv
