/*
 * Builds the dialogs' header band from its generated UI and keeps it laid out. The constructor
 * styles each part, loads the pictures and starts the logo animation, then sets a default title
 * and an empty hint. SetTitle and resizeEvent both end in FitTitle. FitTitle sizes the title label
 * to the room left of Image2 and shrinks its font until the text fits. resizeEvent must move
 * Image2 before calling it, because that room is measured from Image2's position.
 */
#include "dialogs/frame_head.h"

#include <QFontMetrics>
#include <QPixmap>

#include <algorithm>

#include "dialogs/data_module.h"
#include "storage/picture_loader_qt.h"
#include "ui_frame_head.h"

namespace rv {

namespace {

constexpr int kLogoSpeed = 15;
constexpr int kLogoRightGap = 5;
constexpr int kLogoShown = 50;  // logical pixels
constexpr int kImage2RightGap = 35;
constexpr int kTitlePixels = 24;
constexpr int kLeastTitlePixels = 12;
// Added to the text's advance when testing the fit, so that the shadow drawn 2 pixels right and
// the recessed edge are not cut off.
constexpr int kTitleShadowRoom = 6;  // the shadow's offset and the recessed edge

QImage OwnPicture(const QString& name)
{
    return LoadPngResource(name.toStdString());
}

}  // namespace

TFrameHead::TFrameHead(QWidget* parent) : QWidget(parent), ui_(std::make_unique<Ui::TFrameHead>())
{
    ui_->setupUi(this);
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    QPalette white = ui_->pnlHead->palette();
    white.setColor(QPalette::Window, Qt::white);
    ui_->pnlHead->setPalette(white);

    TmurGradient& gradient = *ui_->murGradient1;
    gradient.SetColorFrom(QColor(214, 223, 247));
    gradient.SetColorTo(Qt::white);
    gradient.SetBevelShape(TMURBevel::bsSpacer);

    // The title face is "Balthazar" where it is installed; DejaVu Serif, which every machine
    // of ours has, otherwise.
    TMURStyleLabel& title = *ui_->lblHead;
    QFont titleFont;
    titleFont.setFamilies({QStringLiteral("Balthazar"), QStringLiteral("DejaVu Serif")});
    titleFont.setBold(true);
    titleFont.setPixelSize(kTitlePixels);
    title.setFont(titleFont);
    QPalette navy = title.palette();
    navy.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x80));
    title.setPalette(navy);
    title.SetStyle(TMURStyleLabel::ltsRecessed);
    title.SetEffect(TMURStyleLabel::lesShadow);
    title.SetShadowColor(QColor(0xC8, 0xD0, 0xE8));
    title.SetXOffset(2);
    title.SetYOffset(2);
    title.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    QLabel& hint = *ui_->lblHeadHint;
    QFont hintFont;
    hintFont.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")});
    hintFont.setPixelSize(11);
    hint.setFont(hintFont);
    QPalette maroon = hint.palette();
    maroon.setColor(QPalette::WindowText, QColor(0x80, 0x00, 0x00));
    hint.setPalette(maroon);

    ui_->iHintBulb->setPixmap(QPixmap::fromImage(OwnPicture(QStringLiteral("PNGGLYPH_HINT_ICON"))));
    QImage band = OwnPicture(QStringLiteral("PNGHEAD_BAND"));
    // The ratio of the picture's width to Image2's width makes the band draw exactly as wide as
    // Image2, whatever the file's pixel size; for example, a 560-pixel file on a 280-wide label
    // gets ratio 2.
    band.setDevicePixelRatio(band.width() / qreal(ui_->Image2->width()));
    ui_->Image2->setPixmap(QPixmap::fromImage(band));

    // The 64-pixel frames are drawn 50 pixels high so that the logo fits the 56-pixel band
    // whole; on a high-density screen they keep their full resolution.
    QList<QImage> frames = TDataModule1().iPNGlMoltekLogo;
    for (QImage& frame : frames)
        frame.setDevicePixelRatio(frame.height() / qreal(kLogoShown));
    TMURBmpAnimator& logo = *ui_->aniHeadMoltekLogo;
    logo.SetImages(frames);
    logo.SetSpeed(kLogoSpeed);
    logo.SetTransparent(true);
    logo.SetCentered(true);
    logo.SetActive(true);

    SetTitle(QStringLiteral("Wiz"));
    SetHint(QString());
}

TFrameHead::~TFrameHead() = default;

QString TFrameHead::Title() const
{
    return ui_->lblHead->text();
}

void TFrameHead::SetTitle(const QString& title)
{
    ui_->lblHead->SetCaption(title);
    ui_->lblHead->setAccessibleName(title);
    FitTitle();
}

void TFrameHead::FitTitle()
{
    TMURStyleLabel& title = *ui_->lblHead;
    // The room runs from the title's left edge to Image2's left edge. It is negative when Image2
    // sits left of the title, so the width is clamped at 0.
    const int room = ui_->Image2->x() - title.x();
    title.resize(std::max(room, 0), title.height());
    QFont font = title.font();
    font.setPixelSize(kTitlePixels);
    font.setStretch(QFont::Unstretched);
    // Each fit starts again from 24 pixels unstretched, so a title that got shorter grows back.
    // The semi-condensed width is tried only when that fails, and then the size drops one pixel at
    // a time.
    const auto fits = [&] {
        return QFontMetrics(font).horizontalAdvance(title.text()) + kTitleShadowRoom <= room;
    };
    if (!fits())
        font.setStretch(QFont::SemiCondensed);
    // Stops at 12 pixels even if the text still does not fit.
    while (!fits() && font.pixelSize() > kLeastTitlePixels)
        font.setPixelSize(font.pixelSize() - 1);
    title.setFont(font);
}

QString TFrameHead::Hint() const
{
    return ui_->lblHeadHint->text();
}

void TFrameHead::SetHint(const QString& hint)
{
    ui_->lblHeadHint->setText(hint);
    // The bulb shows only beside a non-empty hint, so the empty hint set by the constructor hides
    // it.
    ui_->iHintBulb->setVisible(!hint.isEmpty());
}

void TFrameHead::SetIcon(const QImage& icon)
{
    ui_->Image1->setPixmap(QPixmap::fromImage(icon));
}

void TFrameHead::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    ui_->pnlHead->setGeometry(0, 0, w, kHeight);
    ui_->murGradient1->setGeometry(0, 0, w, kHeight - 2);
    ui_->Bevel2->setGeometry(0, kHeight - 2, w, 2);
    QWidget& logo = *ui_->aniHeadMoltekLogo;
    logo.move(w - logo.width() - kLogoRightGap, logo.y());
    QWidget& image2 = *ui_->Image2;
    image2.move(w - image2.width() - kImage2RightGap, image2.y());
    FitTitle();
}

}  // namespace rv
