// The host window as other programs see it on the X server: class and title that the
// restarter looks for, the notes message that the library sends, and every dialog export the
// library offers, called from the toolbar with the window as owner. Exports the library does
// not offer yet are switched off with a tooltip that says so.

#include <gtest/gtest.h>

#include <QAbstractNativeEventFilter>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "dialogs/form_placement.h"
#include "main_window.h"
#include "platform/host_identity.h"
#include "platform/tick_count.h"
#include "rvwiz_library.h"
#include "storage/data_folder.h"
#include "support/temp_dir.h"
#include "views/year_view.h"

// Xlib last: its macros (Bool, Status, None) clash with Qt's and GoogleTest's names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <xcb/xcb.h>

#include "restarter/host_window.h"

namespace rv {
namespace {

const std::string kLibrary = RVWIZ_BUILD_DIR "/lib/librvwiz.so";

// The names `nm -D` lists as defined in the library: what a host can find there, read
// without the host's own loader.
std::set<std::string> DefinedExports()
{
    std::set<std::string> names;
    const std::string command = "nm -D --defined-only '" + kLibrary + "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return names;
    char line[512];
    while (std::fgets(line, sizeof line, pipe)) {
        std::string text(line);
        const std::size_t space = text.find_last_of(' ');
        std::string name = text.substr(space + 1);
        while (!name.empty() && (name.back() == '\n' || name.back() == '\r'))
            name.pop_back();
        names.insert(name);
    }
    pclose(pipe);
    return names;
}

class HostWindowX11 : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X server (the test run starts Xvfb)";
        display_ = XOpenDisplay(nullptr);
        ASSERT_NE(display_, nullptr);
        window_ = std::make_unique<TfrmHoved>(TickCount(), kLibrary);
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    }
    void TearDown() override
    {
        window_.reset();
        if (display_)
            XCloseDisplay(display_);
    }

    Window Id() const { return static_cast<Window>(window_->winId()); }

    void Send(Window target, const char* type, long number)
    {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = target;
        event.xclient.message_type = XInternAtom(display_, type, False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = number;
        XSendEvent(display_, target, False, NoEventMask, &event);
        XSync(display_, False);
    }

    // Whether the window tells the window manager that it has one size only (its least and
    // largest sizes alike), which leaves it without resize handles and maximise button.
    bool FixedOnTheServer(Window window)
    {
        XSync(display_, False);
        XSizeHints hints{};
        long supplied = 0;
        if (!XGetWMNormalHints(display_, window, &hints, &supplied))
            return false;
        return (hints.flags & PMinSize) && (hints.flags & PMaxSize) &&
               hints.min_width == hints.max_width && hints.min_height == hints.max_height;
    }

    Display* display_ = nullptr;
    std::unique_ptr<TfrmHoved> window_;
};

TEST_F(HostWindowX11, CarriesTheHostClassAndTitleWhileItIsOpen)
{
    XSync(display_, False);
    EXPECT_EQ(WindowClass(display_, Id()), std::string(kHostWindowClass));
    EXPECT_EQ(WindowTitle(display_, Id()), std::string(kHostWindowTitle));
    EXPECT_TRUE(HostWindowPresent(display_, kHostWindowClass, kHostWindowTitle));
    window_.reset();
    QCoreApplication::processEvents();
    XSync(display_, False);
    EXPECT_FALSE(HostWindowPresent(display_, kHostWindowClass, kHostWindowTitle));
}

// Counts the client messages that reach a window. Installed after the host's own filter, it
// sees each message just before the host handles it, in the same dispatch: once it has counted
// a message, the host is done with every message before it.
class ClientMessageCounter : public QAbstractNativeEventFilter {
public:
    explicit ClientMessageCounter(xcb_window_t window) : window_(window)
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~ClientMessageCounter() override
    {
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7F) == XCB_CLIENT_MESSAGE &&
            static_cast<const xcb_client_message_event_t*>(message)->window == window_)
            ++count;
        return false;
    }
    int count = 0;

private:
    xcb_window_t window_;
};

