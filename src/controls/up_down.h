#pragma once

// UpDown: a pair of arrow buttons beside a numeric edit. Each click (held down, it repeats)
// steps the edit's number by one within Min..Max, as Up and Down in the edit do; a number outside the range, or no number,
// steps from the nearest end. The edit itself still takes any number typed into it: the
// dialog decides on leaving it what an out-of-range value becomes.

#include <QWidget>

class QToolButton;

namespace rv {

class TMURCustomEdit;

class UpDown : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int Min READ Min WRITE SetMin)
    Q_PROPERTY(int Max READ Max WRITE SetMax)

public:
    explicit UpDown(QWidget* parent = nullptr);

    int Min() const { return min_; }
    void SetMin(int value) { min_ = value; }
    int Max() const { return max_; }
    void SetMax(int value) { max_ = value; }

    // The edit whose number the buttons, and Up and Down in the edit, step; none makes the
    // buttons do nothing.
    TMURCustomEdit* Associate() const { return associate_; }
    void SetAssociate(TMURCustomEdit* edit);

    // Steps the edit's number by delta within the range.
    void Step(int delta);

    QToolButton& UpButton() { return *up_; }
    QToolButton& DownButton() { return *down_; }

private:
    QToolButton* up_ = nullptr;
    QToolButton* down_ = nullptr;
    TMURCustomEdit* associate_ = nullptr;
    int min_ = 0;
    int max_ = 100;
};

}  // namespace rv
