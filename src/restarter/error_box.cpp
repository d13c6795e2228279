/*
 * Shows an X11 error window with a red icon, one line of UTF-8 text and an OK button, and blocks
 * until the user dismisses it. ShowErrorBox opens a display and runs a Box. The constructor
 * measures the text with Xft, computes a fixed layout with LayOut, and creates and labels the
 * window; Run maps the window and loops over events, repainting on exposure and on button presses.
 * Colours are allocated on first use into a small palette, and the destructor frees them along
 * with the font, the draw and the window.
 */
#include "restarter/error_box.h"

#include <X11/Xatom.h>
#include <X11/Xft/Xft.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <algorithm>

#include "platform/x11_handles.h"

namespace rv {

namespace {

// Sizes in pixels; kFontPixels is the pixel size asked of the Xft font.
constexpr int kMargin = 18;
constexpr int kIconSize = 32;
constexpr int kButtonWidth = 88;
constexpr int kButtonHeight = 28;
constexpr int kFontPixels = 14;

struct BoxGeometry {
    int width = 0;
    int height = 0;
    int textX = 0;
    int textBaseline = 0;
    XRectangle button{};
};

// The width grows with the text but is never below 300, and the height is fixed. For a text 200
// wide: textX = 18+32+14 = 64, width = max(64+200+18, 300) = 300, buttonTop = 18+32+18 = 68,
// height = 68+28+14 = 110, and the button's x = 300-18-88 = 194.
BoxGeometry LayOut(int textWidth, int ascent)
{
    BoxGeometry g;
    g.textX = kMargin + kIconSize + 14;
    g.width = std::max(g.textX + textWidth + kMargin, 300);
    // Puts the baseline half an ascent below the icon's middle (18+16 = 34), less 2 px, so the
    // text sits centred beside the icon.
    g.textBaseline = kMargin + (kIconSize + ascent) / 2 - 2;
    const int buttonTop = kMargin + kIconSize + 18;
    g.height = buttonTop + kButtonHeight + 14;
    // XRectangle holds short and unsigned short, so the values are narrowed here.
    g.button = {static_cast<short>(g.width - kMargin - kButtonWidth), static_cast<short>(buttonTop),
                static_cast<unsigned short>(kButtonWidth),
                static_cast<unsigned short>(kButtonHeight)};
    return g;
}

// Replaces the property with text as 8-bit UTF8_STRING data; both atoms are created if they do not
// exist yet.
void SetUtf8Property(Display* display, Window window, const char* name, const std::string& text)
{
    XChangeProperty(display, window, XInternAtom(display, name, False),
                    XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(text.data()),
                    static_cast<int>(text.size()));
}

class Box {
public:
    Box(Display* display, const std::string& caption, const std::string& text)
        : display_(display), screen_(DefaultScreen(display)), text_(text)
    {
        visual_ = DefaultVisual(display_, screen_);
        colormap_ = DefaultColormap(display_, screen_);
        // If no font can be opened, font_ stays null: no text is measured or drawn, and the layout
        // uses kFontPixels as the ascent.
        font_ = XftFontOpen(display_, screen_, XFT_FAMILY, XftTypeString, "sans-serif",
                            XFT_PIXEL_SIZE, XftTypeDouble, double{kFontPixels}, nullptr);
        XGlyphInfo extents{};
        if (font_)
            XftTextExtentsUtf8(display_, font_, reinterpret_cast<const FcChar8*>(text_.data()),
                               static_cast<int>(text_.size()), &extents);
        // xOff is the advance width of the whole text; it stays 0 without a font.
        geometry_ = LayOut(extents.xOff, font_ ? font_->ascent : kFontPixels);

        // Centred on the screen; a box wider than the screen gets a negative x.
        const int x = (DisplayWidth(display_, screen_) - geometry_.width) / 2;
        const int y = (DisplayHeight(display_, screen_) - geometry_.height) / 2;
        window_ = XCreateSimpleWindow(
            display_, RootWindow(display_, screen_), x, y, static_cast<unsigned>(geometry_.width),
            static_cast<unsigned>(geometry_.height), 0, 0, Background().pixel);
        // The properties go on before Run maps the window, and Decorate needs geometry_ to be set
        // already.
        Decorate(caption);
        XSelectInput(display_, window_,
                     ExposureMask | KeyPressMask | ButtonPressMask | ButtonReleaseMask |
                         StructureNotifyMask);
        // draw_ may be null, and Paint then draws nothing.
        draw_ = XftDrawCreate(display_, window_, visual_, colormap_);
    }

