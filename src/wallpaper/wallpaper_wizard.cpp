/*
 * Runs the wallpaper wizard: the form's six panels move into the template's page control, and
 * stored choices load on the first show. Name fields are coloured by whether they can be used, and
 * ValidateAction holds Next back page by page. On pages 2 to 4, each change restarts a short
 * single-shot timer whose timeout composes from the current choices for the live preview, unless
 * nothing to compose changed. Choices() is the one reader of the widgets; the preview and Finish
 * both compose from it, and Finish renders on the GUI thread before CompleteWallpaper.
 */
#include "wallpaper/wallpaper_wizard.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include <QAction>
#include <QButtonGroup>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "calendar/calendar_texts.h"
#include "calendar/tdatetime.h"
#include "dialogs/divider_line.h"
#include "dialogs/frame_head.h"
#include "dialogs/message_dialog_qt.h"
#include "platform/screen_size.h"
#include "shiftplan/mark_style.h"
#include "storage/bildpak_qt.h"
#include "storage/color_value_qt.h"
#include "storage/data_folder.h"
#include "storage/picture_loader_qt.h"
#include "storage/settings_edit.h"
#include "storage/utf8_qt.h"
#include "storage/vector_picture_qt.h"
#include "storage/wallpaper_paths.h"
#include "ui_wallpaper_wizard.h"
#include "wallpaper/cal_desktop_wallpaper.h"
#include "wallpaper/picture_file.h"
#include "wallpaper/silent_refresh.h"
#include "wallpaper/wallpaper_files.h"
#include "wallpaper/wallpaper_finish.h"
#include "wallpaper/wallpaper_preview.h"

