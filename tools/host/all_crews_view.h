#pragma once

// "Alle skift": the five crews' month side by side, one row a day, for planning swaps. The own
// crew's column shows the effective schedule with the badge letter of each change; a crew that
// the user swaps with on a day carries the swap sign there.

#include <QDialog>
#include <QString>

#include <cstdint>
#include <memory>

#include "shiftplan/schedule.h"
#include "views/shift_color_settings.h"

class QLabel;
class QTableWidget;

namespace rv {

// One crew's cell of one day.
struct CrewDayCell {
    QString text;          // "Fm", "Em+Na", "Fri", "Ferie"; a change's badge in brackets after it
    int kind = 0;          // the shift kind 0..3 of the marked shift, for the colour
    bool changed = false;  // the own crew's day carries a change
    bool swap = false;     // the own crew swaps with this crew on the day
    QString tip;           // what the cell means, in words
};

CrewDayCell AllCrewsCell(const Schedule& schedule, TrvSkift crew, std::int32_t day,
                         const WorkingTimes& times);

class TfrmAlleSkift : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAlleSkift(QWidget* parent = nullptr);

    // Shows the month of the schedule with the colours and working times given.
    void Show(int year, int month, std::shared_ptr<const Schedule> schedule,
              const ShiftColors& colors, const WorkingTimes& times);
    int Year() const { return year_; }
    int Month() const { return month_; }
    QTableWidget& Table() const { return *table_; }

private:
    void Fill();
    void Step(int delta);

    QLabel* title_ = nullptr;
    QTableWidget* table_ = nullptr;
    int year_ = 0;
    int month_ = 0;
    std::shared_ptr<const Schedule> schedule_;
    ShiftColors colors_;
    WorkingTimes times_ = WorkingTimes::Defaults();
};

}  // namespace rv
