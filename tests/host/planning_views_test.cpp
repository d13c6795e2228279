// The host's views for planning: a click on a month of the year planner shows it in the month
// grid and frames it in the planner, and "Alle skift" (menu Vis) shows the five crews' month
// side by side with the own crew's changes and swaps marked, following each edit.

#include <gtest/gtest.h>

#include <QTableWidget>
#include <QTest>

#include <filesystem>
#include <memory>

#include "all_crews_view.h"
#include "calendar/tdatetime.h"
#include "day_editing.h"
#include "host/host_window_fixture.h"
#include "main_window.h"
#include "shiftplan/personal_schedule.h"
#include "shown_month_mark.h"
#include "storage/data_folder.h"
#include "storage/settings.h"
#include "support/make_change.h"
#include "support/temp_dir.h"
#include "views/month_grid.h"
#include "views/year_view.h"

namespace rv {
namespace {

class PlanningViewsTest : public rvtest::HostWindowTest {
protected:
    PlanningViewsTest() : HostWindowTest(B_Skift) {}
};

TEST_F(PlanningViewsTest, AClickOnAPlannerMonthShowsIt)
{
    TfrmHoved& window = Open();
    TmurRondavikYear& year = window.YearView();
    ASSERT_EQ(window.MonthMark().ShownMonth(), 3);
    const QRect march = window.MonthMark().Frame();
    EXPECT_FALSE(march.isEmpty());

    // Any cell of the July row: the month's name or one of its days.
    const YearLayout layout = year.Layout();
    for (int col : {0, 15}) {
        window.MonthGrid().SetShownDate(EncodeDate(2027, 3, 1));
        const QPoint at(layout.ColumnLeft(col) + layout.ColumnWidth(col) / 2,
                        layout.RowTop(7) + layout.RowHeight(7) / 2);
        QTest::mouseClick(&year, Qt::LeftButton, {}, at);
        EXPECT_EQ(window.MonthGrid().Month(), 7) << "column " << col;
        EXPECT_EQ(window.MonthGrid().Year(), 2027);
        EXPECT_EQ(window.MonthMark().ShownMonth(), 7);
        EXPECT_EQ(window.MonthMark().Frame().top(), layout.RowTop(7));
    }
    // Another year in the grid: the planner follows, and frames the month there.
    window.MonthGrid().SetShownDate(EncodeDate(2028, 1, 10));
    EXPECT_EQ(year.Year(), 2028);
    EXPECT_EQ(window.MonthMark().Frame().top(), layout.RowTop(1));
}

// The layers that draw the chosen days and the month frame over the views repaint with them,
// and at rest nothing is painted again: a layer asking for its own paint whenever its view
// paints kept the views painting without end.
TEST_F(PlanningViewsTest, AtRestTheViewsAreNotPaintedAgain)
{
    TfrmHoved& window = Open();
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            paints += event->type() == QEvent::Paint ? 1 : 0;
            return false;
        }
    } counter;
    window.MonthGrid().installEventFilter(&counter);
    window.YearView().installEventFilter(&counter);
    QTest::qWait(200);  // the paints of showing the window
    counter.paints = 0;
    QTest::qWait(300);
    EXPECT_LE(counter.paints, 1);
    counter.paints = 0;
    window.MonthGrid().update();
    QTest::qWait(300);
    EXPECT_GE(counter.paints, 1) << "an update paints the grid";
    EXPECT_LE(counter.paints, 2);
}

TEST_F(PlanningViewsTest, AllCrewsMarksTheOwnChangesAndSwaps)
{
    // B takes C's shift on one day and gives its own to D on another.
    std::int32_t take = Day(2027, 3, 1);
    while (RotationShiftOf(B_Skift, take) != ShiftCode::None ||
           RotationShiftOf(C_Skift, take) == ShiftCode::None)
        ++take;
    std::int32_t give = Day(2027, 3, 1);
    while (RotationShiftOf(B_Skift, give) == ShiftCode::None ||
           RotationShiftOf(D_Skift, give) != ShiftCode::None)
        ++give;
    UpdatePersonalChanges([&](ChangeSet& changes) {
        Change in = rvtest::MakeChange(take, take, ChangeKind::SwappedIn);
        in.crew = C_Skift;
        Change away = rvtest::MakeChange(give, give, ChangeKind::SwappedAway);
        away.crew = D_Skift;
        changes.Set(in);
        changes.Set(away);
        return true;
    });
    TfrmHoved& window = Open();
    window.ShowAllCrews();
    TfrmAlleSkift* view = window.AllCrews();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->isVisible());
    ASSERT_EQ(view->Month(), 3);
    QTableWidget& table = view->Table();
    ASSERT_EQ(table.rowCount(), 31);
    EXPECT_EQ(table.horizontalHeaderItem(B_Skift)->text(), QStringLiteral("B-Skift (ditt)"));

    const auto text = [&table](std::int32_t day, TrvSkift crew) {
        return table.item(DecodeDate(day).day - 1, crew)->text().toStdString();
    };
    const std::string taken(ShiftCodeLabel(RotationShiftOf(C_Skift, take)));
    EXPECT_EQ(text(take, B_Skift), taken + " [T]");
    EXPECT_EQ(text(take, C_Skift), taken + " \u21C4B");
    EXPECT_EQ(text(give, B_Skift), "Fri [B]");
    EXPECT_EQ(text(give, D_Skift), "Fri \u21C4B");
    // A crew not in the swap shows its plain rotation.
    EXPECT_EQ(text(take, E_Skift), std::string(ShiftCodeLabel(RotationShiftOf(E_Skift, take))));

    // An edit in the window shows at once.
    ASSERT_TRUE(window.Editing().Apply(
        rvtest::MakeChange(Day(2027, 3, 20), Day(2027, 3, 21), ChangeKind::Vacation)));
    EXPECT_EQ(text(Day(2027, 3, 20), B_Skift), "Ferie [F]");
    EXPECT_EQ(text(Day(2027, 3, 21), B_Skift), "Ferie [F]");
}

}  // namespace
}  // namespace rv
