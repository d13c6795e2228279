#pragma once

// TfrmHoved: the main window of the demo host Rondavik. A shift calendar of its own (the month
// grid and the year planner of one crew, side by side or in tabs, with month and crew stepping
// and the user's colours, fonts and mark style from Data.rvd) and the five dialogs of the
// library on its toolbar and in its menus. The window carries the fixed host title, so the
// restarter finds it, and reloads the notes when the library says they changed. It opens where
// it was closed last, inside the work area of its screen at any scale, and can be made no
// smaller than the calendars stay readable at.

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "rvwiz_library.h"
#include "shiftplan/rotation.h"
#include "shiftplan/schedule.h"

class QAction;
class QActionGroup;
class QComboBox;
class QLabel;
class QSplitter;
class QTabWidget;

namespace rv {

class DayEditing;
class ShownMonthMark;
class TfrmAlleSkift;
class TmurRondavik;
class TmurRondavikYear;
class TShiftLegend;
class THostMessageFilter;
class TfrmTimer;

class TfrmHoved : public QMainWindow {
    Q_OBJECT
public:
    // startTick: the host's start on the 32-bit millisecond counter, for the about box.
    // libraryPath: the dialogs library; empty when none was found.
    TfrmHoved(std::uint32_t startTick, const std::string& libraryPath, QWidget* parent = nullptr);
    ~TfrmHoved() override;

    const TRvwizLibrary& Library() const { return library_; }
    QAction* DialogAction(HostDialog dialog) const
    {
        return dialogActions_[static_cast<std::size_t>(dialog)];
    }
    TmurRondavik& MonthGrid() const { return *grid_; }
    TmurRondavikYear& YearView() const { return *year_; }
    TrvSkift Crew() const { return crew_; }
    bool Tabbed() const { return tabbed_; }

    // Shows a dialog of the library (when it offers it) owned by this window, then rereads the
    // settings and notes it may have changed. After an import, offers to start afresh.
    void ShowDialog(HostDialog dialog);
    void SetCrew(TrvSkift crew);
    void StepMonth(int delta);
    void GoToToday();
    // Shows the month of the day (a day number) in the grid and its year in the planner.
    void ShowDay(std::int32_t day);
    void SetTabbed(bool tabbed);
    // Rereads the notes file into both views.
    void ReloadNotes();
    // Rereads colours, fonts and mark style from Data.rvd.
    void ApplySettings();
    // Rereads settings and notes together under the data folder's lock, so that what the window
    // shows is one state of the files (never half of an import that runs meanwhile).
    void ReloadData();
    // Rereads Endringer.rvd and the own crew into both views and says so with ScheduleChanged.
    // A damaged changes file shows the plain rotation and its reason in the status bar.
    void ReloadSchedule();
    // The schedule the views draw: the rotation with the own crew's changes.
    std::shared_ptr<const Schedule> CurrentSchedule() const { return schedule_; }
    // Fil → Angre siste import: asks, puts back the files the last import replaced, reloads
    // and offers to start afresh.
    void UndoImport();
    QAction* UndoImportAction() const { return undoImport_; }
    // Fil → "Publiser til kalender…", which the calendar publishing connects.
    QAction* PublishAction() const { return publish_; }
    // Verktøy → Timer og fravær: opens the window of hours (or raises the open one).
    TfrmTimer& ShowHours();
    QAction* HoursAction() const { return hours_; }
    // The editing of days: context menus, tool tips, the chosen days, undo and redo.
    DayEditing& Editing() const { return *editing_; }
    ShownMonthMark& MonthMark() const { return *monthMark_; }
    // Vis → Alle skift: the five crews' month shown in the grid, side by side.
    void ShowAllCrews();
    TfrmAlleSkift* AllCrews() const { return allCrews_; }

protected:
    // Keeps the window's place, size and maximised state for the next start.
    void closeEvent(QCloseEvent* event) override;

Q_SIGNALS:
    void NotesReloaded();
    // The schedule was read afresh or a change was made: what is computed from it is stale.
    void ScheduleChanged();
    void DialogClosed(rv::HostDialog dialog, int result);

private:
    void BuildActions();
    void BuildMenus();
    void BuildToolBar();
    void BuildCentre();
    // Where the window opens: where it was closed, or centred, inside its screen's work area.
    void PlaceWindow();
    void ArrangeViews();
    void UpdateDialogActions();
    void UpdateTexts();
    void OfferRestart(const QString& what);
    void SetStyle(int style);
    void Remember(const char* key, int value);

    TRvwizLibrary library_;
    std::uint32_t startTick_;
    TrvSkift crew_ = A_Skift;
    bool tabbed_ = false;

    TmurRondavik* grid_ = nullptr;
    TmurRondavikYear* year_ = nullptr;
    TShiftLegend* legend_ = nullptr;
    // The user's schedule: the own crew's changes in both views.
    std::shared_ptr<const Schedule> schedule_;
    QWidget* monthPane_ = nullptr;
    QLabel* monthTitle_ = nullptr;
    QWidget* yearPane_ = nullptr;
    QLabel* yearTitle_ = nullptr;
    QSplitter* splitter_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QComboBox* crewBox_ = nullptr;
    QLabel* todayLabel_ = nullptr;
    QLabel* modeLabel_ = nullptr;
    THostMessageFilter* messages_ = nullptr;
    DayEditing* editing_ = nullptr;
    ShownMonthMark* monthMark_ = nullptr;
    TfrmAlleSkift* allCrews_ = nullptr;
    QAction* allCrewsAction_ = nullptr;

    std::array<QAction*, kHostDialogCount> dialogActions_{};
    QAction* previousMonth_ = nullptr;
    QAction* nextMonth_ = nullptr;
    QAction* today_ = nullptr;
    QAction* previousCrew_ = nullptr;
    QAction* nextCrew_ = nullptr;
    QAction* tabbedAction_ = nullptr;
    QAction* quit_ = nullptr;
    QAction* undoImport_ = nullptr;
    QAction* publish_ = nullptr;
    QAction* hours_ = nullptr;
    QPointer<TfrmTimer> hoursWindow_;
    QActionGroup* styles_ = nullptr;
};

}  // namespace rv
