#pragma once

// The link from the year planner to the month grid: a click on a month of the planner (its name
// or any of its days) asks for that month, and the month the grid shows is framed in the
// planner by a see-through layer over it.

#include <QObject>

namespace rv {

class TmurRondavikYear;

class ShownMonthMark : public QObject {
    Q_OBJECT
public:
    explicit ShownMonthMark(TmurRondavikYear& year);

    // The month the grid shows; framed while the planner shows its year.
    void SetShown(int year, int month);
    int ShownYear() const { return year_; }
    int ShownMonth() const { return month_; }
    // Where the frame lies in the planner; empty when the planner shows another year.
    QRect Frame() const;

Q_SIGNALS:
    void MonthClicked(int year, int month);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TmurRondavikYear& view_;
    QWidget* layer_ = nullptr;
    int year_ = 0;
    int month_ = 0;
};

}  // namespace rv
