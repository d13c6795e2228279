/*
 * A wizard dialog built on a stacked page control, with Tilbake and Neste buttons bound to the
 * PreviousTab1 and NextTab1 actions. A click triggers the action, which runs Previous or Next
 * under Guarded. These recheck the enabled state through UpdateActions and then either emit
 * OnFinish or call MoveTo. MoveTo brackets the page switch with BeforeChange and AfterChange, then
 * refreshes the actions and the focus. The watermark label is moved onto the current page on every
 * page change, on every resize of the page control and on every showing. showEvent also loads the
 * pictures once, fixes the Tab order and focuses the page, and Return is sent to defaultButton_.
 */
#include "dialogs/wizard_template.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QStackedWidget>

#include "dialogs/form_fade.h"
#include "dialogs/frame_head.h"
#include "storage/bildpak_qt.h"
#include "storage/picture_loader_qt.h"
#include "ui_wizard_template.h"

namespace rv {

namespace {

// Window colour of the picture column pnlWiz; the rest of the form is painted white.
const QColor kColumnColour(214, 223, 247);

// A button that shows its action's caption and enabled state and triggers it when clicked.
void Bind(TMURButton& button, QAction& action)
{
    // The lambda holds references, but it is connected with the button as context, so Qt drops the
    // connection when the button is destroyed.
    auto copy = [&button, &action] {
        button.setText(action.text());
        button.setEnabled(action.isEnabled());
    };
    // Copies the caption and state at once, so the button is right before the action first emits
    // changed.
    copy();
    QObject::connect(&action, &QAction::changed, &button, copy);
    QObject::connect(&button, &TMURButton::OnClick, &action, &QAction::trigger);
}

// Whether Tab stops at the widget on its page.
bool TakesTab(const QWidget& widget, const QWidget& page)
{
    // StrongFocus and TabFocus both contain the TabFocus bit, while ClickFocus alone does not.
    // isVisibleTo(page) judges visibility relative to the page, so the test also works before the
    // dialog is shown.
    return (widget.focusPolicy() & Qt::TabFocus) == Qt::TabFocus && widget.isEnabled() &&
           widget.isVisibleTo(&page);
}

}  // namespace

TfrmWizardMal::TfrmWizardMal(QWidget* parent)
    : GuardedDialog(parent), ui_(std::make_unique<Ui::TfrmWizardMal>())
{
    ui_->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    // Without auto-fill the white Window colour of the palette would not be painted.
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    QPalette column = ui_->pnlWiz->palette();
    column.setColor(QPalette::Window, kColumnColour);
    ui_->pnlWiz->setPalette(column);

    actionList_ = new QActionGroup(this);
    actionList_->setObjectName(QStringLiteral("ActionList1"));
    // With no exclusion policy the group only gathers the three actions; checkable ones are not
    // made mutually exclusive.
    actionList_->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    for (QAction* action : {ui_->PreviousTab1, ui_->NextTab1, ui_->actDoIt})
        actionList_->addAction(action);

    for (TMURButton* button : {ui_->btnTilbake, ui_->btnNeste, ui_->btnAvbryt}) {
        button->ApplyDialogLook();
        button->setFixedSize(100, 25);
    }
    Bind(*ui_->btnTilbake, *ui_->PreviousTab1);
    Bind(*ui_->btnNeste, *ui_->NextTab1);
    ui_->btnAvbryt->setText(QStringLiteral("&Avbryt"));
    // Avbryt has no action of its own: it ends the dialog with kCancelResult (2).
    ui_->btnAvbryt->SetModalResult(kCancelResult);
    // Return presses Neste until a derived wizard names its own button through SetDefaultButton.
    SetDefaultButton(*ui_->btnNeste);

    connect(ui_->PreviousTab1, &QAction::triggered, this,
            [this] { Guarded([this] { Previous(); }); });
    connect(ui_->NextTab1, &QAction::triggered, this, [this] { Guarded([this] { Next(); }); });
    // Runs for every change of the current page, including changes not made through MoveTo, so the
    // watermark and the captions always follow the page shown.
    connect(ui_->Pagecontrol1, &QStackedWidget::currentChanged, this, [this] {
        PlaceWatermark();
        UpdateActions();
    });
    // The filter catches Pagecontrol1's Resize events so that the watermark stays in the
    // bottom-right corner.
    ui_->Pagecontrol1->installEventFilter(this);

    fade_ = new FormFade(*this);
    // The default title and an empty hint stay in place until a derived wizard sets its own.
    SetTitle(QStringLiteral("Wiz"));
    SetHint(QString());
    UpdateActions();
}

TfrmWizardMal::~TfrmWizardMal() = default;

void TfrmWizardMal::SetTitle(const QString& title)
{
    ui_->FrameHead1->SetTitle(title);
}

void TfrmWizardMal::SetHint(const QString& hint)
{
    ui_->FrameHead1->SetHint(hint);
}

TFrameHead& TfrmWizardMal::FrameHead1()
{
    return *ui_->FrameHead1;
}

QStackedWidget& TfrmWizardMal::Pagecontrol1()
{
    return *ui_->Pagecontrol1;
}

QAction& TfrmWizardMal::PreviousTab1()
{
    return *ui_->PreviousTab1;
}

QAction& TfrmWizardMal::NextTab1()
{
    return *ui_->NextTab1;
}

QAction& TfrmWizardMal::actDoIt()
{
    return *ui_->actDoIt;
}

void TfrmWizardMal::ReplacePages(QStackedWidget& from)
{
    QStackedWidget& pages = *ui_->Pagecontrol1;
    // The template follows every page change with the watermark; not while its pages go.
    const QSignalBlocker quiet(pages);
    QLabel& watermark = *ui_->imgVannmerke;
    // The label is moved to the form before the pages are deleted, so it is not destroyed with its
    // page. It stays hidden until PlaceWatermark puts it on a page and shows it.
    watermark.setParent(this);  // it lived on a template page, which goes
    watermark.hide();
    // Always takes index 0, so each removal leaves the rest of the pages at the front.
    while (pages.count() > 0) {
        QWidget* page = pages.widget(0);
        pages.removeWidget(page);
        delete page;
    }
    // The template's own page controls went with its pages.
    ui_->TabSide1 = ui_->TabSide2 = ui_->TabSide3 = ui_->TabSide4 = nullptr;
    ui_->Label4 = nullptr;
    ui_->imgSkille1 = nullptr;
    // Moves the pages across in their order; from is left empty, and addWidget reparents each page
    // to this stack.
    while (from.count() > 0) {
        QWidget* page = from.widget(0);
        from.removeWidget(page);
        pages.addWidget(page);
    }
    pages.setCurrentIndex(0);
}

// Base rule: no checks, so both actions keep the state UpdateActions gave them.
void TfrmWizardMal::ValidateAction(QAction&, QStackedWidget&)
{}

void TfrmWizardMal::UpdateActions()
{
    QStackedWidget& pages = *ui_->Pagecontrol1;
    // An empty or disabled stack makes usable false, which disables both Neste and Tilbake.
    const bool usable = pages.isEnabled() && pages.count() > 0;
    const int index = pages.currentIndex();
    // With 3 pages, index 2 is last and Neste reads Fullfør, while index 0 disables Tilbake. On an
    // empty stack the index is -1 and count-1 is -1, so last is true but Neste is disabled.
    const bool last = index == pages.count() - 1;

    QAction& next = *ui_->NextTab1;
    next.setText(last ? QStringLiteral("&Fullfør") : QStringLiteral("&Neste"));
    next.setEnabled(usable);
    // Runs after the base state is set, so a derived wizard's verdict is the one that stands.
    ValidateAction(next, pages);

    QAction& previous = *ui_->PreviousTab1;
    previous.setEnabled(usable && index > 0);
    ValidateAction(previous, pages);
}

void TfrmWizardMal::Next()
{
    // Rechecks first, so a trigger that arrives while the action state is stale cannot move past
    // validation.
    UpdateActions();
    if (!ui_->NextTab1->isEnabled())
        return;
    QStackedWidget& pages = *ui_->Pagecontrol1;
    // On the last page Neste does not move: it emits OnFinish, and the handler does the wizard's
    // work.
    if (pages.currentIndex() == pages.count() - 1)
        Q_EMIT OnFinish();
    else
        MoveTo(pages.currentIndex() + 1);
}

void TfrmWizardMal::Previous()
{
    UpdateActions();
    if (!ui_->PreviousTab1->isEnabled())
        return;
    // Tilbake is enabled only when index > 0, so the target is never below 0.
    MoveTo(ui_->Pagecontrol1->currentIndex() - 1);
}

void TfrmWizardMal::MoveTo(int index)
{
    QStackedWidget& pages = *ui_->Pagecontrol1;
    const int from = pages.currentIndex();
    // BeforeChange is emitted while the old page is still current. setCurrentIndex also updates
    // the actions through currentChanged, but the UpdateActions call that follows also picks up
    // whatever the AfterChange handlers changed.
    Q_EMIT BeforeChange(from, index);
    pages.setCurrentIndex(index);
    Q_EMIT AfterChange(from, index);
    UpdateActions();
    FocusFirstInput();
}

void TfrmWizardMal::SetDefaultButton(TMURButton& button)
{
    // Only one button is the default at a time; the previous one loses the role.
    if (defaultButton_)
        defaultButton_->SetDefault(false);
    defaultButton_ = &button;
    button.SetDefault(true);
}

void TfrmWizardMal::FocusFirstInput()
{
    QWidget* page = ui_->Pagecontrol1->currentWidget();
    if (!page)
        return;
    // Walks the form's Tab chain from the form round to itself and skips widgets outside the
    // current page or not reached by Tab.
    for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain()) {
        if (!page->isAncestorOf(w) || !TakesTab(*w, *page))
            continue;
        // Of a group of radio buttons, the chosen one.
        if (auto* radio = qobject_cast<QRadioButton*>(w); radio && !radio->isChecked()) {
            for (QRadioButton* sibling :
                 radio->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
                if (sibling->isChecked() && sibling->autoExclusive() && TakesTab(*sibling, *page))
                    w = sibling;
        }
        w->setFocus(Qt::TabFocusReason);
        return;
    }
}

// Qt chains a window's widgets for Tab in the order they joined it, and the pages of a derived
// wizard join after the button bar. The bar goes after the last control of the pages, in the
// order it shows its buttons.
void TfrmWizardMal::OrderTabs()
{
    QWidget* last = nullptr;
    // Finds the last widget in the chain inside any page of the page control, not only the current
    // page.
    for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain())
        if (ui_->Pagecontrol1->isAncestorOf(w))
            last = w;
    if (!last)
        return;
    const QHBoxLayout& bar = *ui_->layoutButtons;
    // The layout's order is the bar's order on screen. Items without a widget, such as spacers,
    // are skipped, and each setTabOrder puts the button right after the previous one.
    for (int i = 0; i < bar.count(); ++i) {
        QWidget* button = bar.itemAt(i)->widget();
        if (!button)
            continue;
        QWidget::setTabOrder(last, button);
        last = button;
    }
}

