/*
 * Checks the Qt error box that InstallMoonErrorBox hooks into MoonPhasesOfMonth. A failing month
 * must show one parentless critical box with only OK and still return empty text, and a good month
 * must show none. The box runs its own modal loop, so a 10 ms timer started before the call finds
 * the active modal widget, records it and closes it. Each test clears the hook afterwards.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include "calendar/moon_error_box_qt.h"
#include "calendar/moon_phases.h"

namespace {

using namespace rv;

// hasParent starts true, so a box that was never captured cannot pass the no-parent check by
// default.
struct SeenBox {
    bool shown = false;
    QString text, caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    bool hasParent = true;
};

// A failed month shows the error box and then returns the empty text. The box is modal, so a
// timer looks at it while it runs and closes it with OK.
TEST(MoonErrorBox, FailedMonthShowsTheBox)
{
    InstallMoonErrorBox();
    SeenBox seen;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        seen = {true,
                box->text(),
                box->windowTitle(),
                box->icon(),
                box->standardButtons(),
                box->parentWidget() != nullptr};
        // Clicking OK ends the modal loop, so MoonPhasesOfMonth can go on and return the empty
        // text.
        box->button(QMessageBox::Ok)->click();
    });
    poll.start();
    const std::string result = MoonPhasesOfMonth(13, 2008);
    poll.stop();
    SetMoonErrorHook(nullptr);

    EXPECT_EQ(result, "");
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.text, "Feil: 800");
    EXPECT_EQ(seen.caption, "Feil");
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_FALSE(seen.hasParent);
}

TEST(MoonErrorBox, GoodMonthShowsNothing)
{
    InstallMoonErrorBox();
    bool shown = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            shown = true;
            modal->close();
        }
    });
    poll.start();
    const std::string result = MoonPhasesOfMonth(1, 2008);
    // Lets the timer fire once more before it stops, so a box that appeared late would still be
    // counted.
    QApplication::processEvents();
    poll.stop();
    SetMoonErrorHook(nullptr);
    EXPECT_EQ(result, "8=0\r\n15=2\r\n22=4\r\n30=6\r\n");
    EXPECT_FALSE(shown);
}

}  // namespace
