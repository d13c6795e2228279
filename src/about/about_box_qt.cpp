/*
 * Builds and runs the about dialog on top of the generated form. The constructor styles the
 * labels, links and credits scroller, fills the system facts once, and starts a one-second timer
 * that rewrites the uptime labels from the tick source. CreateAboutBox then sets the host's start
 * tick, fills the product texts from AboutProduct, may switch the fades off, and sizes the box.
 * One fade timer serves both directions: showEvent starts it from alpha 0, and done sets closing_
 * and pendingResult_. FadeTick then lowers alpha, and it calls QDialog::done only once alpha
 * reaches 0.
 */
#include "about/about_box_qt.h"

#include <QCloseEvent>
#include <QFont>
#include <QPixmap>
#include <QShowEvent>

#include <algorithm>

#include "about/system_info.h"
#include "about/uptime_text.h"
#include "dialogs/form_fade.h"
#include "platform/tick_count.h"
#include "storage/picture_loader_qt.h"
#include "storage/utf8_qt.h"
#include "ui_about_box_qt.h"

namespace rv {

namespace {

// Text colour of the product-name label.
const QColor kNavy(0x00, 0x00, 0x80);

// Qt tries the families in list order; the size is set in pixels, not points, so it does not
// follow the screen's point scaling.
QFont Face(const QStringList& families, int pixelSize, bool bold = false)
{
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

}  // namespace

QString AboutProduct::Name()
{
    return QStringLiteral("Rondavik");
}

QString AboutProduct::Version()
{
    return QStringLiteral("v%1.%2.%3.%4").arg(kMajor).arg(kMinor).arg(kRelease).arg(kBuild);
}

QString AboutProduct::Copyright()
{
    return QStringLiteral("Copyright \u00A9 2004-2008 Tindvik. Alle rettigheter forbeholdt.");
}

QString AboutProduct::Maker()
{
    return QStringLiteral("Tindvik");
}

QString AboutProduct::MailAddress()
{
    return QStringLiteral("tilbakemelding@tindvik.example");
}

QString AboutProduct::MailSubject()
{
    // The same four numbers as Version but without the leading "v"; FillProductTexts gives it to
    // the mail link as its subject.
    return QStringLiteral("[Tilbakemelding] Rondavik %1.%2.%3.%4")
        .arg(kMajor)
        .arg(kMinor)
        .arg(kRelease)
        .arg(kBuild);
}

QString AboutProduct::HomePage()
{
    return QStringLiteral("www.tindvik.example/rondavik");
}

QStringList AboutProduct::Credits()
{
    // The empty QString entries are blank lines between the paragraphs of the scroller;
    // FillProductTexts joins the same list with newlines for the tool tip.
    return {
        QStringLiteral("Rondavik er laget for alle"),
        QStringLiteral("som går i femskiftturnus,"),
        QStringLiteral("og for dem som venter hjemme."),
        QString(),
        QStringLiteral("Har du funnet en feil, eller har du"),
        QStringLiteral("et forslag? Skriv til"),
        MailAddress(),
        QString(),
        QStringLiteral("Takk til alle som har meldt feil"),
        QStringLiteral("og kommet med gode ideer:"),
        QStringLiteral("uten dere ingen ny versjon."),
        QString(),
        QStringLiteral("Månedsbildene i kalenderen er"),
        QStringLiteral("tegnet og fotografert av"),
        QStringLiteral("skiftarbeidere på Tindvik."),
        QString(),
        QStringLiteral("\u00ABDet finnes to måter å skrive"),
        QStringLiteral("feilfrie programmer på."),
        QStringLiteral("Bare den tredje virker.\u00BB"),
        QStringLiteral("- Alan J. Perlis"),
        QString(),
        QStringLiteral("Værdata fra Meteorologisk institutt."),
        QString(),
        QStringLiteral("Rondavik er et varemerke"),
        QStringLiteral("for Tindvik Industrier."),
    };
}

// An empty tick source falls back to TickCount, so tick_ is always callable when RefreshUptimes
// runs.
TMURAboutBox::TMURAboutBox(QWidget* parent, TickSource tick, const SystemInfoTexts* system,
                           bool opacitySupported)
    : GuardedDialog(parent), ui_(std::make_unique<Ui::TMURAboutBox>()),
      tick_(tick ? std::move(tick) : TickSource(&TickCount)), opacitySupported_(opacitySupported)
{
    // setupUi must come first, because it creates every ui_ member used below.
    ui_->setupUi(this);
    // A title bar with no close box; a close from the window manager is refused in closeEvent.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Without autoFillBackground, the white Window colour set on the palette would not be painted
    // behind the child widgets.
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    ui_->ProgramIcon->setPixmap(QPixmap::fromImage(LoadPngResource("PNGPROGRAMICON")));

    // "Balthazar" where it is installed; DejaVu Serif, which every machine of ours has,
    // otherwise (as in the header band).
    ui_->lblProductName->setFont(
        Face({QStringLiteral("Balthazar"), QStringLiteral("DejaVu Serif")}, 26, true));
    QPalette navy = ui_->lblProductName->palette();
    navy.setColor(QPalette::WindowText, kNavy);
    ui_->lblProductName->setPalette(navy);
    QFont bold = ui_->lblVersion->font();
    bold.setBold(true);
    ui_->lblVersion->setFont(bold);

    // The mail and home links get the same look: underlined blue text, red while hot, and a hand
    // cursor. They take no keyboard focus, so the OK button keeps it.
    TMURUrlLabel& mail = *ui_->lblCopyrightMail;
    mail.SetUrlType(TMURUrlLabel::utMail);
    TMURUrlLabel& home = *ui_->lblHomepage;
    home.SetUrlType(TMURUrlLabel::utHttp);
    for (TMURUrlLabel* link : {&mail, &home}) {
        QFont underlined = link->font();
        underlined.setUnderline(true);
        link->setFont(underlined);
        QPalette blue = link->palette();
        blue.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0xFF));
        link->setPalette(blue);
        link->SetHotFontColor(QColor(0xFF, 0x00, 0x00));
        link->setCursor(Qt::PointingHandCursor);
        link->setFocusPolicy(Qt::NoFocus);
    }

