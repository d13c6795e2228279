// A dialog of the library on the X server, shown the way an export shows it: centred over a
// foreign owner window (one this process's Qt knows nothing of, as a host's window is), or on
// the screen without one, and named on the server by its own class and its caption.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <string>

#include "dialogs/form_placement.h"
#include "dialogs/form_template.h"
#include "dialogs/message_dialog_qt.h"
#include "entry/entry_binding.h"

// Xlib last: its macros (Bool, Status, None) clash with Qt's and GoogleTest's names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace rv {
namespace {

struct Seen {
    QRect rect;  // on the root window, as the X server has it
    std::string name;
    std::string cls;
};

// Where the server has the window and its WM_CLASS, read over a connection of the test's own.
Seen ReadWindow(Display* display, Window window)
{
    Seen seen;
    XWindowAttributes a{};
    XGetWindowAttributes(display, window, &a);
    int x = 0;
    int y = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, a.root, 0, 0, &x, &y, &child);
    seen.rect = QRect(x, y, a.width, a.height);
    XClassHint hint{};
    if (XGetClassHint(display, window, &hint)) {
        seen.name = hint.res_name ? hint.res_name : "";
        seen.cls = hint.res_class ? hint.res_class : "";
        XFree(hint.res_name);
        XFree(hint.res_class);
    }
    return seen;
}

class DialogPlacementX11 : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "no X server";
        display_ = XOpenDisplay(nullptr);
        ASSERT_NE(display_, nullptr);
    }
    void TearDown() override
    {
        if (display_)
            XCloseDisplay(display_);
    }

    // Shows a form template through the export binding with the given owner, reads it on the
    // server once it is shown, and closes it.
    Seen ShowForm(WindowHandle owner)
    {
        Seen seen;
        RunModalEntry(owner, [&] {
            auto form = std::make_unique<TfrmFormMal>();
            form->setWindowTitle(QStringLiteral("Vedlikehold"));
            form->resize(420, 300);
            QTimer::singleShot(300, form.get(), [&, f = form.get()] {
                XSync(display_, False);
                seen = ReadWindow(display_, static_cast<Window>(f->winId()));
                f->reject();
            });
            return form;
        });
        return seen;
    }

    Display* display_ = nullptr;
};

TEST_F(DialogPlacementX11, CentredOverAForeignOwnerAndNamedByItsClass)
{
    const Window owner =
        XCreateSimpleWindow(display_, DefaultRootWindow(display_), 300, 200, 800, 600, 0, 0, 0);
    XMapWindow(display_, owner);
    XSync(display_, False);

    const Seen seen = ShowForm(owner);
    EXPECT_EQ(seen.rect.size(), QSize(420, 300));
    // No window manager runs on the test's server, so the form stays where it was put.
    EXPECT_EQ(seen.rect.topLeft(), QPoint(300 + (800 - 420) / 2, 200 + (600 - 300) / 2));
    EXPECT_EQ(seen.cls, "TfrmFormMal");
    EXPECT_FALSE(seen.name.empty());
    XDestroyWindow(display_, owner);
    XSync(display_, False);
}

// Forms and message boxes have one size: the window manager is told so (equal least and
// largest sizes), so it offers neither resize handles nor a maximise button.
TEST_F(DialogPlacementX11, FormsAndMessageBoxesAreFixedInSize)
{
    const auto fixed = [this](const QWidget& w) {
        XSync(display_, False);
        XSizeHints hints{};
        long supplied = 0;
        if (!XGetWMNormalHints(display_, static_cast<Window>(w.winId()), &hints, &supplied))
            return false;
        return (hints.flags & PMinSize) && (hints.flags & PMaxSize) &&
               hints.min_width == hints.max_width && hints.min_height == hints.max_height;
    };
    bool formFixed = false;
    RunModalEntry(0, [&] {
        auto form = std::make_unique<TfrmFormMal>();
        QTimer::singleShot(300, form.get(), [&, f = form.get()] {
            formFixed = fixed(*f);
            f->reject();
        });
        return form;
    });
    EXPECT_TRUE(formFixed) << "a form can be resized";

    bool boxSeen = false;
    bool boxFixed = false;
    QTimer::singleShot(300, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            boxSeen = true;
            boxFixed = fixed(*box);
            static_cast<QDialog*>(box)->done(1);
        }
    });
    InfoMessageOnce(QStringLiteral("Veiviseren ble fullført uten feil."), "FixedSizeTest", true);
    EXPECT_TRUE(boxSeen);
    EXPECT_TRUE(boxFixed) << "a message box can be resized";
}

TEST_F(DialogPlacementX11, CentredOnTheScreenWithoutAnOwner)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const Seen seen = ShowForm(0);
    EXPECT_EQ(seen.rect.center().x() / 2, screen.center().x() / 2);
    EXPECT_EQ(seen.rect.center().y() / 2, screen.center().y() / 2);
}

TEST(DialogPlacement, CentredPositionKeepsTheFormOnTheScreen)
{
    const QRect screen(0, 0, 1280, 800);
    struct Case {
        QRect owner;
        QSize form;
        QPoint expected;
    };
    const Case cases[] = {
        {QRect(100, 100, 600, 400), QSize(200, 100), QPoint(300, 250)},   // centred over it
        {QRect(), QSize(400, 200), QPoint(440, 300)},                     // no owner: the screen
        {QRect(1100, 700, 300, 200), QSize(400, 300), QPoint(880, 500)},  // off the bottom right
        {QRect(-200, -100, 300, 200), QSize(400, 300), QPoint(0, 0)},     // off the top left
        {QRect(0, 0, 1280, 800), QSize(1500, 900), QPoint(0, 0)},         // larger: top left kept
    };
    for (const Case& c : cases)
        EXPECT_EQ(CentredPosition(c.form, c.owner, screen), c.expected) << c.owner.x();
}

}  // namespace
}  // namespace rv
