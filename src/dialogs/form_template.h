#pragma once

// TfrmFormMal: the plain form under a header band. Derived forms put their controls on
// pnlForm. No border icons; Escape cancels with modal result 2. Fades in on every showing when
// FormFade is on.

#include <memory>

#include "dialogs/guarded_dialog.h"

namespace Ui {
class TfrmFormMal;
}

namespace rv {

class FormFade;
class TFrameHead;

class TfrmFormMal : public GuardedDialog {
    Q_OBJECT
public:
    static constexpr int kCancelResult = 2;

    explicit TfrmFormMal(QWidget* parent = nullptr);
    ~TfrmFormMal() override;

    TFrameHead& FrameHead1();
    QWidget& pnlForm();
    Ui::TfrmFormMal& Controls() { return *ui_; }
    const FormFade& Fade() const { return *fade_; }

public Q_SLOTS:
    void reject() override;

private:
    std::unique_ptr<Ui::TfrmFormMal> ui_;
    FormFade* fade_ = nullptr;  // owned by the form
};

}  // namespace rv
