/*
 * Builds two auto-repeating arrow buttons stacked without margins or spacing, and routes their
 * clicks and the associate edit's OnStepKey to Step, which reads, clamps and writes back the
 * edit's number.
 */
#include "controls/up_down.h"

#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "controls/mur_edit.h"

namespace rv {

namespace {

QToolButton* NewArrow(QWidget& parent, Qt::ArrowType arrow)
{
    auto* button = new QToolButton(&parent);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    // Without focus, the buttons leave the keyboard focus in the edit while they are clicked.
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return button;
}

}  // namespace

UpDown::UpDown(QWidget* parent) : QWidget(parent)
{
    up_ = NewArrow(*this, Qt::UpArrow);
    up_->setObjectName(QStringLiteral("up"));
    down_ = NewArrow(*this, Qt::DownArrow);
    down_->setObjectName(QStringLiteral("down"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(up_);
    layout->addWidget(down_);
    connect(up_, &QToolButton::clicked, this, [this] { Step(1); });
    connect(down_, &QToolButton::clicked, this, [this] { Step(-1); });
}

void UpDown::SetAssociate(TMURCustomEdit* edit)
{
    // Breaks the old edit's OnStepKey link first, so only the current associate steps.
    if (associate_)
        disconnect(associate_, &TMURCustomEdit::OnStepKey, this, nullptr);
    associate_ = edit;
    if (edit)
        connect(edit, &TMURCustomEdit::OnStepKey, this, &UpDown::Step);
}

void UpDown::Step(int delta)
{
    if (!associate_ || !isEnabled())
        return;
    const int current = associate_->text().isEmpty() ? min_ : associate_->Value();
    // Clamped both before and after adding: with 0..100, text "150" and delta +1 give 100, while
    // empty text and +1 give 1.
    const int next = std::clamp(std::clamp(current, min_, max_) + delta, min_, max_);
    associate_->SetValue(next);
}

}  // namespace rv
