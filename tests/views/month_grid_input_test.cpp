#include <gtest/gtest.h>
#include <QApplication>
#include <QContextMenuEvent>
#include <QTest>
#include <QWheelEvent>

#include "grid_test_support.h"

namespace {

using namespace rv;
using rvtest::CellQRect;
using rvtest::GridTest;

class MonthGridInput : public GridTest {
protected:
    MonthGridInput()
    {
        grid_.resize(700, 500);
        grid_.SetShownDate(EncodeDate(2026, 3, 11));
        grid_.setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(&grid_, &QWidget::customContextMenuRequested, [this] { ++menus_; });
        QObject::connect(&grid_, &TmurRondavik::OnChange, [this] { ++changes_; });
        changes_ = 0;
    }

    // One notch of the wheel at a point of the grid, down or up, with the buttons held.
    void Wheel(bool down, Qt::MouseButtons buttons, QPointF at = QPointF(350, 250))
    {
        QWheelEvent event(at, grid_.mapToGlobal(at), QPoint(), QPoint(0, down ? -120 : 120),
                          buttons, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&grid_, &event);
        EXPECT_TRUE(event.isAccepted());
    }

    QPoint CenterOf(int col, int row) { return CellQRect(grid_, col, row).center(); }

    TmurRondavik grid_;
    int menus_ = 0;
    int changes_ = 0;
};

TEST_F(MonthGridInput, WheelChangesCrewOrMonth)
{
    struct Case {
        TWheelAction action;
        bool right;
        bool down;
        int crewStep;   // +1 next crew, -1 previous
        int monthStep;  // +1 next month, -1 previous
    };
    const Case cases[] = {
        {waChangeSkift, false, true, +1, 0}, {waChangeSkift, false, false, -1, 0},
        {waChangeSkift, true, true, 0, +1},  {waChangeSkift, true, false, 0, -1},
        {waChangeMonth, false, true, 0, +1}, {waChangeMonth, false, false, 0, -1},
        {waChangeMonth, true, true, +1, 0},  {waChangeMonth, true, false, -1, 0},
    };
    for (const Case& c : cases) {
        grid_.SetMouseWheelAction(c.action);
        grid_.SetSkift(C_Skift);
        grid_.SetShownDate(EncodeDate(2026, 3, 11));
        Wheel(c.down, c.right ? Qt::RightButton : Qt::NoButton);
        const int crew = (C_Skift + c.crewStep + kCrewCount) % kCrewCount;
        const int month = 3 + c.monthStep;
        EXPECT_EQ(grid_.Skift(), crew) << int(c.action) << c.right << c.down;
        EXPECT_EQ(grid_.Month(), month) << int(c.action) << c.right << c.down;
        EXPECT_EQ(grid_.WheelRightHeld(), c.right);
    }
}

TEST_F(MonthGridInput, WheelOutsideTheClientDoesNothing)
{
    Wheel(true, Qt::NoButton, QPointF(-1, 10));
    Wheel(true, Qt::NoButton, QPointF(10, 501));
    EXPECT_EQ(grid_.Skift(), C_Skift);
    // The edges count as inside.
    Wheel(true, Qt::NoButton, QPointF(700, 500));
    EXPECT_EQ(grid_.Skift(), D_Skift);
}

TEST_F(MonthGridInput, FineWheelStepsAddUpToANotch)
{
    for (int i = 0; i < 3; ++i) {
        QWheelEvent event(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, -40), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&grid_, &event);
        EXPECT_EQ(grid_.Skift(), i < 2 ? C_Skift : D_Skift);
    }
}

// Where the platform asks for the menu on the right button's press, the grid holds the request
// until the release and drops it when the wheel turned meanwhile.
TEST_F(MonthGridInput, RightButtonWheelGestureOpensNoMenu)
{
    grid_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid_));
    QWindow* window = grid_.windowHandle();
    const QPoint at(350, 250);

    QTest::mousePress(window, Qt::RightButton, {}, at);
    QTest::mouseRelease(window, Qt::RightButton, {}, at);
    EXPECT_EQ(menus_, 1);

    QTest::mousePress(window, Qt::RightButton, {}, at);
    Wheel(true, Qt::RightButton);
    QTest::mouseRelease(window, Qt::RightButton, {}, at);
    EXPECT_EQ(grid_.Month(), 4);
    EXPECT_EQ(menus_, 1);

    // The next right click opens the menu again.
    QTest::mousePress(window, Qt::RightButton, {}, at);
    QTest::mouseRelease(window, Qt::RightButton, {}, at);
    EXPECT_EQ(menus_, 2);
}

