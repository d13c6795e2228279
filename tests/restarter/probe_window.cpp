// restarter_probe_window --class C --title T [--latin1] [--close-after MS] [--closed-file F]
//                        [--bell-file F]
//
// A stand-in for the host's main window in the restarter's script test. Shows a top-level
// window of class C titled T (_NET_WM_NAME and WM_NAME in UTF-8; with --latin1 only WM_NAME, of
// type STRING, in Latin-1), prints "ready" once the server has it, and closes it after MS
// milliseconds (never without --close-after), writing the wall-clock time of the close as
// seconds with microseconds into the closed file. Every bell rung on the display adds a line
// "bell" to the bell file.

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <sys/time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

std::string Latin1(const std::string& utf8)
{
    std::string out;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if ((c == 0xC2 || c == 0xC3) && i + 1 < utf8.size())
            out += static_cast<char>(((c & 0x03) << 6) | (utf8[++i] & 0x3F));
        else
            out += static_cast<char>(c);
    }
    return out;
}

void SetText(Display* d, Window w, const char* property, const char* type, const std::string& s)
{
    XChangeProperty(d, w, XInternAtom(d, property, False), XInternAtom(d, type, False), 8,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(s.data()),
                    static_cast<int>(s.size()));
}

void AppendLine(const std::string& file, const std::string& line)
{
    if (file.empty())
        return;
    if (FILE* f = std::fopen(file.c_str(), "a")) {
        std::fprintf(f, "%s\n", line.c_str());
        std::fclose(f);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    std::string cls, title, closedFile, bellFile;
    bool latin1 = false;
    long closeAfterMs = -1;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--class" && hasValue)
            cls = argv[++i];
        else if (a == "--title" && hasValue)
            title = argv[++i];
        else if (a == "--latin1")
            latin1 = true;
        else if (a == "--close-after" && hasValue)
            closeAfterMs = std::strtol(argv[++i], nullptr, 10);
        else if (a == "--closed-file" && hasValue)
            closedFile = argv[++i];
        else if (a == "--bell-file" && hasValue)
            bellFile = argv[++i];
        else {
            std::fprintf(stderr, "restarter_probe_window: bad argument %s\n", a.c_str());
            return 2;
        }
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "restarter_probe_window: no display\n");
        return 2;
    }
    int xkbEvent = 0, xkbError = 0, major = XkbMajorVersion, minor = XkbMinorVersion, opcode = 0;
    const bool xkb = XkbQueryExtension(d, &opcode, &xkbEvent, &xkbError, &major, &minor);
    if (xkb)
        XkbSelectEvents(d, XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask);

    const Window w = XCreateSimpleWindow(d, DefaultRootWindow(d), 10, 10, 200, 100, 0, 0, 0);
    XClassHint hint{const_cast<char*>("probe"), cls.data()};
    XSetClassHint(d, w, &hint);
    if (latin1) {
        SetText(d, w, "WM_NAME", "STRING", Latin1(title));
    } else {
        SetText(d, w, "_NET_WM_NAME", "UTF8_STRING", title);
        SetText(d, w, "WM_NAME", "UTF8_STRING", title);
    }
    XMapWindow(d, w);
    XSync(d, False);
    std::printf("ready\n");
    std::fflush(stdout);

    using Clock = std::chrono::steady_clock;
    const Clock::time_point closeAt = Clock::now() + std::chrono::milliseconds(closeAfterMs);
    bool open = true;
    for (;;) {
        while (XPending(d)) {
            XEvent event;
            XNextEvent(d, &event);
            if (xkb && event.type == xkbEvent &&
                reinterpret_cast<XkbEvent*>(&event)->any.xkb_type == XkbBellNotify)
                AppendLine(bellFile, "bell");
        }
        int timeout = -1;
        if (open && closeAfterMs >= 0) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(closeAt - Clock::now());
            if (left.count() <= 0) {
                XDestroyWindow(d, w);
                XSync(d, False);
                timeval now{};
                gettimeofday(&now, nullptr);
                char stamp[64];
                std::snprintf(stamp, sizeof stamp, "%ld.%06ld", static_cast<long>(now.tv_sec),
                              static_cast<long>(now.tv_usec));
                AppendLine(closedFile, stamp);
                open = false;
                continue;
            }
            timeout = static_cast<int>(left.count());
        }
        pollfd fd{ConnectionNumber(d), POLLIN, 0};
        poll(&fd, 1, timeout);
    }
}
