#pragma once

// TMURAboutBox: the about box "Om". The product name and version, the copyright notice, the
// maker's feedback address and home page as links, the credits scrolling upwards, and the
// system's facts: the operating system, the processor, the total memory and the share in use,
// and how long the system and the host have been running, both counted on every second.
//
// The box has no close box: Esc closes it with 2 and "&OK" with 1. With fades on it comes in
// from transparent in steps of 5 of 255 every 20 ms and goes out in steps of 10, closing once
// it is transparent.

#include <QString>
#include <QStringList>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>

#include "dialogs/guarded_dialog.h"

namespace Ui {
class TMURAboutBox;
}

namespace rv {

struct SystemInfoTexts;

// The texts that name the product and its maker.
struct AboutProduct {
    static constexpr int kMajor = 4, kMinor = 0, kRelease = 1, kBuild = 125;
    static QString Name();         // "Rondavik"
    static QString Version();      // "v4.0.1.125"
    static QString Copyright();    // the copyright notice with its years
    static QString Maker();        // the maker's name, the caption of the mail link
    static QString MailAddress();  // the feedback address
    static QString MailSubject();  // "[Tilbakemelding] Rondavik 4.0.1.125"
    static QString HomePage();     // the home page's address
    static QStringList Credits();  // the scrolling text, line by line
};

class TMURAboutBox : public GuardedDialog {
    Q_OBJECT
public:
    static constexpr int kOkResult = 1;
    static constexpr int kCancelResult = 2;
    static constexpr int kFadeIntervalMs = 20;
    static constexpr int kFadeInStep = 5;
    static constexpr int kFadeOutStep = 10;
    static constexpr int kUptimeIntervalMs = 1000;
    static constexpr int kScrollDelayMs = 70;

    using TickSource = std::function<std::uint32_t()>;

    // tick: the system's 32-bit millisecond counter (TickCount unless a test gives another);
    // system: the facts to show (read from the system unless given). Without window opacity
    // (off-screen, Wayland) the box never fades.
    explicit TMURAboutBox(QWidget* parent = nullptr, TickSource tick = {},
                          const SystemInfoTexts* system = nullptr,
                          bool opacitySupported = OpacitySupported());
    ~TMURAboutBox() override;

    static bool OpacitySupported();

    // The host's start on the tick counter; fills both uptimes at once.
    void SetHostStartTick(std::uint32_t tick);
    std::uint32_t HostStartTick() const { return hostStartTick_; }
    // The product texts, the links and the scroller's tool tip (its whole text).
    void FillProductTexts();
    // Both fades on or off (on after creation).
    void SetFades(bool on);
    bool FadeIn() const { return fadeIn_; }
    bool FadeOut() const { return fadeOut_; }

    // Opacity in steps of 255.
    int Alpha() const { return alpha_; }
    bool Fading() const { return fadeTimer_.isActive(); }
    // A close is under way (the fade-out runs).
    bool Closing() const { return closing_; }

    Ui::TMURAboutBox& Controls() { return *ui_; }

public Q_SLOTS:
    // Both uptime texts from the tick counter now.
    void RefreshUptimes();
    // Closes after the fade-out, when fades are on; a second close while fading is ignored.
    void done(int result) override;
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ShowSystemInfo(const SystemInfoTexts& system);
    void FadeTick();
    void SetAlpha(int alpha);

    std::unique_ptr<Ui::TMURAboutBox> ui_;
    TickSource tick_;
    std::uint32_t hostStartTick_ = 0;
    bool hostStartKnown_ = false;
    bool opacitySupported_;
    bool fadeIn_ = true;
    bool fadeOut_ = true;
    bool closing_ = false;
    int pendingResult_ = 0;
    int alpha_ = 255;
    QTimer fadeTimer_;
    QTimer* uptimeTimer_ = nullptr;  // UptimeTimer, a child of the box
};

// The box as ShowAbout shows it: created, the host's start tick set, the product texts filled
// and the fades switched by FormFade (section Diverse of Data.rvd).
std::unique_ptr<TMURAboutBox> CreateAboutBox(std::uint32_t hostStartTick,
                                             TMURAboutBox::TickSource tick = {});

}  // namespace rv
