#pragma once

// StyleCombo: the list of mark styles, "Sirkel" to "Ren tekst" (TStil 0..8), each item drawn
// by the list itself with its style picture (TDataModule1::iPNGStil) before the name.

#include <QComboBox>

namespace rv {

class StyleCombo : public QComboBox {
    Q_OBJECT
public:
    static constexpr int kIconSize = 16;

    explicit StyleCombo(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace rv
