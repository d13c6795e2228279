/*
 * Sets up the header-and-panel dialog base from its generated UI and sends every cancel to result
 * 2.
 */
#include "dialogs/form_template.h"

#include "dialogs/form_fade.h"
#include "dialogs/frame_head.h"
#include "ui_form_template.h"

namespace rv {

TfrmFormMal::TfrmFormMal(QWidget* parent)
    : GuardedDialog(parent), ui_(std::make_unique<Ui::TfrmFormMal>())
{
    ui_->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAutoFillBackground(true);
    fade_ = new FormFade(*this, true);
}

TfrmFormMal::~TfrmFormMal() = default;

TFrameHead& TfrmFormMal::FrameHead1()
{
    return *ui_->FrameHead1;
}

QWidget& TfrmFormMal::pnlForm()
{
    return *ui_->pnlForm;
}

void TfrmFormMal::reject()
{
    // Escape and other rejects end with 2 rather than QDialog's 0, which GuardedDialog's stored
    // failure uses.
    done(kCancelResult);
}

}  // namespace rv
