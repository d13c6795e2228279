#pragma once

// Xlib resources in owning handles, freed the way Xlib documents for each: a display connection
// with XCloseDisplay, an image (and the pixel buffer it points to) with XDestroyImage, a
// graphics context with XFreeGC, a pixmap with XFreePixmap unless it is released to the server,
// and what Xlib allocated for a reply with XFree. And the one way our programs connect to a
// display: within a time limit. Header only, for the restarter (plain Xlib) as for the library.

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace rv {

struct XDisplayClose {
    void operator()(Display* display) const noexcept
    {
        if (display)
            XCloseDisplay(display);
    }
};
using XDisplayPtr = std::unique_ptr<Display, XDisplayClose>;

// How long a display may take to answer a connection. A display that accepts the connection
// and never answers would otherwise hold a program for ever.
inline constexpr std::chrono::milliseconds kDisplayConnectWait{3000};

// Opens the named display, or the one of $DISPLAY for an empty name; null when it cannot be
// opened or has not answered within `wait`. The connection is made on a thread of its own, which
// is left to end on its own (closing what it gets too late) when the wait is over; a display that
// did not answer is not waited for again in this process.
inline XDisplayPtr OpenXDisplay(const char* name,
                                std::chrono::milliseconds wait = kDisplayConnectWait) noexcept
{
    struct Attempt {
        std::mutex mutex;
        std::condition_variable answered;
        Display* display = nullptr;
        bool done = false;
        bool abandoned = false;
    };
    static std::mutex silentMutex;
    static std::set<std::string> silent;  // displays that did not answer
    try {
        const char* fromEnvironment = std::getenv("DISPLAY");
        const std::string display = name && *name ? name : (fromEnvironment ? fromEnvironment : "");
        {
            const std::lock_guard lock(silentMutex);
            if (silent.count(display) != 0)
                return nullptr;
        }
        auto attempt = std::make_shared<Attempt>();
        std::thread([attempt, display] {
            Display* opened = XOpenDisplay(display.empty() ? nullptr : display.c_str());
            const std::lock_guard lock(attempt->mutex);
            if (attempt->abandoned) {
                if (opened)
                    XCloseDisplay(opened);
                return;
            }
            attempt->display = opened;
            attempt->done = true;
            attempt->answered.notify_all();
        }).detach();
        std::unique_lock lock(attempt->mutex);
        if (!attempt->answered.wait_for(lock, wait, [&] { return attempt->done; })) {
            attempt->abandoned = true;
            const std::lock_guard silentLock(silentMutex);
            silent.insert(display);
            return nullptr;
        }
        return XDisplayPtr(attempt->display);
    } catch (...) {
        return nullptr;  // no thread to be had: as without a display
    }
}

struct XImageDestroy {
    void operator()(XImage* image) const noexcept
    {
        if (image)
            XDestroyImage(image);
    }
};
using XImagePtr = std::unique_ptr<XImage, XImageDestroy>;

struct XDataFree {
    void operator()(unsigned char* data) const noexcept
    {
        if (data)
            XFree(data);
    }
};
using XDataPtr = std::unique_ptr<unsigned char, XDataFree>;

// A graphics context of a drawable, freed with the handle.
class XGcHandle {
public:
    XGcHandle(Display* display, Drawable drawable) noexcept
        : display_(display), gc_(XCreateGC(display, drawable, 0, nullptr))
    {}
    ~XGcHandle()
    {
        if (gc_)
            XFreeGC(display_, gc_);
    }
    XGcHandle(const XGcHandle&) = delete;
    XGcHandle& operator=(const XGcHandle&) = delete;
    GC Get() const noexcept { return gc_; }

private:
    Display* display_;
    GC gc_;
};

// A pixmap, freed with the handle unless Release() hands it to whoever keeps it (the root
// window's background).
class XPixmapHandle {
public:
    XPixmapHandle(Display* display, Drawable drawable, unsigned width, unsigned height,
                  unsigned depth) noexcept
        : display_(display), pixmap_(XCreatePixmap(display, drawable, width, height, depth))
    {}
    ~XPixmapHandle()
    {
        if (pixmap_ != None)
            XFreePixmap(display_, pixmap_);
    }
    XPixmapHandle(const XPixmapHandle&) = delete;
    XPixmapHandle& operator=(const XPixmapHandle&) = delete;
    Pixmap Get() const noexcept { return pixmap_; }
    Pixmap Release() noexcept { return std::exchange(pixmap_, None); }

private:
    Display* display_;
    Pixmap pixmap_;
};

}  // namespace rv
