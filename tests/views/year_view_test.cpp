/*
 * Checks the year planner apart from painting. It covers the defaults of a new view, the
 * year-change signals and their order around the rebuild, and which setters recolour or rebuild
 * the day data. It also covers how the layout divides the widget, mouse presses and double clicks
 * turned into signals, a throwing slot reported through OnFailure, and which setters schedule a
 * repaint. Mouse input goes through Send, whose sendEvent call delivers the event at once, so the
 * connected slots have run before Send returns.
 */
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QMouseEvent>
#include <stdexcept>
#include <string>
#include <vector>

#include "year_view_test_support.h"

namespace {

using namespace rv;
using rvtest::GridTest;
using rvtest::YearTest;

TEST_F(GridTest, ANewPlannerShowsCrewAOfTheCurrentYear)
{
    // Built outside the fixture, whose view is resized and set to 2009, so the defaults are
    // untouched.
    TmurRondavikYear view;
    EXPECT_EQ(view.size(), QSize(615, 300));
    EXPECT_EQ(view.Year(), DecodeDate(Today()).year);
    EXPECT_EQ(view.Skift(), A_Skift);
    EXPECT_EQ(view.StartDayOfWeek(), ypMonday);
    EXPECT_EQ(view.Color(), 0x808080u);
    EXPECT_EQ(view.HeadRowHeight(), 25);
    EXPECT_EQ(view.MonthColWidth(), 65);
    EXPECT_TRUE(view.DoubleBuffer());
    EXPECT_TRUE(view.UseFreeSpace());
    EXPECT_EQ(view.GridPen(), QPen());
    // The days already carry crew A's colours.
    const TDateTime first = EncodeDate(view.Year(), 1, 1);
    // The days are already coloured on construction, using the default look YearLook{}.
    EXPECT_EQ(view.DayInfo()[1][1].coloured, 1);
    EXPECT_EQ(view.DayInfo()[1][1].color, ShiftColorOf(YearLook{}, ShiftKindOf(A_Skift, first)));
    // Row 0 holds the weekday headings, starting with Monday, and the corner cell (0, 0) has no
    // text.
    EXPECT_EQ(view.YearCells().Text(1, 0), QStringLiteral("M"));
    EXPECT_TRUE(view.YearCells().Text(0, 0).isEmpty());
}

TEST_F(YearTest, ChangingTheYearFiresBeforeAndAfterAndRebuilds)
{
    std::vector<std::string> events;
    QObject::connect(&view_, &TmurRondavikYear::OnYearChange,
                     [&] { events.push_back("change " + std::to_string(view_.Year())); });
    QObject::connect(&view_, &TmurRondavikYear::OnYearChanged, [&] {
        // The day numbers and dates are the new year's already.
        events.push_back("changed " + std::to_string(view_.Year()) + " " +
                         std::to_string(view_.YearCells().DayAt(5 + 28, 2)) + " " +
                         std::to_string(view_.DayInfo()[2][29].date == EncodeDate(2008, 2, 29)));
    });

    // The fixture already shows 2009, so setting it again fires neither signal.
    view_.SetYear(2009);
    EXPECT_TRUE(events.empty());
    view_.SetYear(2008);
    // OnYearChange fires while the old year is still set, and OnYearChanged fires after the
    // rebuild. February 2008 starts on a Friday, in column 5, so the 29th sits in column 33 and
    // its date is the leap day.
    EXPECT_EQ(events, (std::vector<std::string>{"change 2009", "changed 2008 29 1"}));
    // Recoloured after the change.
    EXPECT_EQ(view_.DayInfo()[2][29].coloured, 1);
    EXPECT_EQ(view_.DayInfo()[2][29].color,
              ShiftColorOf(YearLook{}, ShiftKindOf(A_Skift, EncodeDate(2008, 2, 29))));

    events.clear();
    // Years that cannot be encoded throw before either signal fires, and the year stays 2008.
    EXPECT_THROW(view_.SetYear(0), DateEncodeError);
    EXPECT_THROW(view_.SetYear(10000), DateEncodeError);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(view_.Year(), 2008);
}

TEST_F(YearTest, CrewWeekStartAndShiftColoursRecolourOrRebuild)
{
    const TDateTime day = EncodeDate(2009, 6, 10);
    view_.SetSkift(D_Skift);
    // SetSkift recolours the existing days at once.
    EXPECT_EQ(view_.DayInfo()[6][10].color, ShiftColorOf(YearLook{}, ShiftKindOf(D_Skift, day)));
    view_.SetColorFormiddag(0x010203);
    view_.SetColorEttermiddag(0x010203);
    view_.SetColorNatt(0x010203);
    view_.SetColorFri(0x010203);
    // One value for all four shift colours makes the result independent of the shift kind of 10
    // June.
    EXPECT_EQ(view_.DayInfo()[6][10].color, 0x010203u);

    // June 2009 starts on a Monday: column 1, or column 2 when the week starts on Sunday.
    EXPECT_EQ(view_.YearCells().DayAt(1, 6), 1);
    // Starting the week on Sunday moves every day one column right and changes the first heading,
    // while the colours are kept.
    view_.SetStartDayOfWeek(ypSunday);
    EXPECT_EQ(view_.YearCells().DayAt(2, 6), 1);
    EXPECT_EQ(view_.YearCells().Text(1, 0), QStringLiteral("S"));
    EXPECT_EQ(view_.DayInfo()[6][10].color, 0x010203u);
    // An out-of-range value leaves the start day at Sunday.
    view_.SetStartDayOfWeek(static_cast<TypDOW>(7));
    EXPECT_EQ(view_.StartDayOfWeek(), ypSunday);
}

TEST_F(YearTest, UseFreeSpaceAndTheFixedSizesRelayout)
{
    // With free space in use, row 0 is the heading row height.
    EXPECT_EQ(view_.Layout().RowHeight(0), 25);
    view_.SetUseFreeSpace(false);
    // Without free space the widget is split into 13 rows and 41 columns, and the month column
    // takes 4 of them: 325 / 13 = 25 and 805 / 41 * 4 = 19 * 4 = 76.
    EXPECT_EQ(view_.Layout().RowHeight(0), rvtest::kYearSize.height() / 13);
    EXPECT_EQ(view_.Layout().ColumnWidth(0), rvtest::kYearSize.width() / 41 * 4);
    view_.SetUseFreeSpace(true);
    view_.SetMonthColWidth(110);
    // The day columns share what is left and the remainder goes to the month column: 695 / 37 is
    // 18 with 29 over, so the month column is 139 pixels wide.
    EXPECT_EQ(view_.Layout().ColumnWidth(0), 110 + (805 - 110) % 37);
    view_.SetHeadRowHeight(40);
    // The month rows share the rest of the height: (325 - 40) / 12 = 23.
    EXPECT_EQ(view_.Layout().RowHeight(1), (325 - 40) / 12);
}

void Send(QWidget& widget, QEvent::Type type, Qt::MouseButton button, QPoint at)
{
    // The same button is passed as the event's button and as its pressed buttons.
    QMouseEvent event(type, QPointF(at), QPointF(widget.mapToGlobal(at)), button, button,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
}

TEST_F(YearTest, DoubleClickOnADayTellsItsDate)
{
    std::vector<TDateTime> dates;
    QObject::connect(&view_, &TmurRondavikYear::OnDblClick,
                     [&](TDateTime date) { dates.push_back(date); });
    const YearLayout& l = view_.Layout();
    const auto centre = [&](int col, int row) {
        // Offsets of 10 and 12 pixels reach the middle of a 20 x 25 cell.
        return QPoint(l.ColumnLeft(col) + 10, l.RowTop(row) + 12);
    };
    // 17 May 2009 is a Sunday: column 7 of a month that starts on a Friday (column 5).
    Send(view_, QEvent::MouseButtonDblClick, Qt::LeftButton, centre(7 + 14, 5));
    ASSERT_EQ(dates.size(), 1u);
    EXPECT_EQ(dates[0], EncodeDate(2009, 5, 17));
    // Empty cells, headings, month names and the right button tell nothing.
    Send(view_, QEvent::MouseButtonDblClick, Qt::LeftButton, centre(1, 5));
    Send(view_, QEvent::MouseButtonDblClick, Qt::LeftButton, centre(10, 0));
    Send(view_, QEvent::MouseButtonDblClick, Qt::LeftButton, centre(0, 5));
    // Column 7 of May is Sunday 3 May, a real day, so only the right button keeps the signal from
    // firing.
    Send(view_, QEvent::MouseButtonDblClick, Qt::RightButton, centre(7, 5));
    EXPECT_EQ(dates.size(), 1u);
}

TEST_F(YearTest, LeftPressSelectsAndRightPressReportsTheSelection)
{
    struct Right {
        int stDays, enDays, stMonth, enMonth;
        TDateTime start, end;
    };
    std::vector<Right> reports;
    QObject::connect(&view_, &TmurRondavikYear::OnMouseRightClick,
                     [&](int a, int b, int c, int d, TDateTime s, TDateTime e) {
                         reports.push_back({a, b, c, d, s, e});
                     });
    const YearLayout& l = view_.Layout();
    // Before any left press, the report carries zeros.
    Send(view_, QEvent::MouseButtonPress, Qt::RightButton, QPoint(300, 100));
    Send(view_, QEvent::MouseButtonPress, Qt::LeftButton,
         QPoint(l.ColumnLeft(12) + 3, l.RowTop(8) + 3));
    // A left press sets both ends of the selection to the cell pressed.
    EXPECT_EQ(view_.SelectionStart(), (YearCell{12, 8}));
    EXPECT_EQ(view_.SelectionEnd(), (YearCell{12, 8}));
    Send(view_, QEvent::MouseButtonPress, Qt::RightButton, QPoint(300, 100));
    // Outside the control nothing is selected.
    Send(view_, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(900, 100));
    Send(view_, QEvent::MouseButtonPress, Qt::RightButton, QPoint(300, 100));

    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[0].stDays, 0);
    EXPECT_EQ(reports[0].stMonth, 0);
    for (const Right& r : {reports[1], reports[2]}) {
        EXPECT_EQ(r.stDays, 12);
        EXPECT_EQ(r.enDays, 12);
        EXPECT_EQ(r.stMonth, 8);
        EXPECT_EQ(r.enMonth, 8);
    }
    // The start and end of every report equal CreatedAt, whatever is selected.
    for (const Right& r : reports) {
        EXPECT_EQ(r.start, view_.CreatedAt());
        EXPECT_EQ(r.end, view_.CreatedAt());
    }
    EXPECT_GT(view_.CreatedAt(), EncodeDate(2020, 1, 1));
}

TEST_F(YearTest, AFailingHandlerDoesNotLeaveTheEventHandler)
{
    std::vector<QString> failures;
    QObject::connect(&view_, &TmurRondavikYear::OnFailure,
                     [&](const QString& message) { failures.push_back(message); });
    QObject::connect(&view_, &TmurRondavikYear::OnDblClick,
                     [](TDateTime) { throw std::runtime_error("handler failed"); });
    const YearLayout& l = view_.Layout();
    Send(view_, QEvent::MouseButtonDblClick, Qt::LeftButton,
         QPoint(l.ColumnLeft(21) + 10, l.RowTop(5) + 12));
    // Reaching this check shows that the exception did not escape sendEvent.
    EXPECT_EQ(failures, (std::vector<QString>{QStringLiteral("handler failed")}));
}

TEST_F(YearTest, PropertiesRepaintOnlyWhenTheyChange)
{
    // A widget shown off-screen gets its paint events from update().
    view_.show();
    // This delivers the paint caused by show() before counting starts.
    QCoreApplication::processEvents();
    int paints = 0;
    struct Counter : QObject {
        int& count;
        explicit Counter(int& c) : count(c) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                ++count;
            // Returning false lets the paint event go on to the view.
            return false;
        }
    } counter(paints);
    view_.installEventFilter(&counter);
    const auto paintsAfter = [&](auto&& change) {
        paints = 0;
        // This flushes the update() calls the change made; Qt merges several updates into one
        // paint.
        change();
        QCoreApplication::processEvents();
        return paints;
    };
    // An unchanged weekend colour schedules no paint.
    EXPECT_EQ(paintsAfter([&] { view_.SetWeekendColor(view_.WeekendColor()); }), 0);
    EXPECT_EQ(paintsAfter([&] { view_.SetWeekendColor(0x123456); }), 1);
    // These three setters repaint even when given their current value.
    EXPECT_EQ(paintsAfter([&] { view_.SetMarkCurrentMonth(view_.MarkCurrentMonth()); }), 1);
    EXPECT_EQ(paintsAfter([&] { view_.SetGridPen(view_.GridPen()); }), 1);
    EXPECT_EQ(paintsAfter([&] { view_.SetHelligdagFont(view_.HelligdagFont()); }), 1);
    // 80 is the default day alpha, so setting it again causes no paint.
    EXPECT_EQ(paintsAfter([&] { view_.SetDayAlphaValue(80); }), 0);
    EXPECT_EQ(paintsAfter([&] { view_.SetDayAlphaValue(300); }), 1);
    // 300 is clamped to 255, which counts as a change.
    EXPECT_EQ(view_.DayAlphaValue(), 255);
    view_.removeEventFilter(&counter);
}

}  // namespace