    // The credits move up one pixel every kScrollDelayMs (70 ms), which is about 14 pixels a
    // second.
    TmurScrollText& scroller = *ui_->murScrollText1;
    scroller.setFont(Face({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")}, 12));
    scroller.SetTextAlignment(Qt::AlignHCenter);
    scroller.SetScrollDirection(TmurScrollText::sdToUp);
    scroller.SetDelay(kScrollDelayMs);
    scroller.SetScrollPixels(1);
    scroller.SetItems(AboutProduct::Credits());

    ui_->lblAppUptimeCaption->setText(QStringLiteral("Rondavik oppetid:"));
    ui_->lblUptimeCaption->setText(QStringLiteral("Oppetid:"));
    ui_->lblFreeResCaption->setText(QStringLiteral("Minne i bruk:"));
    ui_->lblPhysMemCaption->setText(QStringLiteral("Fysisk minne totalt:"));
    QFont osFont = ui_->lblOS->font();
    osFont.setBold(true);
    ui_->lblOS->setFont(osFont);

    // OK ends the dialog with kOkResult (1) and takes the first focus.
    TMURButton& ok = *ui_->btnLukk;
    ok.ApplyDialogLook();
    ok.setText(QStringLiteral("&OK"));
    ok.SetModalResult(kOkResult);
    ok.setFixedSize(100, 25);
    ok.setFocus();

    // A test can pass its own texts. Otherwise the facts are read here once and are not refreshed
    // while the box is open.
    ShowSystemInfo(system ? *system : ReadSystemInfoTexts());

    // The timer is a child of the box, so it goes with it. Its first timeout comes a second after
    // start, so the direct RefreshUptimes call below fills the labels at once.
    uptimeTimer_ = new QTimer(this);
    uptimeTimer_->setObjectName(QStringLiteral("UptimeTimer"));
    uptimeTimer_->setInterval(kUptimeIntervalMs);
    connect(uptimeTimer_, &QTimer::timeout, this,
            [this] { Guarded([this] { RefreshUptimes(); }); });
    uptimeTimer_->start();
    RefreshUptimes();

    // The fade timer is only set up here; showEvent and done start it.
    fadeTimer_.setInterval(kFadeIntervalMs);
    connect(&fadeTimer_, &QTimer::timeout, this, [this] { Guarded([this] { FadeTick(); }); });
}

TMURAboutBox::~TMURAboutBox() = default;

bool TMURAboutBox::OpacitySupported()
{
    return FormFade::OpacitySupported();
}

void TMURAboutBox::ShowSystemInfo(const SystemInfoTexts& system)
{
    ui_->lblOS->setText(FromUtf8(system.os));
    ui_->lblProsessor->setText(FromUtf8(system.processor));
    ui_->lblPhysMem->setText(FromUtf8(system.physicalMemory));
    ui_->lblFreeRes->setText(FromUtf8(system.memoryInUse));
}

// Until a start tick is set, RefreshUptimes leaves the host uptime label as the form made it.
void TMURAboutBox::SetHostStartTick(std::uint32_t tick)
{
    hostStartTick_ = tick;
    hostStartKnown_ = true;
    RefreshUptimes();
}

void TMURAboutBox::RefreshUptimes()
{
    // One reading serves both labels, so the two uptimes are taken at the same instant.
    const std::uint32_t now = tick_();
    ui_->lblUptime->setText(FromUtf8(UptimeText(now)));
    if (hostStartKnown_)
        ui_->lblAppUptime->setText(FromUtf8(HostUptimeText(now, hostStartTick_)));
}

void TMURAboutBox::FillProductTexts()
{
    // The tool tip carries the whole credits text, so a reader need not wait for the scroll.
    ui_->murScrollText1->setToolTip(AboutProduct::Credits().join(QLatin1Char('\n')));
    ui_->lblProductName->setText(AboutProduct::Name());
    ui_->lblVersion->setText(AboutProduct::Version());
    ui_->Label1->setText(AboutProduct::Copyright());
    TMURUrlLabel& mail = *ui_->lblCopyrightMail;
    // The mail link shows the maker's name as its caption, while its URL is the address and its
    // subject names the version.
    mail.setText(AboutProduct::Maker());
    mail.SetUrl(AboutProduct::MailAddress());
    mail.SetMailSubject(AboutProduct::MailSubject());
    TMURUrlLabel& home = *ui_->lblHomepage;
    home.setText(AboutProduct::HomePage());
    home.SetUrl(AboutProduct::HomePage());
}

void TMURAboutBox::SetFades(bool on)
{
    // Switching off during a fade-in stops the timer and snaps to fully opaque. During a fade-out
    // (closing_), the timer is left running so that the pending close still completes.
    fadeIn_ = on;
    fadeOut_ = on;
    if (!on && !closing_) {
        fadeTimer_.stop();
        SetAlpha(255);
    }
}

void TMURAboutBox::SetAlpha(int alpha)
{
    // The clamp makes the last step land exactly on the end value that FadeTick checks. For
    // example, 250 + 5 stays 255, and 5 - 10 becomes 0.
    alpha_ = std::clamp(alpha, 0, 255);
    setWindowOpacity(alpha_ / 255.0);
}

void TMURAboutBox::showEvent(QShowEvent* event)
{
    GuardedDialog::showEvent(event);
    // Spontaneous show events come from the window system. Only the application's own show starts
    // the scroller and the fade-in.
    if (event->spontaneous())
        return;
    ui_->murScrollText1->SetActive(true);
    // Show comes before the window is mapped, so the first frame is already transparent.
    if (fadeIn_ && opacitySupported_ && !closing_) {
        // From 0 in steps of 5 every 20 ms, the fade-in takes 51 ticks, about one second.
        SetAlpha(0);
        fadeTimer_.start();
    }
}

void TMURAboutBox::FadeTick()
{
    // From 255 in steps of 10, the fade-out reaches 0 after 26 ticks (about half a second). Only
    // then is the stored result handed on.
    if (closing_) {
        SetAlpha(alpha_ - kFadeOutStep);
        if (alpha_ > 0)
            return;
        fadeTimer_.stop();
        // This calls QDialog::done, not this class's done, so the closing_ guard does not swallow
        // the final close.
        QDialog::done(pendingResult_);
        return;
    }
    SetAlpha(alpha_ + kFadeInStep);
    if (alpha_ >= 255)
        fadeTimer_.stop();
}

void TMURAboutBox::done(int result)
{
    // A failure closes at once, also during the fade-out; so does a box that is not shown or
    // does not fade.
    if (Failure()) {
        fadeTimer_.stop();
        QDialog::done(result);
        return;
    }
    // A second done during the fade-out is ignored, so the first result is the one the dialog
    // returns.
    if (closing_)
        return;
    ui_->murScrollText1->SetActive(false);
    if (!isVisible() || !fadeOut_ || !opacitySupported_) {
        fadeTimer_.stop();
        QDialog::done(result);
        return;
    }
    // closing_ stays set from here on, which also keeps showEvent from starting a fade-in.
    closing_ = true;
    pendingResult_ = result;
    fadeTimer_.start();  // from where the fade-in stood, if it still ran
}

void TMURAboutBox::reject()
{
    // Esc and any other reject go through done, so they fade out too, with kCancelResult (2).
    done(kCancelResult);
}

void TMURAboutBox::closeEvent(QCloseEvent* event)
{
    // The title bar has no close box; a window manager that offers one anyway is refused.
    if (event->spontaneous()) {
        event->ignore();
        return;
    }
    GuardedDialog::closeEvent(event);
}

std::unique_ptr<TMURAboutBox> CreateAboutBox(std::uint32_t hostStartTick,
                                             TMURAboutBox::TickSource tick)
{
    // The box has no parent; the caller owns it through the returned pointer.
    auto box = std::make_unique<TMURAboutBox>(nullptr, std::move(tick));
    // The start tick and the product texts must be in the labels before adjustSize measures them.
    box->SetHostStartTick(hostStartTick);
    box->FillProductTexts();
    // The fades stay on from construction unless FormFade reports that they are not wanted.
    if (!FormFade::FadeWanted())
        box->SetFades(false);
    // The box takes the size of its texts now, so that it is placed over the owner at the size
    // it shows with.
    box->adjustSize();
    return box;
}

}  // namespace rv