    ~Box()
    {
        // The Xft objects are released before the window they draw on is destroyed.
        if (draw_)
            XftDrawDestroy(draw_);
        for (int i = 0; i < kColours; ++i)
            if (allocated_[i])
                XftColorFree(display_, visual_, colormap_, &palette_[i]);
        if (font_)
            XftFontClose(display_, font_);
        XDestroyWindow(display_, window_);
        XFlush(display_);
    }
    Box(const Box&) = delete;
    Box& operator=(const Box&) = delete;

    void Run()
    {
        XMapRaised(display_, window_);
        const Atom deleteWindow = XInternAtom(display_, "WM_DELETE_WINDOW", False);
        bool pressedOnButton = false;
        for (;;) {
            XEvent event;
            XNextEvent(display_, &event);
            switch (event.type) {
            case Expose:
                // Only the last Expose of a series repaints, because Paint redraws the whole
                // window anyway.
                if (event.xexpose.count == 0)
                    Paint(pressedOnButton);
                break;
            case KeyPress: {
                // Index 0 takes the unshifted keysym, so these keys match whether or not Shift is
                // held.
                const KeySym key = XLookupKeysym(&event.xkey, 0);
                if (key == XK_Return || key == XK_KP_Enter || key == XK_Escape || key == XK_space)
                    return;
                break;
            }
            case ButtonPress:
                // A press records whether it began on the button with the first mouse button; only
                // then is the button drawn pressed.
                pressedOnButton =
                    event.xbutton.button == Button1 && OnButton(event.xbutton.x, event.xbutton.y);
                Paint(pressedOnButton);
                break;
            case ButtonRelease:
                // The box closes only when press and release both fall on the button, so dragging
                // off the button cancels.
                if (pressedOnButton && OnButton(event.xbutton.x, event.xbutton.y))
                    return;
                pressedOnButton = false;
                Paint(false);
                break;
            case ClientMessage:
                // The window manager's close request arrives as a ClientMessage carrying the
                // WM_DELETE_WINDOW atom registered in Decorate.
                if (static_cast<Atom>(event.xclient.data.l[0]) == deleteWindow)
                    return;
                break;
            default: break;
            }
        }
    }

private:
    void Decorate(const std::string& caption)
    {
        XStoreName(display_, window_, caption.c_str());
        SetUtf8Property(display_, window_, "_NET_WM_NAME", caption);
        XClassHint hint{const_cast<char*>("restarter"), const_cast<char*>("Restarter")};
        XSetClassHint(display_, window_, &hint);
        Atom dialog = XInternAtom(display_, "_NET_WM_WINDOW_TYPE_DIALOG", False);
        XChangeProperty(display_, window_, XInternAtom(display_, "_NET_WM_WINDOW_TYPE", False),
                        XA_ATOM, 32, PropModeReplace, reinterpret_cast<unsigned char*>(&dialog), 1);
        XSizeHints* size = XAllocSizeHints();
        // Equal minimum and maximum sizes ask the window manager for a window that cannot be
        // resized.
        size->flags = PMinSize | PMaxSize | PPosition;
        size->min_width = size->max_width = geometry_.width;
        size->min_height = size->max_height = geometry_.height;
        XSetWMNormalHints(display_, window_, size);
        XFree(size);
        XWMHints* wm = XAllocWMHints();
        // Asks the window manager for keyboard focus, which the Return, Escape and space handling
        // needs.
        wm->flags = InputHint;
        wm->input = True;
        XSetWMHints(display_, window_, wm);
        XFree(wm);
        Atom deleteWindow = XInternAtom(display_, "WM_DELETE_WINDOW", False);
        XSetWMProtocols(display_, window_, &deleteWindow, 1);
    }

    bool OnButton(int x, int y) const
    {
        const XRectangle& b = geometry_.button;
        // Half-open bounds: the pixel at x + width is already outside.
        return x >= b.x && x < b.x + b.width && y >= b.y && y < b.y + b.height;
    }

    void Paint(bool buttonDown)
    {
        if (!draw_)
            return;
        // Each paint starts with a full background fill, so a pressed face never stays under a
        // released one.
        XftDrawRect(draw_, &Background(), 0, 0, static_cast<unsigned>(geometry_.width),
                    static_cast<unsigned>(geometry_.height));
        PaintIcon();
        if (font_)
            XftDrawStringUtf8(draw_, &Text(), font_, geometry_.textX, geometry_.textBaseline,
                              reinterpret_cast<const FcChar8*>(text_.data()),
                              static_cast<int>(text_.size()));
        PaintButton(buttonDown);
        XFlush(display_);
    }

