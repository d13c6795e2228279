// Editing days in the host window, driven as a user does it: a double-click or a context menu on
// a day of the month grid opens "Endre dag…" or "Bytt vakt…", Shift-click chooses several days,
// and Ctrl+Z / Ctrl+Shift+Z undo and redo. After each step the test reads Endringer.rvd and the
// schedule the views draw. A damaged changes file is never written.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>
#include <QToolTip>
#include <QUndoStack>

#include <filesystem>
#include <memory>

#include "calendar/tdatetime.h"
#include "change_dialog.h"
#include "day_editing.h"
#include "host/host_window_fixture.h"
#include "main_window.h"
#include "note_dialog.h"
#include "shiftplan/changes_file.h"
#include "shiftplan/personal_schedule.h"
#include "storage/data_folder.h"
#include "support/make_change.h"
#include "support/temp_dir.h"
#include "swap_dialog.h"
#include "views/month_grid.h"
#include "views/year_view.h"

namespace rv {
namespace {

// Every changes file starts with this line, so a change set with nothing in it reads back as the
// header alone, as the first test's undo step expects.
constexpr char kHeader[] = "Rondavik-endringer 1\n";

// The helpers reach the day editing, the month grid and the schedule through the fixture's
// window_, so each test calls Open before using them.
class DayEditingTest : public rvtest::HostWindowTest {
protected:
    DayEditing& Editing() { return window_->Editing(); }
    TmurRondavik& Grid() { return window_->MonthGrid(); }
    // Clicks go to the centre of the day's rectangle as the grid picker lays it out, so they land
    // inside the day whatever the cell size.
    QPoint CellOf(std::int32_t day) { return Editing().GridPicker().RectOf(day).center(); }

    // Reads the changes file from disk, so the expectations check the bytes written rather than
    // what the window holds.
    static std::string File() { return rvtest::ReadFile(ChangesFilePath()); }
    const Change* ChangeOn(std::int32_t day)
    {
        // Null when the current schedule has no change for crew A on that day.
        return window_->CurrentSchedule()->DayOf(A_Skift, day).change;
    }

    // Opens the day's context menu as a right click does, and triggers its entry.
    void MenuEntry(std::int32_t day, const char* entry)
    {
        // The event carries the widget position and its global counterpart, as a real right click
        // does; the menu is then looked up by name among the window's children.
        const QPoint at = CellOf(day);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, Grid().mapToGlobal(at));
        QApplication::sendEvent(&Grid(), &event);
        auto* menu = window_->findChild<QMenu*>(QStringLiteral("mnuDag"));
        ASSERT_NE(menu, nullptr);
        auto* action = menu->findChild<QAction*>(QLatin1String(entry));
        ASSERT_NE(action, nullptr) << entry;
        ASSERT_TRUE(action->isEnabled()) << entry;
        // trigger runs the entry as a click would; closing the menu and processing events
        // afterwards lets posted events settle before the caller checks anything.
        action->trigger();
        menu->close();
        QApplication::processEvents();
    }

    void PressKeys(QKeySequence keys)
    {
        // Key sequences reach the window's shortcuts only while it is active, so the test waits
        // for activation before sending undo or redo.
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
        QTest::keySequence(window_.get(), keys);
    }
};

TEST_F(DayEditingTest, DoubleClickEditsADayAndUndoRedoFollowTheFile)
{
    Open();
    int scheduleSignals = 0;
    // Counts ScheduleChanged: one for the edit, then one each for undo and redo, which gives 3 at
    // the end.
    QObject::connect(window_.get(), &TfrmHoved::ScheduleChanged, [&] { ++scheduleSignals; });
    // A day off of A: an extra night then overlaps no shift of its own.
    std::int32_t day = Day(2027, 3, 15);
    // Steps forward one day at a time from 15 March 2027 until A's rotation has no shift.
    while (RotationShiftOf(A_Skift, day) != ShiftCode::None)
        ++day;
    // Day numbers count from 30 December 1899, so adding the number to that date gives the
    // calendar date written in the file.
    const QDate date = QDate(1899, 12, 30).addDays(day);
    QTest::mouseDClick(&Grid(), Qt::LeftButton, {}, CellOf(day));
    auto* dialog = window_->findChild<TfrmEndreDag*>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->isVisible());

