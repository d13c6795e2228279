#pragma once

// TfrmMinSkift: the question of the first start, which crew the user works on. The user's
// changes to single days belong to that crew, and the calendar shows it.

#include <QDialog>

#include <memory>
#include <optional>

#include "shiftplan/rotation.h"

namespace Ui {
class TfrmMinSkift;
}

namespace rv {

class TfrmMinSkift : public QDialog {
    Q_OBJECT
public:
    // Offers the five crews with `shown` chosen.
    explicit TfrmMinSkift(TrvSkift shown, QWidget* parent = nullptr);
    ~TfrmMinSkift() override;

    TrvSkift Chosen() const;

private:
    std::unique_ptr<Ui::TfrmMinSkift> ui_;
};

// Asks; the crew chosen, or nothing when the user declines (no own crew is set then).
std::optional<TrvSkift> AskOwnCrew(TrvSkift shown, QWidget* parent = nullptr);

}  // namespace rv