    void PaintIcon()
    {
        // A fresh GC for each paint, freed at the end; the icon is drawn with core X calls while
        // the text goes through Xft.
        GC gc = XCreateGC(display_, window_, 0, nullptr);
        XSetForeground(display_, gc, Red().pixel);
        // Arc angles are in 64ths of a degree, so 360 * 64 is a full circle.
        XFillArc(display_, window_, gc, kMargin, kMargin, kIconSize, kIconSize, 0, 360 * 64);
        XSetForeground(display_, gc, White().pixel);
        XSetLineAttributes(display_, gc, 3, LineSolid, CapRound, JoinRound);
        // The cross runs from 10 px inside the circle's box on each side.
        const int a = kMargin + 10, b = kMargin + kIconSize - 10;
        XDrawLine(display_, window_, gc, a, a, b, b);
        XDrawLine(display_, window_, gc, a, b, b, a);
        XFreeGC(display_, gc);
    }

    void PaintButton(bool down)
    {
        const XRectangle& b = geometry_.button;
        XftDrawRect(draw_, &Frame(), b.x, b.y, b.width, b.height);
        XftDrawRect(draw_, down ? &Pressed() : &ButtonFace(), b.x + 1, b.y + 1,
                    static_cast<unsigned>(b.width - 2), static_cast<unsigned>(b.height - 2));
        if (!font_)
            return;
        static constexpr char kOk[] = "OK";
        XGlyphInfo extents{};
        // Measures the two bytes of "OK", without the terminator.
        XftTextExtentsUtf8(display_, font_, reinterpret_cast<const FcChar8*>(kOk), 2, &extents);
        const int x = b.x + (b.width - extents.xOff) / 2;
        // Centres the glyphs vertically: the baseline is the button's middle plus half of ascent
        // minus descent.
        const int y = b.y + (b.height + font_->ascent - font_->descent) / 2;
        XftDrawStringUtf8(draw_, &Text(), font_, x, y, reinterpret_cast<const FcChar8*>(kOk), 2);
    }

    XftColor& Background() { return Cached(0, 0xF0F0F0); }
    XftColor& Text() { return Cached(1, 0x202020); }
    XftColor& Frame() { return Cached(2, 0x7A7A7A); }
    XftColor& ButtonFace() { return Cached(3, 0xFDFDFD); }
    XftColor& Pressed() { return Cached(4, 0xCCE4F7); }
    XftColor& Red() { return Cached(5, 0xD32F2F); }
    XftColor& White() { return Cached(6, 0xFFFFFF); }

    XftColor& Cached(int slot, unsigned rgb)
    {
        if (!allocated_[slot]) {
            // Each 8-bit channel is scaled to 16 bits by multiplying with 0x101: 0xFF becomes
            // 0xFFFF and 0x80 becomes 0x8080. Alpha is opaque.
            XRenderColor render{static_cast<unsigned short>(((rgb >> 16) & 0xFF) * 0x101),
                                static_cast<unsigned short>(((rgb >> 8) & 0xFF) * 0x101),
                                static_cast<unsigned short>((rgb & 0xFF) * 0x101), 0xFFFF};
            // After a failed allocation the flag stays false: the next call tries again, the slot
            // returns its zeroed colour, and the destructor frees only what was allocated.
            allocated_[slot] =
                XftColorAllocValue(display_, visual_, colormap_, &render, &palette_[slot]);
        }
        return palette_[slot];
    }

    // Eight slots for seven named colours, which use slots 0 to 6.
    static constexpr int kColours = 8;
    Display* display_;
    int screen_;
    std::string text_;
    Visual* visual_ = nullptr;
    Colormap colormap_ = 0;
    XftFont* font_ = nullptr;
    XftDraw* draw_ = nullptr;
    Window window_ = 0;
    BoxGeometry geometry_;
    XftColor palette_[kColours]{};
    bool allocated_[kColours]{};
};

}  // namespace

bool ShowErrorBox(const std::string& caption, const std::string& text)
{
    const XDisplayPtr display = OpenXDisplay(nullptr);
    // Without an X display nothing is shown, and false tells the caller so.
    if (!display)
        return false;
    // The box is declared after the display, so it is destroyed first and its destructor can still
    // use the display.
    Box box(display.get(), caption, text);
    box.Run();
    return true;
}

}  // namespace rv
