#pragma once

// The fade-in of the library's dialogs: when the setting FormFade of section Diverse (Data.rvd,
// default true) is on, a dialog shown for the first time starts transparent and gains 12 of 255
// steps of opacity every 20 ms until it is opaque (22 ticks, about 0.44 s). With the setting off
// it shows at once at full opacity, and so it does on a platform without window opacity (the
// setting is still read).

#include <QObject>
#include <QTimer>

class QWidget;

namespace rv {

class FormFade : public QObject {
    Q_OBJECT
public:
    static constexpr int kIntervalMs = 20;
    static constexpr int kStep = 12;

    // Fades `form` in on its first showing, or on every showing with `everyShow`.
    explicit FormFade(QWidget& form, bool everyShow = false,
                      bool opacitySupported = OpacitySupported());
    ~FormFade() override;

    // Whether the dialogs fade in (FormFade of section Diverse).
    static bool FadeWanted();
    // Whether the window system can make a window translucent: not the off-screen and minimal
    // platforms, nor Wayland, which leaves opacity to the compositor.
    static bool OpacitySupported();

    // Opacity in steps of 255; 255 when not fading.
    int Opacity() const { return opacity_; }
    bool Running() const { return timer_.isActive(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Start();
    void Tick();

    QWidget& form_;
    bool everyShow_;
    bool opacitySupported_;
    bool shown_ = false;
    int opacity_ = 255;
    QTimer timer_;
};

}  // namespace rv