void TfrmWizardMal::PlaceWatermark()
{
    QWidget* page = ui_->Pagecontrol1->currentWidget();
    QLabel& mark = *ui_->imgVannmerke;
    // With no current page (an empty stack) the watermark is left where it is.
    if (!page)
        return;
    // setParent hides a widget, so the label is shown again only when its parent actually changes.
    if (mark.parentWidget() != page) {
        mark.setParent(page);
        mark.show();
    }
    // Pages fill the page control; the page's own size may lag until it is laid out.
    const QSize size = ui_->Pagecontrol1->size();
    // For a 400×300 page control the mark goes to (295, 195) with a size of 105×105.
    mark.setGeometry(size.width() - kWatermarkSize, size.height() - kWatermarkSize, kWatermarkSize,
                     kWatermarkSize);
    // Keeps the picture below the page's controls so it never covers them.
    mark.lower();
}

void TfrmWizardMal::LoadFirstShowPictures()
{
    ui_->btnAvbryt->SetGlyph(LoadBitmapResource("BBCANCEL"));
    ui_->btnAvbryt->SetNumGlyphs(2);
    ui_->btnAvbryt->SetModalResult(kCancelResult);
    // Pictures of the maker's library are optional: without it the watermark stays empty.
    if (const auto bildpak = OpenBildpak()) {
        ui_->imgVannmerke->setPixmap(
            QPixmap::fromImage(LoadPngResource("PNGDEFAULT", bildpak.get())));
    }
}

