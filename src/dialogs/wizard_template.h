#pragma once

// TfrmWizardMal: the wizard under a header band: a picture column on the left, pages without
// tabs on the right, and Tilbake / Neste / Avbryt below. Neste reads "Fullfør" on the last
// page, where it raises OnFinish instead of moving. Before and after each page move the wizard
// raises BeforeChange and AfterChange; a derived wizard's ValidateAction can switch either page
// action off. Avbryt, Escape and the window's close button end the wizard with modal result 2.
// The watermark follows the active page into its bottom-right corner. Fades in on its first
// showing when FormFade is on.
//
// Keys: each page opens with the focus on its first control, Tab walks the page's controls and
// then the button bar, and Return presses the default button (Neste, Fullfør on the last page)
// wherever the focused control leaves Return alone.

#include <QImage>

#include <memory>

#include "dialogs/guarded_dialog.h"

class QAction;
class QActionGroup;
class QKeyEvent;
class QStackedWidget;

namespace Ui {
class TfrmWizardMal;
}

namespace rv {

class FormFade;
class TFrameHead;
class TMURButton;

class TfrmWizardMal : public GuardedDialog {
    Q_OBJECT
public:
    static constexpr int kCancelResult = 2;
    static constexpr int kWatermarkSize = 105;

    explicit TfrmWizardMal(QWidget* parent = nullptr);
    ~TfrmWizardMal() override;

    // The header's title and hint.
    void SetTitle(const QString& title);
    void SetHint(const QString& hint);

    Ui::TfrmWizardMal& Controls() { return *ui_; }
    TFrameHead& FrameHead1();
    QStackedWidget& Pagecontrol1();
    QAction& PreviousTab1();
    QAction& NextTab1();
    QAction& actDoIt();
    const FormFade& Fade() const { return *fade_; }

    // Replaces the template's pages by the pages of another stack (a derived wizard's own form
    // file), in their order, without page-change signals; the watermark follows the active page
    // as before. The first page becomes the current one.
    void ReplacePages(QStackedWidget& pages);

    // Sets the enabled states and Neste's caption from the page and ValidateAction. The wizard
    // calls it after every page move and when shown; a derived wizard calls it when what its
    // validation looks at changes.
    void UpdateActions();

    // The button Return presses: Neste unless a derived wizard brings its own forward button.
    void SetDefaultButton(TMURButton& button);
    // Puts the focus on the first control of the current page that Tab would reach.
    void FocusFirstInput();

public Q_SLOTS:
    void reject() override;

Q_SIGNALS:
    void BeforeChange(int from, int to);
    void AfterChange(int from, int to);
    // Neste on the last page: the wizard's work.
    void OnFinish();

protected:
    // Called for each page action with the page control; may disable the action.
    virtual void ValidateAction(QAction& action, QStackedWidget& pages);
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Next();
    void Previous();
    void MoveTo(int index);
    void PlaceWatermark();
    void LoadFirstShowPictures();
    void OrderTabs();

    std::unique_ptr<Ui::TfrmWizardMal> ui_;
    QActionGroup* actionList_ = nullptr;   // ActionList1, owned by the form
    FormFade* fade_ = nullptr;             // owned by the form
    TMURButton* defaultButton_ = nullptr;  // a child of the form
    bool shownOnce_ = false;
};

}  // namespace rv