namespace rv {

namespace {

// Bounds of the picture preview on page 1; SizePreviewBox keeps the screen's aspect inside them.
constexpr int kPreviewBoxHeight = 110;
constexpr int kPreviewBoxMaxWidth = 200;
constexpr int kLivePreviewWidth = 176;
// Quiet time after the last change before the live preview is requested, so typing or scrolling
// through a list renders once rather than per step.
constexpr int kPreviewDelayMs = 120;
constexpr int kSeparatorWidth = 400;
constexpr int kSeparatorHeight = 5;
// Background of a name field that holds a usable name; an unusable one gets kInvalidNameColor.
constexpr ColorValue kWindowColor = kSystemColorBase + 5;
// The pages that show the composed wallpaper, counted from 0.
constexpr int kFirstLivePage = 2;
constexpr int kLastLivePage = 4;

constexpr const char* kTargetIsPictureText =
    "Den nye bakgrunnen kan ikke lagres over bildet du valgte. Velg et annet filnavn.";

// Written with \r\n breaks; BuildPages turns them into \n before the label shows the text.
const QString kFinishText = QStringLiteral(
    "Fullfør lagrer din nye bakgrunn og legger den på ditt skrivebord.\r\n\r\nAlle valgene du har "
    "gjort her, unntatt måned og år, blir lagret til neste gang du kjører denne veiviseren.");

// An empty name is refused before the file system is asked. The error_code overload turns a
// missing file or an unreadable path into false instead of an exception, and a folder also gives
// false.
bool FileExists(const QString& name)
{
    std::error_code ec;
    return !name.isEmpty() && std::filesystem::is_regular_file(ToUtf8(name), ec);
}

// Stored field values stay within 0..kMaxField, so a value typed outside that range is stored as
// the nearest bound.
int FieldValue(const TMUREdit& edit)
{
    return std::clamp(edit.Value(), 0, TfrmWizardWallpaper::kMaxField);
}

// Brings a stored index into the list: with 5 items, 9 selects item 4 and -1 selects item 0.
void SetIndex(QComboBox& list, int index)
{
    list.setCurrentIndex(std::clamp(index, 0, list.count() - 1));
}

}  // namespace

TfrmWizardWallpaper::TfrmWizardWallpaper(QWidget* parent)
    : TfrmWizardMal(parent), pages_(std::make_unique<Ui::TfrmWizardWallpaper>()),
      screen_(PrimaryScreenSize()), workArea_(PrimaryWorkArea(screen_))
{
    setObjectName(QStringLiteral("TfrmWizardWallpaper"));
    BuildPages();
    setWindowTitle(QStringLiteral("Veiviser"));
    SetTitle(QStringLiteral("Rondavik Skrivebordsbakgrunn"));
    // Runs after BuildPages, which creates the live preview that this also sizes.
    SizePreviewBox();
    LoadPictures();
    Connect();
    UpdateActions();
}

TfrmWizardWallpaper::~TfrmWizardWallpaper() = default;

// Finds a widget by its object name among this dialog's children, such as the template's heading,
// lines and side picture.
QLabel& TfrmWizardWallpaper::TemplateLabel(const char* name)
{
    auto* label = findChild<QLabel*>(QString::fromLatin1(name));
    Q_ASSERT(label);
    return *label;
}

void TfrmWizardWallpaper::BuildPages()
{
    // The form's pages are made in a holder and moved into the template's page control, whose
    // four pages become the first four here.
    QWidget holder;
    Ui::TfrmWizardWallpaper& p = *pages_;
    p.setupUi(&holder);
    QStackedWidget& control = Pagecontrol1();
    // Panel i of the form becomes the content of page i of the control, so page indices here
    // follow the form's order.
    QWidget* sides[kPageCount] = {p.pnlSide1, p.pnlSide2, p.pnlSide3,
                                  p.pnlSide4, p.pnlSide5, p.pnlSide6};
    for (int i = 0; i < kPageCount; ++i) {
        QWidget* page = control.widget(i);
        // Pages beyond the template's own are added with object names continuing its TabSide
        // numbering.
        if (!page) {
            page = new QWidget;
            page->setObjectName(QStringLiteral("TabSide%1").arg(i + 1));
            control.addWidget(page);
        }
        // Adding the panel to the page's layout reparents it to the page. This lets it outlive the
        // local holder, which deletes its remaining children when this method returns.
        p.stkSides->removeWidget(sides[i]);
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(sides[i]);
        // The holder's stack hid every panel but its first.
        sides[i]->show();
    }

    QLabel& heading = TemplateLabel("Label4");
    QLabel& firstLine = TemplateLabel("imgSkille1");
    heading.setText(QStringLiteral("Hvilken skrivebords&bakgrunn vil du bruke?"));
    heading.setBuddy(p.ePicFilename);
    // The template's heading and first separator move to the top of the first panel; the heading
    // is the buddy of the picture name field for its accelerator key.
    p.layoutSide1->insertWidget(0, &heading);
    p.layoutSide1->insertWidget(1, &firstLine);
    for (QLabel* prompt :
         {&heading, p.lblQuestion2, p.lblQuestion3a, p.lblQuestion3b, p.lblQuestion4a,
          p.lblQuestion4b, p.lblQuestion5a, p.lblQuestion5b, p.lblQuestion6}) {
        QFont bold = prompt->font();
        bold.setBold(true);
        prompt->setFont(bold);
    }
    for (QLabel* line : {&firstLine, p.imgSkille2, p.imgSkille3, p.imgSkille4, p.imgSkille5,
                         p.imgSkille6, p.imgSkille7, p.imgSkille8, p.imgSkille9, p.imgSkille10}) {
        line->setFixedHeight(kSeparatorHeight);
        line->setScaledContents(true);
    }
    p.lblFinishInfo->setText(
        QString(kFinishText).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // Hidden, yet still filled by ShowChoices and read by Choices, so its stored value is kept.
    p.cbIcon12Timers->hide();

    // The button ids are the placement values themselves, so checkedId and button() translate
    // directly between buttons and stored choices.
    placementGroup_ = new QButtonGroup(this);
    placementGroup_->addButton(p.rgWallpaperPosition0, kPlacementCentre);
    placementGroup_->addButton(p.rgWallpaperPosition1, kPlacementTile);
    placementGroup_->addButton(p.rgWallpaperPosition2, kPlacementStretch);

    p.eFromYear->SetAllowed(TMURCustomEdit::acNumber);
    p.eFromYear->setMaxLength(4);
    for (TMUREdit* field : {p.eFromYear, p.ePosX, p.ePosY, p.eSizeW, p.eSizeH}) {
        field->SetAllowed(TMURCustomEdit::acNumber);
        field->SetAlignment(Qt::AlignHCenter);
        if (field != p.eFromYear)
            field->setMaxLength(5);
    }
    // A scroll bar's upper arrow steps down; the year counts up there, so the bar holds the
    // year negated.
    p.udFromYear->setRange(-kMaxYear, -kMinYear);
    // The wallpaper offers the marks only, not "Ren tekst".
    p.cmbStil->removeItem(stilTekst);
    p.cmbStil->setMaxVisibleItems(p.cmbStil->count());
    for (TMURButton* browse : {p.btnBrowse, p.btnBrowse2}) {
        browse->ApplyDialogLook();
        SetBrowseKey(*browse);
    }

    // Starts on the first live page; PagesChanged moves it to whichever live page is current.
    livePreview_ = new WallpaperPreview(control.widget(kFirstLivePage));
    livePreview_->setObjectName(QStringLiteral("imgLivePreview"));
    livePreview_->hide();
    // Single-shot, so restarting it on each change gives one timeout after the last change.
    previewDelay_.setSingleShot(true);
    previewDelay_.setInterval(kPreviewDelayMs);
}

// Width follows the screen's aspect at height 110 unless it passes 200. For 1920x1080,
// 110*1920/1080 rounds to 196 and stays. For 3440x1440 it would be 263, so the width becomes 200
// and the height 200*1440/3440 rounds to 84. The live preview keeps width 176, so its height is 99
// for 1920x1080.
void TfrmWizardWallpaper::SizePreviewBox()
{
    // The box has the screen's aspect; a very wide screen makes it lower instead of wider.
    const QSize screen =
        screen_.isEmpty() ? QSize(kFallbackScreenWidth, kFallbackScreenHeight) : screen_;
    int height = kPreviewBoxHeight;
    int width = static_cast<int>(std::lround(double(height) * screen.width() / screen.height()));
    if (width > kPreviewBoxMaxWidth) {
        width = kPreviewBoxMaxWidth;
        height = static_cast<int>(std::lround(double(width) * screen.height() / screen.width()));
    }
    pages_->imgPreview->setFixedSize(width, height);
    const int liveHeight =
        static_cast<int>(std::lround(double(kLivePreviewWidth) * screen.height() / screen.width()));
    livePreview_->setFixedSize(kLivePreviewWidth, liveHeight);
}

void TfrmWizardWallpaper::SetScreenSize(QSize screen, QRect workArea)
{
    screen_ = screen;
    // An empty work area falls back to the whole screen. The picture preview is remade because its
    // box may have changed size, but only once the choices are loaded.
    workArea_ = workArea.isEmpty() ? QRect(QPoint(0, 0), screen) : workArea;
    SizePreviewBox();
    if (loaded_)
        CheckPictureName();
}

void TfrmWizardWallpaper::LoadPictures()
{
    Ui::TfrmWizardWallpaper& p = *pages_;
    FrameHead1().SetIcon(LoadPngResource("PNGPROGRAMICON"));
    p.imgInfo->setPixmap(QPixmap::fromImage(LoadPngResource("PNGGLYPH_INFO24")));

    // The maker's pictures are optional: without bildpak the lines and the side picture stay
    // empty.
    const auto bildpak = OpenBildpak();
    if (!bildpak)
        return;
    // The lines take the width of their page's layout, which is not known yet.
    ShowDividerLines(
        bildpak.get(),
        {&TemplateLabel("imgSkille1"), p.imgSkille2, p.imgSkille3, p.imgSkille4, p.imgSkille5,
         p.imgSkille6, p.imgSkille7, p.imgSkille8, p.imgSkille9, p.imgSkille10},
        QSize(kSeparatorWidth, kSeparatorHeight));
    TemplateLabel("imgWiz").setPixmap(
        QPixmap::fromImage(LoadJpegResource("WIZARD", bildpak.get())));
}

void TfrmWizardWallpaper::Connect()
{
    Ui::TfrmWizardWallpaper& p = *pages_;
    connect(p.ePicFilename, &QLineEdit::textChanged, this, [this] {
        CheckPictureName();
        ChoicesChanged();
    });
    connect(p.ePicNewFilename, &QLineEdit::textChanged, this, [this] {
        CheckTargetName();
        UpdateActions();
    });
    connect(p.btnBrowse, &TMURButton::OnClick, this,
            [this] { Guarded([this] { BrowsePicture(); }); });
    connect(p.btnBrowse2, &TMURButton::OnClick, this,
            [this] { Guarded([this] { BrowseTarget(); }); });
    // The bar holds the year negated, so its value is negated back into the field.
    connect(p.udFromYear, &QScrollBar::valueChanged, this,
            [this](int value) { pages_->eFromYear->SetValue(-value); });
    // A positive step (upward) moves the bar toward smaller values, which means a larger year.
    connect(p.eFromYear, &TMURCustomEdit::OnStepKey, this, [this](int delta) {
        pages_->udFromYear->triggerAction(delta > 0 ? QAbstractSlider::SliderSingleStepSub
                                                    : QAbstractSlider::SliderSingleStepAdd);
    });
    connect(p.eFromYear, &QLineEdit::textChanged, this, [this] {
        // The arrows step from the year typed, brought into their range.
        const QSignalBlocker block(pages_->udFromYear);
        // Say a year is typed and its first digit, 2, is entered. The bar goes to -kMinYear while
        // the field keeps 2. The blocker stops valueChanged, which would otherwise write the
        // clamped year back over the text being typed.
        pages_->udFromYear->setValue(-std::clamp(pages_->eFromYear->Value(), kMinYear, kMaxYear));
        UpdateActions();
        ChoicesChanged();
    });
    connect(p.cbFromMonth, &QComboBox::currentIndexChanged, this, [this] {
        UpdateActions();
        ChoicesChanged();
    });
    for (QComboBox* list : {p.cbPos, p.cbSize}) {
        connect(list, &QComboBox::currentIndexChanged, this, [this] {
            ShowPanels();
            ChoicesChanged();
        });
    }
    for (QComboBox* list : {p.cmbSkift, static_cast<QComboBox*>(p.cmbStil)})
        connect(list, &QComboBox::currentIndexChanged, this, [this] { ChoicesChanged(); });
    for (QCheckBox* box :
         {p.cbIconFlaggdager, p.cbIconMoon, p.cbIcon12Timers, p.cbInfoLegend, p.cbInfoListe})
        connect(box, &QCheckBox::toggled, this, [this] { ChoicesChanged(); });
    for (TMUREdit* field : {p.ePosX, p.ePosY, p.eSizeW, p.eSizeH})
        connect(field, &QLineEdit::textChanged, this, [this] { ChoicesChanged(); });
    connect(placementGroup_, &QButtonGroup::idToggled, this, [this] { ChoicesChanged(); });
    p.lblAutoSetOnBoot->installEventFilter(this);

    connect(this, &TfrmWizardMal::AfterChange, this, [this] { PagesChanged(); });
    connect(this, &TfrmWizardMal::OnFinish, this, [this] { Guarded([this] { Finish(); }); });
    connect(&previewDelay_, &QTimer::timeout, this,
            [this] { Guarded([this] { RequestPreview(); }); });
}

void TfrmWizardWallpaper::showEvent(QShowEvent* event)
{
    TfrmWizardMal::showEvent(event);
    // Choices load once, on the first show; loaded_ is set only at the end of LoadChoices.
    if (!loaded_) {
        Guarded([this] { LoadChoices(); });
    }
}

void TfrmWizardWallpaper::LoadChoices()
{
    Ui::TfrmWizardWallpaper& p = *pages_;
    // The wizard starts on the first page, with month and year set to today; ShowChoices sets
    // neither.
    Pagecontrol1().setCurrentIndex(0);
    p.cbFromMonth->clear();
    for (std::string_view name : MonthNames)
        p.cbFromMonth->addItem(FromUtf8(name));
    const CivilDate today = DecodeDateInRange(Now());
    // Month numbers are 1-based and list indices 0-based: March is index 2.
    p.cbFromMonth->setCurrentIndex(today.month - 1);
    p.eFromYear->SetValue(today.year);
    ShowChoices(ReadStoredWallpaper(StoredDefaults::Wizard));
    // Set before PagesChanged. ChoicesChanged ignores every change until loaded_ is true, so
    // filling the widgets above starts no preview timer.
    loaded_ = true;
    PagesChanged();
}

void TfrmWizardWallpaper::ShowChoices(const StoredWallpaper& c)
{
    Ui::TfrmWizardWallpaper& p = *pages_;
    p.ePicFilename->setText(FromUtf8(c.picture));
    // The cursor goes to the end so a long path shows its file name rather than its start.
    p.ePicFilename->setCursorPosition(static_cast<int>(p.ePicFilename->text().size()));
    QAbstractButton* placement = placementGroup_->button(c.picturePlacement);
    (placement ? placement : p.rgWallpaperPosition2)->setChecked(true);
    SetIndex(*p.cmbSkift, c.crew);
    SetIndex(*p.cmbStil, c.style);
    p.cbIconFlaggdager->setChecked(c.flagIcons);
    p.cbIconMoon->setChecked(c.moonIcons);
    p.cbIcon12Timers->setChecked(c.twelveHour);
    p.cbInfoLegend->setChecked(c.legend);
    p.cbInfoListe->setChecked(c.list);
    SetIndex(*p.cbPos, c.placement.position);
    p.ePosX->SetValue(std::clamp(c.placement.positionX, 0, kMaxField));
    p.ePosY->SetValue(std::clamp(c.placement.positionY, 0, kMaxField));
    SetIndex(*p.cbSize, c.placement.size);
    p.eSizeW->SetValue(std::clamp(c.placement.sizeW, 0, kMaxField));
    p.eSizeH->SetValue(std::clamp(c.placement.sizeH, 0, kMaxField));
    p.ePicNewFilename->setText(FromUtf8(c.target));
    p.cbAutoSetOnBoot->setChecked(c.onBoot);
    // Called directly as well, because setting a widget to the value it already has emits no
    // change signal and would leave these states stale.
    ShowPanels();
    CheckPictureName();
    CheckTargetName();
    UpdateActions();
}

StoredWallpaper TfrmWizardWallpaper::Choices() const
{
    const Ui::TfrmWizardWallpaper& p = *pages_;
    StoredWallpaper c;
    c.picture = ToUtf8(p.ePicFilename->text());
    c.picturePlacement = PicturePlacement();
    c.crew = p.cmbSkift->currentIndex();
    c.style = p.cmbStil->currentIndex();
    c.flagIcons = p.cbIconFlaggdager->isChecked();
    c.moonIcons = p.cbIconMoon->isChecked();
    c.twelveHour = p.cbIcon12Timers->isChecked();
    c.legend = p.cbInfoLegend->isChecked();
    c.list = p.cbInfoListe->isChecked();
    c.placement.position = p.cbPos->currentIndex();
    c.placement.positionX = FieldValue(*p.ePosX);
    c.placement.positionY = FieldValue(*p.ePosY);
    c.placement.size = p.cbSize->currentIndex();
    c.placement.sizeW = FieldValue(*p.eSizeW);
    c.placement.sizeH = FieldValue(*p.eSizeH);
    // The placement also carries the legend choice, copied from the check box.
    c.placement.legendShown = c.legend;
    c.target = ToUtf8(p.ePicNewFilename->text());
    c.onBoot = p.cbAutoSetOnBoot->isChecked();
    return c;
}

int TfrmWizardWallpaper::PicturePlacement() const
{
    const int id = placementGroup_->checkedId();
    // No checked button reads as stretch, the same default ShowChoices applies.
    return id < 0 ? kPlacementStretch : id;
}

int TfrmWizardWallpaper::SelectedMonth() const
{
    // A cleared list gives index -1, hence month 0, which ValidateAction and RequestPreview both
    // refuse.
    return pages_->cbFromMonth->currentIndex() + 1;
}

int TfrmWizardWallpaper::SelectedYear() const
{
    return pages_->eFromYear->Value();
}

void TfrmWizardWallpaper::CheckPictureName()
{
    Ui::TfrmWizardWallpaper& p = *pages_;
    const QString name = p.ePicFilename->text();
    // Only existence is checked. A file that exists but cannot be read still counts as valid; its
    // preview simply stays empty.
    pictureValid_ = FileExists(name);
    p.ePicFilename->SetColorEnabled(pictureValid_ ? ToQColor(kWindowColor) : kInvalidNameColor);
    QPixmap preview;
    if (pictureValid_) {
        // The box is in device pixels, so the picture is read and scaled at the resolution it is
        // shown at. For example, 196x110 at ratio 2 is 392x220, and a 4000x3000 photo fits in it
        // as about 293x220.
        const QSize box = p.imgPreview->contentsRect().size() * devicePixelRatioF();
        try {
            QImage picture = ReadPictureFile(ToUtf8(name), box)
                                 .scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            picture.setDevicePixelRatio(devicePixelRatioF());
            preview = QPixmap::fromImage(picture);
        } catch (const PictureReadError&) {
            // The name is valid; "Fullfør" tells why the picture cannot be used.
        }
    }
    // An empty pixmap clears the previous picture whenever the name is invalid or unreadable.
    p.imgPreview->setPixmap(preview);
    UpdateActions();
}

void TfrmWizardWallpaper::CheckTargetName()
{
    // The target is a file to be written: a new name is as good as an old one, as long as its
    // folder is there to hold it.
    TMUREdit& target = *pages_->ePicNewFilename;
    const QFileInfo file(target.text());
    // A relative name such as bg.bmp, an existing folder, or a path whose folder is missing is
    // marked unusable. This only colours the field: Next on the last page asks only for non-blank
    // text.
    const bool good = !target.text().isEmpty() && file.isAbsolute() && !file.isDir() &&
                      file.absoluteDir().exists();
    target.SetColorEnabled(good ? ToQColor(kWindowColor) : kInvalidNameColor);
}

void TfrmWizardWallpaper::ShowPanels()
{
    Ui::TfrmWizardWallpaper& p = *pages_;
    p.pnlCustomPos->setVisible(p.cbPos->currentIndex() == 5);
    p.pnlCustomSize->setVisible(p.cbSize->currentIndex() == 4);
}

void TfrmWizardWallpaper::ValidateAction(QAction& action, QStackedWidget& pages)
{
    // Only the Next action is restricted here, and it is only ever disabled; nothing is done while
    // pages_ is not set.
    if (&action != &NextTab1() || !pages_)
        return;
    const Ui::TfrmWizardWallpaper& p = *pages_;
    bool allowed = true;
    // Page 0 needs an existing picture, page 1 a month and a year in range, and the last page a
    // non-blank target; other pages pass.
    switch (pages.currentIndex()) {
    case 0: allowed = pictureValid_; break;
    case 1: {
        const int year = p.eFromYear->Value();
        allowed = p.cbFromMonth->currentIndex() >= 0 && year >= kMinYear && year <= kMaxYear;
        break;
    }
    case kPageCount - 1: allowed = !p.ePicNewFilename->text().trimmed().isEmpty(); break;
    default: break;
    }
    if (!allowed)
        action.setEnabled(false);
}

bool TfrmWizardWallpaper::eventFilter(QObject* watched, QEvent* event)
{
    // The check box's text is a label beside it, so that it can wrap; a click on it ticks.
    if (watched == pages_->lblAutoSetOnBoot && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        pages_->cbAutoSetOnBoot->toggle();
        // Returning true consumes the release, so nothing else reacts to it.
        return true;
    }
    return TfrmWizardMal::eventFilter(watched, event);
}

void TfrmWizardWallpaper::BrowsePicture()
{
    QFileDialog dialog(this, QStringLiteral("Velg skrivebordsbakgrunn"));
    dialog.setObjectName(QStringLiteral("OpenDialog1"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Only names of existing files are accepted. The chosen name goes through textChanged, so it
    // is checked and previewed like typed text.
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({PictureFilter(), QStringLiteral("Alle filer (*)")});
    ProposeFile(dialog, pages_->ePicFilename->text());
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        pages_->ePicFilename->setText(dialog.selectedFiles().constFirst());
}

void TfrmWizardWallpaper::BrowseTarget()
{
    QFileDialog dialog(this, QStringLiteral("Lagre skrivebordsbakgrunn som..."));
    dialog.setObjectName(QStringLiteral("SaveDialog1"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A new name is allowed; the chosen name passes through WithBmpExtension before it fills the
    // field.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({QStringLiteral("Bakgrunn bildefiler (*.bmp)")});
    ProposeFile(dialog, pages_->ePicNewFilename->text());
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        pages_->ePicNewFilename->setText(WithBmpExtension(dialog.selectedFiles().constFirst()));
}

void TfrmWizardWallpaper::PagesChanged()
{
    const int index = Pagecontrol1().currentIndex();
    // Pages 2 to 4 show the live preview; on the others it is hidden and no request is made.
    const bool live = index >= kFirstLivePage && index <= kLastLivePage;
    livePreview_->setVisible(live);
    if (!live)
        return;
    QWidget* page = Pagecontrol1().currentWidget();
    // Reparenting puts the preview on the current page. QWidget::setParent also hides the widget,
    // which is why show() follows.
    livePreview_->setParent(page);
    constexpr int kMargin = 12;
    // The preview sits at the bottom left of the page: with a page control 300 high and a preview
    // 99 high, it goes to (12, 189).
    livePreview_->move(kMargin, Pagecontrol1().height() - livePreview_->height() - kMargin);
    livePreview_->show();
    livePreview_->raise();
    // The request is made at once rather than after the delay; a pending timeout is dropped so it
    // cannot repeat the request.
    previewDelay_.stop();
    RequestPreview();
}

void TfrmWizardWallpaper::ChoicesChanged()
{
    const int index = Pagecontrol1().currentIndex();
    // Changes are ignored until the choices are loaded, and also off the live pages; each call
    // restarts the timer.
    if (loaded_ && index >= kFirstLivePage && index <= kLastLivePage)
        previewDelay_.start();
}

void TfrmWizardWallpaper::RequestPreview()
{
    const int month = SelectedMonth();
    const int year = SelectedYear();
    // With no valid picture, or with the month or year out of range, nothing is composed.
    // previewed_ is forgotten, so returning to choices equal to the last ones requests them anew.
    if (!pictureValid_ || month < 1 || month > 12 || year < kMinYear || year > kMaxYear) {
        previewed_.reset();
        livePreview_->Clear();
        return;
    }
    // Moving between the preview's pages changes nothing to compose.
    Previewed now{Choices(), month, year, screen_, workArea_};
    // Screen size and work area are part of the key, so a new screen size makes the next request
    // differ even with the same choices.
    if (previewed_ == now)
        return;
    previewed_ = std::move(now);
    // The composer is set up here on the GUI thread; the preview only renders it on its worker.
    livePreview_->Request(Composer(screen_));
}

std::unique_ptr<TCalDesktopWallpaper> TfrmWizardWallpaper::Composer(QSize screen) const
{
    auto composer = std::make_unique<TCalDesktopWallpaper>(screen);
    composer->SetWorkArea(workArea_);
    ConfigureComposer(*composer, Choices(), SelectedMonth(), SelectedYear());
    return composer;
}

void TfrmWizardWallpaper::ShowError(const QString& text)
{
    ErrorMessage(text);
}

bool TfrmWizardWallpaper::Finish()
{
    // A pending preview timeout is cancelled so no request starts while finishing.
    previewDelay_.stop();
    const StoredWallpaper choices = Choices();
    const int month = SelectedMonth();
    const int year = SelectedYear();
    // The picture is never written over: page 1 promises so, and the user's photo would be
    // lost for a BMP of the screen.
    std::error_code ec;
    // With the error_code overload, a target that does not exist yet, the usual case, gives false
    // rather than an exception. So only an existing file that is the picture itself is refused.
    if (std::filesystem::equivalent(choices.picture, choices.target, ec)) {
        ShowError(QString::fromUtf8(kTargetIsPictureText));
        return false;
    }
    // The paths the refresh will act on unattended: the same rules here, said to the user.
    std::string folder;
    try {
        folder = DataFolder();
    } catch (const NoDataFolderError&) {
        // The target's rule refuses the empty default.
    }
    // The picture is checked before the target, and only the first refusal is shown.
    for (const std::string& refusal :
         {PictureRefusal(choices.picture), TargetRefusal(choices.target, folder)}) {
        if (!refusal.empty()) {
            ShowError(FromUtf8(refusal));
            return false;
        }
    }
    std::unique_ptr<TCalDesktopWallpaper> composer;
    try {
        // Rendered synchronously on the GUI thread, unlike the preview.
        composer = Composer(screen_);
        composer->Render();
    } catch (...) {
        // Nothing is saved or stored; the user may choose another picture and try again.
        ShowError(FailureText(std::current_exception()));
        return false;
    }
    try {
        // The callback receives the settings being edited and passes them to InfoMessageOnce with
        // the success key.
        CompleteWallpaper(*composer, choices, month, year, Now(), [](SettingsEdit& settings) {
            InfoMessageOnce(QString::fromUtf8(kWallpaperSuccessText), kWallpaperSuccessKey, false,
                            &settings);
        });
    } catch (...) {
        // What was done before the failure stays done; the wizard stays open to try again.
        ShowError(FailureText(std::current_exception()));
        return false;
    }
    // Reached only when every step above succeeded; each failure returned false with the wizard
    // still open.
    done(kCancelResult);
    return true;
}

}  // namespace rv
