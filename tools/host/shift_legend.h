#pragma once

// A one-line legend under the month grid: a swatch in each marked shift colour and its name.

#include <QWidget>

#include "views/shift_color_settings.h"

namespace rv {

class TShiftLegend : public QWidget {
    Q_OBJECT
public:
    explicit TShiftLegend(QWidget* parent = nullptr);
    void SetColors(const ShiftColors& colors);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ShiftColors colors_;
};

}  // namespace rv
