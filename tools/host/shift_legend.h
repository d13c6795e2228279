#pragma once

// A one-line legend under the month grid: a swatch in each marked shift colour and its name,
// then the badge and name of each kind of change the shown month has.

#include <QWidget>
#include <array>

#include "shiftplan/change.h"
#include "views/shift_color_settings.h"

namespace rv {

class TShiftLegend : public QWidget {
    Q_OBJECT
public:
    explicit TShiftLegend(QWidget* parent = nullptr);
    void SetColors(const ShiftColors& colors);
    // The kinds of change to explain, by ChangeKind value.
    void SetChanges(const std::array<bool, kChangeKindCount>& changes);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ShiftColors colors_;
    std::array<bool, kChangeKindCount> changes_{};
};

}  // namespace rv