    auto* kind = dialog->findChild<QComboBox*>(QStringLiteral("cbEndring"));
    // Entries are picked by their shown text and stored data, so the test does not depend on the
    // order of the combo boxes.
    kind->setCurrentIndex(kind->findText(QStringLiteral("Ekstravakt")));
    auto* shift = dialog->findChild<QComboBox*>(QStringLiteral("cbVakt"));
    shift->setCurrentIndex(shift->findData(static_cast<int>(ShiftCode::Night12)));
    // Own times of 19:00 to 07:00 run past midnight; the test checks that Problem is empty before
    // pressing OK.
    dialog->findChild<QCheckBox*>(QStringLiteral("chkEgenTid"))->setChecked(true);
    dialog->findChild<QTimeEdit*>(QStringLiteral("teStart"))->setTime(QTime(19, 0));
    dialog->findChild<QTimeEdit*>(QStringLiteral("teSlutt"))->setTime(QTime(7, 0));
    dialog->findChild<QLineEdit*>(QStringLiteral("edtTekst"))->setText(QStringLiteral("for Ola"));
    ASSERT_EQ(dialog->Problem().toStdString(), "");
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();

    // The expected file holds the header, then one line: the ISO date, the kind, vakt=na1 for
    // Night12, the times as hh:mm and the text in quotes.
    const std::string edited = std::string(kHeader) + date.toString(Qt::ISODate).toStdString() +
                               " ekstravakt vakt=na1 start=19:00 slutt=07:00 tekst=\"for Ola\"\n";
    EXPECT_EQ(File(), edited);
    ASSERT_NE(ChangeOn(day), nullptr);
    // changed is the shift the grid draws once the change applies, Night12 here.
    EXPECT_EQ(Grid().ShownSchedule()->DayOf(A_Skift, day).changed, ShiftCode::Night12);
    EXPECT_EQ(scheduleSignals, 1);

