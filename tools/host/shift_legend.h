#pragma once

// A legend under the month grid: a swatch in each marked shift colour and its name, then the
// badge and name of each kind of change the shown month has — on the same line when they fit
// there, else on lines of their own below, as many as the width needs.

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
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Where the swatches end, and the area the change legend takes at this width.
    int SwatchesEnd() const;
    QRect ChangeArea(int width) const;

    ShiftColors colors_;
    std::array<bool, kChangeKindCount> changes_{};
};

}  // namespace rv
