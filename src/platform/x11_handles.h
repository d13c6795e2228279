#pragma once

// Xlib resources in owning handles, freed the way Xlib documents for each: a display connection
// with XCloseDisplay, an image (and the pixel buffer it points to) with XDestroyImage, a
// graphics context with XFreeGC, a pixmap with XFreePixmap unless it is released to the server,
// and what Xlib allocated for a reply with XFree.

#include <memory>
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

// Opens the named display, or the one of $DISPLAY for an empty name; null when unreachable.
inline XDisplayPtr OpenXDisplay(const char* name) noexcept
{
    return XDisplayPtr(XOpenDisplay(name && *name ? name : nullptr));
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
