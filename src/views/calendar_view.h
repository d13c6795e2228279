#pragma once

// CalendarView: what the month grid and the year planner share. Both draw one crew's shifts in
// the user's look (view_look.h): four shift colours, the day and holiday fonts, and a
// background of a colour or a tiled picture with a picture over it. The published properties of
// that look are declared here once (the grid also publishes the shift colours, which the
// planner keeps public only), over one look value that SetLook sets at once.
//
// Setters follow one shape: compare, assign, recompute, repaint. What a view recomputes when a
// part of its look changes is its own (LookChanged); so is whether a part acts on every write
// or only when the value changes (ActsOnEveryWrite), as each view's published setter rules say.

#include <QImage>
#include <QWidget>

#include "storage/color_value.h"
#include "views/guarded.h"
#include "views/view_look.h"

namespace rv {

class CalendarView : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QImage Background READ Background WRITE SetBackground)
    Q_PROPERTY(QImage BackgroundTile READ BackgroundTile WRITE SetBackgroundTile)
    Q_PROPERTY(rv::TmurBackgroundAlignment BackgroundAlignment READ BackgroundAlignment WRITE
                   SetBackgroundAlignment)
    Q_PROPERTY(
        rv::TmurBackgroundLayout BackgroundLayout READ BackgroundLayout WRITE SetBackgroundLayout)
    Q_PROPERTY(bool BackgroundStretch READ BackgroundStretch WRITE SetBackgroundStretch)
    Q_PROPERTY(
        bool BackgroundProportional READ BackgroundProportional WRITE SetBackgroundProportional)
    Q_PROPERTY(quint32 Color READ Color WRITE SetColor)

public:
    // The whole look; its day font is the control's own font and text colour.
    ViewLook Look() const;
    // Copies every part and recomputes once.
    void SetLook(const ViewLook& look);

    // Shift colours of kinds 1, 2, 3 and 0 (0x00BBGGRR; kNoColor: none).
    ColorValue ColorFormiddag() const { return LookData().shiftColors.morning; }
    void SetColorFormiddag(ColorValue value);
    ColorValue ColorEttermiddag() const { return LookData().shiftColors.afternoon; }
    void SetColorEttermiddag(ColorValue value);
    ColorValue ColorNatt() const { return LookData().shiftColors.night; }
    void SetColorNatt(ColorValue value);
    ColorValue ColorFri() const { return LookData().shiftColors.dayOff; }
    void SetColorFri(ColorValue value);
    // All four at once, recomputed once.
    void SetShiftColors(const ShiftColors& value);

    // Fonts with their colours. Font is the control's own font and the window-text colour of
    // its palette: the font of ordinary day numbers.
    GridFont Font() const;
    void SetFont(const GridFont& value);
    const GridFont& HelligdagFont() const { return LookData().fonts.holiday; }
    void SetHelligdagFont(const GridFont& value);

    // The background: the pictures compare by identity, so the very picture already held is
    // ignored.
    const QImage& Background() const { return LookData().background.picture; }
    void SetBackground(const QImage& value);
    const QImage& BackgroundTile() const { return LookData().background.tile; }
    void SetBackgroundTile(const QImage& value);
    TmurBackgroundAlignment BackgroundAlignment() const { return LookData().background.alignment; }
    void SetBackgroundAlignment(TmurBackgroundAlignment value);
    TmurBackgroundLayout BackgroundLayout() const { return LookData().background.layout; }
    void SetBackgroundLayout(TmurBackgroundLayout value);
    bool BackgroundStretch() const { return LookData().background.stretch; }
    void SetBackgroundStretch(bool value);
    bool BackgroundProportional() const { return LookData().background.proportional; }
    void SetBackgroundProportional(bool value);
    // The fill behind everything when there is no tile.
    ColorValue Color() const { return LookData().background.color; }
    void SetColor(ColorValue value);

Q_SIGNALS:
    // An event handler caught a failure (a notes file that cannot be read, ...): Qt must never
    // see an exception, so it is reported here with its text.
    void OnFailure(const QString& message);

protected:
    explicit CalendarView(QWidget* parent);

    enum class LookPart {
        ShiftColors,
        DayFont,
        HolidayFont,
        Background,
        BackgroundProportional,
        All,
    };
    // The look as the view holds it.
    virtual ViewLook& LookData() = 0;
    virtual const ViewLook& LookData() const = 0;
    // Recomputes what depends on the part and repaints.
    virtual void LookChanged(LookPart part) = 0;
    // Whether a write of the part acts also when it leaves the value as it was.
    virtual bool ActsOnEveryWrite(LookPart part) const = 0;

    // Every font of the look as the platform's font and text colour.
    ViewFonts PlatformFonts() const;

    // Runs an event handler's body; a failure is emitted as OnFailure.
    template <typename F>
    void Guarded(F&& body) noexcept
    {
        rv::Guarded(std::forward<F>(body), [this](const std::exception_ptr& failure) {
            Q_EMIT OnFailure(FailureText(failure));
        });
    }

private:
    template <typename T>
    void Write(LookPart part, T& field, const T& value);
    void WritePicture(QImage& field, const QImage& value);
    void ApplyDayFont(const GridFont& value);
};

}  // namespace rv