void TfrmWizardMal::showEvent(QShowEvent* event)
{
    // The base runs first; the steps below assume the dialog is now visible.
    GuardedDialog::showEvent(event);
    // shownOnce_ loads the pictures once, even if the wizard is hidden and shown again.
    if (!shownOnce_) {
        shownOnce_ = true;
        Guarded([this] { LoadFirstShowPictures(); });
    }
    PlaceWatermark();
    UpdateActions();
    // Run at every showing because pages added after construction, such as those from
    // ReplacePages, join the Tab chain after the button bar.
    OrderTabs();
    FocusFirstInput();
}

bool TfrmWizardMal::eventFilter(QObject* watched, QEvent* event)
{
    // The page control changed its size.
    if (watched == ui_->Pagecontrol1 && event->type() == QEvent::Resize)
        PlaceWatermark();
    // The filter never consumes the resize; every event goes on to the base.
    return GuardedDialog::eventFilter(watched, event);
}

void TfrmWizardMal::keyPressEvent(QKeyEvent* event)
{
    // Return reaches the form when the focused control has no use for it.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Keypad Enter carries KeypadModifier, which is masked off so that both keys count.
    // Ctrl+Return and other modified presses go to the base.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // The event is accepted even when the default button is hidden or disabled, so Return then
        // does nothing at all.
        event->accept();
        if (defaultButton_ && defaultButton_->isVisible() && defaultButton_->isEnabled())
            defaultButton_->click();
        return;
    }
    GuardedDialog::keyPressEvent(event);
}

void TfrmWizardMal::reject()
{
    // QDialog routes Escape and the close button through reject, so every way out ends with 2
    // instead of QDialog::Rejected.
    done(kCancelResult);
}

}  // namespace rv