TEST_F(HostWindowX11, ReloadsTheNotesOnTheNotesMessageOnly)
{
    QSignalSpy reloads(window_.get(), &TfrmHoved::NotesReloaded);
    const ClientMessageCounter seen(static_cast<xcb_window_t>(Id()));
    Send(Id(), kHostMessageAtom, 0x0447);
    Send(Id(), "_OTHER_MESSAGE", kNotesChangedMessage);
    Send(Id(), kHostMessageAtom, kNotesChangedMessage);
    // The messages arrive in the order sent; the third is counted just before it is handled.
    QTRY_COMPARE_WITH_TIMEOUT(seen.count, 3, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(reloads.count(), 1, 3000);
    QCoreApplication::processEvents();
    EXPECT_EQ(reloads.count(), 1) << "another number or another type is no notes message";
}

TEST_F(HostWindowX11, SwitchesOffEveryDialogTheLibraryDoesNotOffer)
{
    ASSERT_TRUE(window_->Library().Loaded()) << window_->Library().Error();
    const std::set<std::string> exports = DefinedExports();
    ASSERT_TRUE(exports.count("WallpaperApplySilently")) << "nm -D did not read the library";
    for (int d = 0; d < kHostDialogCount; ++d) {
        const auto dialog = static_cast<HostDialog>(d);
        const std::string name(ExportName(dialog));
        QAction* action = window_->DialogAction(dialog);
        EXPECT_EQ(action->isEnabled(), exports.count(name) == 1) << name;
        if (!action->isEnabled()) {
            EXPECT_TRUE(action->toolTip().contains(QString::fromStdString(name))) << name;
        }
    }
}

class HostDialogX11 : public HostWindowX11, public ::testing::WithParamInterface<HostDialog> {};

// The dialog opens modally, owned by the host window, and closing it returns control to the
// host, which rereads its settings.
TEST_P(HostDialogX11, OpensFromTheToolbarOwnedByTheHostWindow)
{
    const std::string name(ExportName(GetParam()));
    if (!DefinedExports().count(name))
        GTEST_SKIP() << "librvwiz.so does not offer " << name << " yet";
    QAction* action = window_->DialogAction(GetParam());
    ASSERT_TRUE(action->isEnabled());

    bool seen = false;
    bool ownedByHost = false;
    bool fixed = false;
    QPoint placed;
    QPoint centred;
    QByteArray windowClass;
    QTimer poll;
    poll.setInterval(50);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == window_.get())
            return;
        seen = true;
        const QWindow* handle = modal->windowHandle();
        ownedByHost = handle && handle->transientParent() &&
                      handle->transientParent()->winId() == window_->winId();
        // Over the host's middle, as far as the screen allows; named by its own class.
        placed = modal->pos();
        centred = CentredPosition(modal->size(), window_->frameGeometry(),
                                  modal->screen()->availableGeometry());
        windowClass = FormClassName(*modal);
        fixed = FixedOnTheServer(static_cast<Window>(modal->winId()));
        QTest::keyClick(modal, Qt::Key_Escape);
        if (auto* dialog = qobject_cast<QDialog*>(modal); dialog && dialog->isVisible())
            dialog->reject();
    });
    poll.start();
    QSignalSpy closed(window_.get(), &TfrmHoved::DialogClosed);
    QTimer::singleShot(0, action, &QAction::trigger);
    ASSERT_TRUE(closed.wait(60000)) << name << " did not return";
    poll.stop();
    EXPECT_TRUE(seen) << name << " showed no modal dialog";
    EXPECT_TRUE(ownedByHost) << name << "'s dialog is not owned by the host window";
    EXPECT_EQ(placed, centred) << name << "'s dialog is not centred over the host window";
    EXPECT_TRUE(windowClass.startsWith("T") && windowClass != kHostWindowClass) << name;
    EXPECT_TRUE(fixed) << name << "'s dialog can be resized or maximised";
    // Closing it, also by cancelling, leaves the planner in the crew's colours.
    const YearDay& day = window_->YearView().DayInfo()[1][1];
    EXPECT_TRUE(day.coloured && day.color != 0) << name;
}

// The window opens where it was closed, with its size, maximised state and layout, inside the
// work area of its screen; on a first start at its default size inside the work area. A data
// folder of its own, so the other tests open as on a first start.
TEST(HostGeometryX11, OpensWhereItWasClosed)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server (the test run starts Xvfb)";
    rvtest::TempDir home;
    rvtest::ScopedEnv xdg("XDG_DATA_HOME", home.Path().string());
    DropDataFolderCache();
    std::filesystem::create_directories(DataFilePath(DataFileKind::Folder));
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    std::unique_ptr<TfrmHoved> window;
    const auto open = [&] {
        window = std::make_unique<TfrmHoved>(TickCount(), std::string());
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window.get();
    };
    TfrmHoved* w = open();
    EXPECT_TRUE(available.contains(w->geometry())) << "the first start";
    const QRect closedAt(available.topLeft() + QPoint(20, 50), QSize(1000, 600));
    w->setGeometry(closedAt);
    w->SetTabbed(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->geometry() == closedAt; }));
    w->close();

    w = open();
    EXPECT_EQ(w->geometry(), closedAt);
    EXPECT_TRUE(w->Tabbed());
    w->showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->isMaximized(); }));
    w->close();

    w = open();
    EXPECT_TRUE(w->isMaximized());
    w->showNormal();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->isMaximized(); }));
    EXPECT_EQ(w->normalGeometry(), closedAt) << "the size before it was maximised";
    window.reset();
    DropDataFolderCache();
}

INSTANTIATE_TEST_SUITE_P(EachDialog, HostDialogX11,
                         ::testing::Values(HostDialog::Print, HostDialog::Wallpaper,
                                           HostDialog::ExportImport, HostDialog::Notes,
                                           HostDialog::About),
                         [](const ::testing::TestParamInfo<HostDialog>& param) {
                             return std::string(ExportName(param.param));
                         });

}  // namespace
}  // namespace rv
