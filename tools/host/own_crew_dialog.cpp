/*
 * Asks which crew is the user's through a combo box that lists CrewName for crews 0 to kCrewCount
 * − 1, so each item's index is its crew number. AskOwnCrew runs the dialog modally and returns the
 * chosen crew, or nothing when the dialog is cancelled.
 */
#include "own_crew_dialog.h"

#include "storage/utf8_qt.h"
#include "ui_own_crew_dialog.h"

namespace rv {

TfrmMinSkift::TfrmMinSkift(TrvSkift shown, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TfrmMinSkift>())
{
    ui_->setupUi(this);
    setObjectName(QStringLiteral("frmMinSkift"));
    for (int crew = 0; crew < kCrewCount; ++crew)
        ui_->cbMinSkift->addItem(FromUtf8(CrewName(crew)));
    ui_->cbMinSkift->setCurrentIndex(shown);
    ui_->cbMinSkift->setFocus();
}

TfrmMinSkift::~TfrmMinSkift() = default;

TrvSkift TfrmMinSkift::Chosen() const
{
    // The index maps back to the crew only because the items were added in crew order starting
    // from 0.
    return static_cast<TrvSkift>(ui_->cbMinSkift->currentIndex());
}

std::optional<TrvSkift> AskOwnCrew(TrvSkift shown, QWidget* parent)
{
    TfrmMinSkift dialog(shown, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Chosen();
}

}  // namespace rv