// Where the menu is asked for after the release (or from the keyboard), the request that
// follows a right-button wheel gesture is dropped; a wheel step without the button re-arms it.
TEST_F(MonthGridInput, MenuRequestAfterTheGestureIsSuppressed)
{
    const auto request = [this] {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                grid_.mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&grid_, &event);
    };
    Wheel(true, Qt::RightButton);
    request();
    EXPECT_EQ(menus_, 0);
    request();
    EXPECT_EQ(menus_, 1);

    Wheel(true, Qt::RightButton);
    Wheel(true, Qt::NoButton);
    EXPECT_FALSE(grid_.WheelRightHeld());
    request();
    EXPECT_EQ(menus_, 2);
}

TEST_F(MonthGridInput, ClicksSelectDaysOnly)
{
    // March 2026 from Monday: row 1 holds only Sunday the 1st, row 6 the 30th and 31st.
    QTest::mouseClick(&grid_, Qt::LeftButton, {}, CenterOf(0, 1));
    QTest::mouseClick(&grid_, Qt::LeftButton, {}, CenterOf(5, 6));
    QTest::mouseClick(&grid_, Qt::LeftButton, {}, CenterOf(3, 0));  // header
    const PixelRect line = grid_.Layout().CellRect(2, 2);
    QTest::mouseClick(&grid_, Qt::LeftButton, {}, QPoint(line.right, line.top + 5));
    EXPECT_EQ(grid_.Day(), 11);
    EXPECT_EQ(grid_.CurrentCell(), (GridCell{2, 3}));
    EXPECT_EQ(changes_, 0);

    QTest::mouseClick(&grid_, Qt::LeftButton, {}, CenterOf(1, 6));
    EXPECT_EQ(grid_.Day(), 31);
    EXPECT_EQ(grid_.CurrentCell(), (GridCell{1, 6}));
    EXPECT_EQ(changes_, 1);
    EXPECT_FALSE(grid_.UseCurrentDate());

    grid_.SetReadOnly(true);
    QTest::mouseClick(&grid_, Qt::LeftButton, {}, CenterOf(4, 4));
    EXPECT_EQ(grid_.Day(), 31);
    EXPECT_EQ(changes_, 1);
}

TEST_F(MonthGridInput, ArrowKeysMoveOverDaysOnly)
{
    QTest::keyClick(&grid_, Qt::Key_Right);
    EXPECT_EQ(grid_.Day(), 12);
    grid_.SetShownDate(EncodeDate(2026, 3, 2));
    QTest::keyClick(&grid_, Qt::Key_Up);  // onto Tuesday 24 February's empty cell: stays
    EXPECT_EQ(grid_.Day(), 2);
    QTest::keyClick(&grid_, Qt::Key_Down);
    EXPECT_EQ(grid_.Day(), 9);
}

TEST_F(MonthGridInput, MouseLeaveIsReported)
{
    int leaves = 0;
    QObject::connect(&grid_, &TmurRondavik::OnMouseLeave, [&leaves] { ++leaves; });
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&grid_, &leave);
    EXPECT_EQ(leaves, 1);
}

// A notes file that cannot be read fails the rebuild; from an event handler the failure is
// reported, never thrown at Qt.
TEST_F(MonthGridInput, FailureInAHandlerIsReportedNotThrown)
{
    rvtest::WriteFile(dir_.File("Rondavik.rvn"), "<broken");
    FixNotesFilePath(dir_.File("Rondavik.rvn"));
    QStringList failures;
    QObject::connect(&grid_, &TmurRondavik::OnFailure,
                     [&failures](const QString& message) { failures << message; });
    Wheel(true, Qt::NoButton);
    EXPECT_EQ(failures.size(), 1);
    EXPECT_EQ(grid_.Skift(), D_Skift);
    EXPECT_THROW(grid_.NextCrew(), NotesFileError);
}

}  // namespace