    // Undo through the shortcut brings the file back to the header alone, and the day loses its
    // change in both the schedule and the grid.
    PressKeys(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(File(), kHeader);
    EXPECT_EQ(ChangeOn(day), nullptr);
    EXPECT_EQ(Grid().ShownSchedule()->DayOf(A_Skift, day).change, nullptr);
    // Redo writes the same bytes as the first edit.
    PressKeys(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    EXPECT_EQ(File(), edited);
    ASSERT_NE(ChangeOn(day), nullptr);
    EXPECT_EQ(ChangeOn(day)->text, "for Ola");
    EXPECT_EQ(scheduleSignals, 3);
    // The undo entry is named after the change kind and the day in dd.MM.yyyy, with & marking its
    // shortcut letter.
    EXPECT_EQ(Editing().UndoAction()->text().toStdString(),
              "&Angre ekstravakt " + date.toString(QStringLiteral("dd.MM.yyyy")).toStdString());
}

TEST_F(DayEditingTest, ShiftClickChoosesDaysThatTheMenuActsOn)
{
    // All of March 2027 is on vacation before the window opens, as one range in the file.
    UpdatePersonalChanges([](ChangeSet& changes) {
        changes.Set(rvtest::MakeChange(Day(2027, 3, 1), Day(2027, 3, 31), ChangeKind::Vacation));
        return true;
    });
    Open();
    // A click and then a Shift-click choose 10 to 12 March as one range.
    QTest::mouseClick(&Grid(), Qt::LeftButton, {}, CellOf(Day(2027, 3, 10)));
    QTest::mouseClick(&Grid(), Qt::LeftButton, Qt::ShiftModifier, CellOf(Day(2027, 3, 12)));
    ASSERT_EQ(Editing().GridPicker().Chosen(), (DayRange{Day(2027, 3, 10), Day(2027, 3, 12)}));

    // Inside the choice, the menu takes it all; the days around keep their vacation.
    MenuEntry(Day(2027, 3, 11), "actMenyFjernEndring");
    // Removing 10–12 splits the range 1–31 into 1–9 and 13–31, each written on its own line.
    const std::string cut = std::string(kHeader) +
                            "2027-03-01..2027-03-09 ferie\n"
                            "2027-03-13..2027-03-31 ferie\n";
    EXPECT_EQ(File(), cut);
    EXPECT_EQ(ChangeOn(Day(2027, 3, 11)), nullptr);
    ASSERT_NE(ChangeOn(Day(2027, 3, 13)), nullptr);

    // Undo gives back the one range as it stood.
    Editing().UndoStack().undo();
    EXPECT_EQ(File(), std::string(kHeader) + "2027-03-01..2027-03-31 ferie\n");
    Editing().UndoStack().redo();
    EXPECT_EQ(File(), cut);

    // Dragging chooses as well; a right click outside the choice takes that day alone.
    QTest::mousePress(&Grid(), Qt::LeftButton, {}, CellOf(Day(2027, 3, 22)));
    // The move is sent as a QMouseEvent with the left button held, which a drag between press and
    // release needs.
    QMouseEvent move(QEvent::MouseMove, CellOf(Day(2027, 3, 24)),
                     Grid().mapToGlobal(CellOf(Day(2027, 3, 24))), Qt::NoButton, Qt::LeftButton,
                     {});
    QApplication::sendEvent(&Grid(), &move);
    QTest::mouseRelease(&Grid(), Qt::LeftButton, {}, CellOf(Day(2027, 3, 24)));
    EXPECT_EQ(Editing().GridPicker().Chosen(), (DayRange{Day(2027, 3, 22), Day(2027, 3, 24)}));
    // Target is what the menu acts on; after a drag it equals the choice.
    EXPECT_EQ(Editing().Target(), (DayRange{Day(2027, 3, 22), Day(2027, 3, 24)}));
    // 5 March lies outside 22–24, so the right click replaces the choice with that one day, and
    // only that day is removed, splitting 1–9 into 1–4 and 6–9; 22–24 still lies inside 13–31.
    MenuEntry(Day(2027, 3, 5), "actMenyFjernEndring");
    EXPECT_EQ(Editing().GridPicker().Chosen(), (DayRange{Day(2027, 3, 5), Day(2027, 3, 5)}));
    EXPECT_EQ(File(), std::string(kHeader) +
                          "2027-03-01..2027-03-04 ferie\n"
                          "2027-03-06..2027-03-09 ferie\n"
                          "2027-03-13..2027-03-31 ferie\n");
}

TEST_F(DayEditingTest, SwapTakesAnotherCrewsShift)
{
    Open();
    // A day on which A is off and C works.
    std::int32_t day = Day(2027, 3, 1);
    // Searches forward from 1 March 2027 for a day on which A has no rotation shift and C has one.
    while (RotationShiftOf(A_Skift, day) != ShiftCode::None ||
           RotationShiftOf(C_Skift, day) == ShiftCode::None)
        ++day;
    MenuEntry(day, "actMenyByttVakt");
    auto* dialog = window_->findChild<TfrmByttVakt*>();
    ASSERT_NE(dialog, nullptr);
    dialog->Pick(C_Skift, true);
    ASSERT_EQ(dialog->Problem().toStdString(), "");
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    // After the swap, A carries a SwappedIn change that marks C's rotation shift of that day, and
    // the file names the crew as skift=C.
    const EffectiveDay effective = window_->CurrentSchedule()->DayOf(A_Skift, day);
    ASSERT_NE(effective.change, nullptr);
    EXPECT_EQ(effective.change->kind, ChangeKind::SwappedIn);
    EXPECT_EQ(effective.marked, RotationShiftOf(C_Skift, day));
    EXPECT_NE(File().find(" byttet-til skift=C"), std::string::npos) << File();

    // Giving a shift to a crew that works the same day is refused in the dialog.
    MenuEntry(day, "actMenyByttVakt");
    // Takes the last dialog found, which is the newest child of the window.
    auto* again = window_->findChildren<TfrmByttVakt*>().back();
    again->Pick(A_Skift, false);
    // After the swap A works this day, so giving the shift to A is refused and Problem is not
    // empty.
    EXPECT_FALSE(again->Problem().isEmpty());
}

TEST_F(DayEditingTest, ADamagedChangesFileIsNeverWritten)
{
    // March has no day 40, so the file fails to read at its second line, the one after the header;
    // the message must name linje 2.
    const std::string damaged = std::string(kHeader) + "2027-03-40 ferie\n";
    Open();
    // A step made while the file was sound, then the file is damaged behind the window's back.
    const std::int32_t day = Day(2027, 3, 15);
    // This sick day goes on the undo stack while the file is still sound, so that undo has a step
    // to try later.
    ASSERT_TRUE(Editing().Apply(rvtest::MakeChange(day, day, ChangeKind::Sick)));
    rvtest::WriteFile(ChangesFilePath(), damaged);
    // The reload makes the window read the damaged file; each later attempt must leave it as it
    // is.
    window_->ReloadSchedule();

    struct Attempt {
        const char* what;
        std::function<void()> act;
    };
    const Attempt attempts[] = {
        {"set",
         [&] { EXPECT_FALSE(Editing().Apply(rvtest::MakeChange(day, day, ChangeKind::Off))); }},
        {"remove",
         [&] {
             Editing().RemoveChanges({day, day});
         }},
        {"undo", [&] { Editing().UndoStack().undo(); }},
    };
    // Each attempt must leave the bytes untouched and show msgEndringFeil; the box is closed and
    // its deferred deletion is run, so the next attempt finds a new box rather than the old one.
    for (const Attempt& attempt : attempts) {
        attempt.act();
        EXPECT_EQ(File(), damaged) << attempt.what;
        auto* box = window_->findChild<QMessageBox*>(QStringLiteral("msgEndringFeil"));
        ASSERT_NE(box, nullptr) << attempt.what << ": the user is told";
        EXPECT_TRUE(box->isVisible());
        // The line number may appear in either the main text or the informative text.
        EXPECT_TRUE(box->informativeText().contains(QStringLiteral("linje 2")) ||
                    box->text().contains(QStringLiteral("linje 2")))
            << attempt.what << ": " << box->informativeText().toStdString();
        box->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The undo that could not be written is not offered again.
    EXPECT_FALSE(Editing().UndoStack().canUndo());
}

TEST_F(DayEditingTest, ToolTipTellsTheDay)
{
    // 17 May 2027: a holiday and a flag day, here with an extra shift of its own hours.
    const std::int32_t day = Day(2027, 5, 17);
    Change extra = rvtest::MakeChange(day, day, ChangeKind::Extra, ShiftCode::Night);
    // Own hours are minutes from midnight: 21*60 = 1260 for 21:00 and 5*60 = 300 for 05:00.
    extra.times = ShiftTimes{21 * 60, 5 * 60};
    extra.text = "for Kari";
    UpdatePersonalChanges([&extra](ChangeSet& changes) {
        changes.Set(extra);
        return true;
    });
    Open();
    // Shows May 2027 so that the 17th has a cell in the grid.
    Grid().SetShownDate(EncodeDate(2027, 5, 1));
    const QPoint at = CellOf(day);
    // A ToolTip help event at the cell is what hovering sends; the tip the grid shows must equal
    // TipOf for that day.
    QHelpEvent help(QEvent::ToolTip, at, Grid().mapToGlobal(at));
    QApplication::sendEvent(&Grid(), &help);
    const QString tip = QToolTip::text();
    EXPECT_EQ(tip, Editing().TipOf(day));
    for (const char* line : {"Mandag 17. mai 2027", "Natt 21:00–05:00 (ekstravakt)",
                             "Endring: Ekstravakt: «for Kari»", "Helligdag: ", "Flaggdag: "})
        EXPECT_TRUE(tip.contains(QString::fromUtf8(line))) << line << " in\n" << tip.toStdString();

    // A's own rotation shift of the day is there too, with the hours of Data.rvd.
    const ShiftCode own = RotationShiftOf(A_Skift, day);
    // A's own shift name is expected in the tip only when its rotation has a shift that day.
    if (own != ShiftCode::None) {
        EXPECT_TRUE(tip.contains(QString::fromUtf8(ShiftCodeName(own).data())));
    }
}

TEST_F(DayEditingTest, TheOwnCrewIsAskedForOnceWhenItIsNotSet)
{
    // An empty MinSkift leaves the own crew unset, so the first edit asks for it.
    WriteStringSetting("Oppstart", "MinSkift", "", DataFileKind::Data);
    Open();
    window_->SetCrew(D_Skift);
    QString question;
    // The question is a modal box that blocks inside EditDays, so a zero-delay timer answers it
    // from the event loop the box runs.
    QTimer::singleShot(0, [&question] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        question = box->text();
        box->button(QMessageBox::Yes)->click();
    });
    const std::int32_t day = Day(2027, 3, 9);
    Editing().EditDays({day, day});
    EXPECT_TRUE(question.contains(QStringLiteral("Er D-Skift ditt skift?")))
        << question.toStdString();
    // Yes makes the shown crew D the own crew in both the settings and the current schedule, and
    // the day dialog then opens.
    EXPECT_EQ(ReadOwnCrew(), D_Skift);
    EXPECT_EQ(window_->CurrentSchedule()->OwnCrew(), D_Skift);
    EXPECT_NE(window_->findChild<TfrmEndreDag*>(), nullptr);
}

TEST_F(DayEditingTest, ThePlannerHasTheSameMenu)
{
    Open();
    TmurRondavikYear& year = window_->YearView();
    const std::int32_t day = Day(2027, 8, 12);
    // The year view has a picker of its own; a null centre would mean the day has no rectangle
    // there.
    const QPoint at = Editing().YearPicker().RectOf(day).center();
    ASSERT_FALSE(at.isNull());
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, year.mapToGlobal(at));
    QApplication::sendEvent(&year, &event);
    auto* menu = window_->findChild<QMenu*>(QStringLiteral("mnuDag"));
    ASSERT_NE(menu, nullptr);
    // The first entry is the day's name, as in the month grid's menu.
    EXPECT_EQ(menu->actions().front()->text(), QStringLiteral("Torsdag 12. august 2027"));
    EXPECT_EQ(Editing().Target(), (DayRange{day, day}));
    menu->close();
}

TEST_F(DayEditingTest, NotesAreWrittenChangedDeletedAndUndone)
{
    Open();
    const std::int32_t day = Day(2027, 3, 18);
    // Lists the subjects of the day's notes in the order NotesOfDay returns them.
    const auto subjects = [this, day] {
        std::vector<std::string> found;
        for (const TMURMeetingPost& note : Editing().NotesOfDay(day))
            found.push_back(note.emne);
        return found;
    };
    // Writes the subject into the newest note dialog and accepts it.
    const auto fill = [this](const char* subject) {
        auto* dialog = window_->findChildren<TfrmSkrivMerknad*>().back();
        dialog->findChild<QLineEdit*>(QStringLiteral("edtEmne"))
            ->setText(QString::fromUtf8(subject));
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    };

    MenuEntry(day, "actMenySkrivMerknad");
    fill("Tannlege");
    EXPECT_EQ(subjects(), std::vector<std::string>{"Tannlege"});
    EXPECT_TRUE(Editing().TipOf(day).contains(QStringLiteral("Merknad: Tannlege")));
    // NoteDays lists the marked days by their day-of-month text.
    EXPECT_TRUE(Grid().NoteDays().size() == 1 && Grid().NoteDays()[0].day == "18")
        << "the grid marks the day";

    MenuEntry(day, "actMenyEndreMerknad");
    fill("Tannlege kl. 10");
    EXPECT_EQ(subjects(), std::vector<std::string>{"Tannlege kl. 10"});

    MenuEntry(day, "actMenyEndreMerknad");
    window_->findChildren<TfrmSkrivMerknad*>()
        .back()
        ->findChild<QPushButton*>(QStringLiteral("btnSlett"))
        ->click();
    EXPECT_TRUE(subjects().empty());

    // Note steps share the undo stack with the changes of days.
    ASSERT_TRUE(Editing().Apply(rvtest::MakeChange(day, day, ChangeKind::Course)));
    QUndoStack& stack = Editing().UndoStack();
    // Undo goes newest first: the course change, then the deletion, the edit and the first write;
    // one redo brings back the first note.
    stack.undo();
    EXPECT_EQ(ChangeOn(day), nullptr);
    stack.undo();
    EXPECT_EQ(subjects(), std::vector<std::string>{"Tannlege kl. 10"});
    stack.undo();
    EXPECT_EQ(subjects(), std::vector<std::string>{"Tannlege"});
    stack.undo();
    EXPECT_TRUE(subjects().empty());
    stack.redo();
    EXPECT_EQ(subjects(), std::vector<std::string>{"Tannlege"});
}

}  // namespace
}  // namespace rv
