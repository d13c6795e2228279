// The gallery pages of the own controls: each control in its states.

#include <QMenu>

#include "controls/mur_bmp_animator.h"
#include "controls/mur_button.h"
#include "controls/mur_edit.h"
#include "controls/mur_glyph_label.h"
#include "controls/mur_gradient.h"
#include "controls/mur_label.h"
#include "controls/mur_scroll_text.h"
#include "controls/mur_style_label.h"
#include "controls/mur_url_label.h"
#include "gallery.h"
#include "storage/picture_loader_qt.h"

namespace gallery {

namespace {

using rv::TMURBevel;
using rv::TMURButton;
using rv::TmurGradient;
using rv::TmurScrollText;
using rv::TMURStyleLabel;

// Loads a PNG resource by name and turns a PictureError into a null QImage, so a sample whose
// glyph or frame resource is missing still builds and simply draws without that picture.
QImage Picture(const char* name)
{
    try {
        return rv::LoadPngResource(name);
    } catch (const rv::PictureError&) {
        return {};
    }
}

// Builds a Sample from a label, a setup callback and an optional prepare callback. The factory
// makes a fresh default-constructed W on each call and runs setup on it before handing it back as
// a plain QWidget. Setup is copied into the factory, so one setup lambda can back several samples.
// Prepare defaults to an empty std::function and receives the built widget as a QWidget&.
template <typename W, typename Setup>
Sample Make(const QString& label, Setup setup, std::function<void(QWidget&)> prepare = {})
{
    // Sample fields in order: label, widget factory, prepare callback.
    return {label,
            [setup] {
                auto widget = std::make_unique<W>();
                // Setup runs on the concrete W before the widget is upcast, so type-specific
                // setters are still reachable.
                setup(*widget);
                return std::unique_ptr<QWidget>(std::move(widget));
            },
            std::move(prepare)};
}

// Ten TMURButton samples, one per visual state. Hot, pressed and focused are applied through
// prepare on the built widget, not in setup.
std::vector<Sample> ButtonStates()
{
    // Returns a setup for the common dialog button with the given caption, fixed at 100x23. The
    // caption is captured by value because the returned lambda outlives this call.
    auto look = [](const QString& caption) {
        return [caption](TMURButton& b) {
            b.ApplyDialogLook();
            b.setText(caption);
            b.resize(100, 23);
        };
    };
    // The prepare lambdas that static_cast to TMURButton& assume they get the widget built by the
    // same sample's factory.
    std::vector<Sample> samples{
        Make<TMURButton>(QStringLiteral("normal"), look(QStringLiteral("&Neste >"))),
        Make<TMURButton>(QStringLiteral("hot"), look(QStringLiteral("&Neste >")),
                         [](QWidget& w) { MakeHot(w); }),
        Make<TMURButton>(QStringLiteral("pressed"), look(QStringLiteral("&Neste >")),
                         [](QWidget& w) { static_cast<TMURButton&>(w).setDown(true); }),
        Make<TMURButton>(QStringLiteral("down (bmCheck)"),
                         [](TMURButton& b) {
                             // This is the checked, latched state. The mode is switched to bmCheck
                             // before the control's own SetDown(true), unlike the lower-case
                             // setDown used by the "pressed" sample.
                             b.ApplyDialogLook();
                             b.setText(QStringLiteral("Uke&nr."));
                             b.SetButtonMode(TMURButton::bmCheck);
                             b.SetDown(true);
                         }),
        Make<TMURButton>(QStringLiteral("focused"), look(QStringLiteral("&Neste >")),
                         [](QWidget& w) { MakeFocused(w); }),
        Make<TMURButton>(QStringLiteral("disabled"),
                         [](TMURButton& b) {
                             // Disabled through the standard setEnabled(false); no prepare step is
                             // involved.
                             b.ApplyDialogLook();
                             b.setText(QStringLiteral("< &Tilbake"));
                             b.setEnabled(false);
                         }),
        Make<TMURButton>(QStringLiteral("flat, idle"),
                         [](TMURButton& b) {
                             // Flat with no prepare, for comparison with the "flat, hot" sample
                             // below, which uses the same setup plus MakeHot.
                             b.ApplyDialogLook();
                             b.setText(QStringLiteral("Flat"));
                             b.SetFlat(true);
                         }),
        Make<TMURButton>(
            QStringLiteral("flat, hot"),
            [](TMURButton& b) {
                b.ApplyDialogLook();
                b.setText(QStringLiteral("Flat"));
                b.SetFlat(true);
            },
            [](QWidget& w) { MakeHot(w); }),
        Make<TMURButton>(QStringLiteral("pop-up menu"),
                         [](TMURButton& b) {
                             // The menu is parented to the button, so Qt's parent ownership
                             // deletes it together with the button.
                             b.ApplyDialogLook();
                             b.setText(QStringLiteral("&Valg"));
                             auto* menu = new QMenu(&b);
                             menu->addAction(QStringLiteral("Første"));
                             b.SetPopupMenu(menu);
                         }),
        Make<TMURButton>(QStringLiteral("plain palette"),
                         [](TMURButton& b) { b.setText(QStringLiteral("Standard")); }),
    };
    // Returned in the order built, which is the order the samples appear in on the page.
    return samples;
}

// Builds one sample per button kind, then a disabled bkOK, then three glyph layouts and two
// alignments: 10 + 1 + 3 + 2 = 16 samples.
std::vector<Sample> ButtonKinds()
{
    std::vector<Sample> samples;
    // Each entry pairs an enum value with the text used as the sample label.
    const std::pair<TMURButton::TMURButtonKind, const char*> kinds[] = {
        {TMURButton::bkOK, "bkOK"},         {TMURButton::bkCancel, "bkCancel"},
        {TMURButton::bkHelp, "bkHelp"},     {TMURButton::bkYes, "bkYes"},
        {TMURButton::bkNo, "bkNo"},         {TMURButton::bkClose, "bkClose"},
        {TMURButton::bkAbort, "bkAbort"},   {TMURButton::bkRetry, "bkRetry"},
        {TMURButton::bkIgnore, "bkIgnore"}, {TMURButton::bkAll, "bkAll"},
    };
    for (const auto& [kind, name] : kinds) {
        // Copied out of the structured binding because C++17 lambdas cannot capture structured
        // bindings. The same pattern recurs in every loop below.
        const auto k = kind;
        // QString::fromLatin1 suffices because the names are plain ASCII literals.
        samples.push_back(Make<TMURButton>(QString::fromLatin1(name), [k](TMURButton& b) {
            b.ApplyDialogLook();
            b.SetKind(k);
        }));
    }
    // The same kind as the first sample, disabled, to show the kind's disabled rendering.
    samples.push_back(Make<TMURButton>(QStringLiteral("bkOK disabled"), [](TMURButton& b) {
        b.ApplyDialogLook();
        b.SetKind(TMURButton::bkOK);
        b.setEnabled(false);
    }));
    // Every layout sample uses bkRetry and differs only in glyph placement.
    const std::pair<TMURButton::TMURButtonLayout, const char*> layouts[] = {
        {TMURButton::blGlyphRight, "blGlyphRight"},
        {TMURButton::blGlyphTop, "blGlyphTop"},
        {TMURButton::blGlyphBottom, "blGlyphBottom"},
    };
    for (const auto& [layout, name] : layouts) {
        const auto l = layout;
        samples.push_back(Make<TMURButton>(QString::fromLatin1(name), [l](TMURButton& b) {
            b.ApplyDialogLook();
            b.SetKind(TMURButton::bkRetry);
            b.SetLayout(l);
            // blGlyphRight keeps the usual 23-pixel height. Top and bottom layouts get 44 pixels,
            // e.g. blGlyphTop gives 100x44.
            b.resize(100, l == TMURButton::blGlyphRight ? 23 : 44);
        }));
    }
    // Plain Qt horizontal flags without a vertical part, passed straight to SetAlignment on a
    // bkHelp button.
    const std::pair<Qt::Alignment, const char*> alignments[] = {{Qt::AlignLeft, "left aligned"},
                                                                {Qt::AlignRight, "right aligned"}};
    for (const auto& [alignment, name] : alignments) {
        const auto a = alignment;
        samples.push_back(Make<TMURButton>(QString::fromLatin1(name), [a](TMURButton& b) {
            b.ApplyDialogLook();
            b.SetKind(TMURButton::bkHelp);
            b.SetAlignment(a);
        }));
    }
    return samples;
}

// Three samples per colour style (plain, hot, pressed), so five styles give 15 samples. None of
// them calls ApplyDialogLook, so each shows the colour style on the button's default look.
std::vector<Sample> ButtonColorStyles()
{
    std::vector<Sample> samples;
    const std::pair<TMURButton::TMURColorStyle, const char*> styles[] = {
        {TMURButton::csGold, "csGold"},           {TMURButton::csChrome, "csChrome"},
        {TMURButton::csBlue, "csBlue"},           {TMURButton::csRed, "csRed"},
        {TMURButton::csUltraFlat, "csUltraFlat"},
    };
    for (const auto& [style, name] : styles) {
        const auto s = style;
        // Converted once and used both as the caption and as the prefix of the three labels, e.g.
        // "csGold hot".
        const QString n = QString::fromLatin1(name);
        // One setup copied into all three Make calls; only the prepare step differs.
        auto setup = [s, n](TMURButton& b) {
            b.SetColorStyle(s);
            b.setText(n);
        };
        samples.push_back(Make<TMURButton>(n, setup));
        samples.push_back(
            Make<TMURButton>(n + QStringLiteral(" hot"), setup, [](QWidget& w) { MakeHot(w); }));
        // Uses the standard setDown(true) for a momentary press, as in the "pressed" state sample.
        samples.push_back(Make<TMURButton>(n + QStringLiteral(" pressed"), setup, [](QWidget& w) {
            static_cast<TMURButton&>(w).setDown(true);
        }));
    }
    return samples;
}

// Builds 6 shapes × 3 styles = 18 bevel samples, then one disabled label, three glyph-label
// alignments and three link states: 25 samples in all.
std::vector<Sample> Labels()
{
    std::vector<Sample> samples;
    const std::pair<TMURBevel::TMURBevelShape, const char*> shapes[] = {
        {TMURBevel::bsBox, "bsBox"},           {TMURBevel::bsFrame, "bsFrame"},
        {TMURBevel::bsTopLine, "bsTopLine"},   {TMURBevel::bsBottomLine, "bsBottomLine"},
        {TMURBevel::bsLeftLine, "bsLeftLine"}, {TMURBevel::bsRightLine, "bsRightLine"},
    };
    const std::pair<TMURBevel::TMURBevelStyle, const char*> styles[] = {
        {TMURBevel::bsLowered, "lowered"},
        {TMURBevel::bsRaised, "raised"},
        {TMURBevel::bsSingle, "single"}};
    // The style loop is the outer one, so the page runs through all six shapes lowered, then
    // raised, then single.
    for (const auto& [style, styleName] : styles) {
        for (const auto& [shape, shapeName] : shapes) {
            const auto sh = shape;
            const auto st = style;
            // The label joins shape and style with a space, e.g. "bsTopLine raised".
            samples.push_back(Make<rv::TMURCustomLabel>(
                QString::fromLatin1(shapeName) + QLatin1Char(' ') + QString::fromLatin1(styleName),
                [sh, st](rv::TMURCustomLabel& l) {
                    l.setText(QStringLiteral("Skiftplan"));
                    l.SetBevelShape(sh);
                    l.SetBevelStyle(st);
                    // A fixed 110x26 size so every bevel shape is drawn at the same dimensions.
                    l.resize(110, 26);
                }));
        }
    }
    samples.push_back(
        Make<rv::TMURCustomLabel>(QStringLiteral("disabled"), [](rv::TMURCustomLabel& l) {
            l.setText(QStringLiteral("Ikke tilgjengelig"));
            // Only the shape is set, so the bevel style stays at the control's default.
            l.SetBevelShape(TMURBevel::bsFrame);
            l.setEnabled(false);
            // Wider than the bevel samples to make room for the longer caption.
            l.resize(130, 26);
        }));
    // Vertical centring is or-ed into each flag, so only the horizontal placement varies between
    // the three samples.
    const std::pair<Qt::Alignment, const char*> alignments[] = {
        {Qt::AlignLeft | Qt::AlignVCenter, "glyph label, left"},
        {Qt::AlignHCenter | Qt::AlignVCenter, "glyph label, centre"},
        {Qt::AlignRight | Qt::AlignVCenter, "glyph label, right"},
    };
    for (const auto& [alignment, name] : alignments) {
        const auto a = alignment;
        samples.push_back(
            Make<rv::TMURGlyphLabel>(QString::fromLatin1(name), [a](rv::TMURGlyphLabel& l) {
                l.setText(QStringLiteral("Versjon 4.0.1"));
                // If the resource is missing, Picture returns a null image and the label shows
                // text only.
                l.SetGlyph(Picture("PNGGLYPH_INFO16"));
                l.setAlignment(a);
                l.resize(180, 24);
            }));
    }
    // One setup shared by three link samples, with text and URL identical. Only the prepare step
    // differs: none, MakeHot or MakeFocused.
    auto link = [](rv::TMURUrlLabel& l) {
        l.setText(QStringLiteral("www.tindvik.no"));
        l.SetUrl(QStringLiteral("www.tindvik.no"));
        l.resize(120, 20);
    };
    samples.push_back(Make<rv::TMURUrlLabel>(QStringLiteral("link"), link));
    samples.push_back(
        Make<rv::TMURUrlLabel>(QStringLiteral("link, hot"), link, [](QWidget& w) { MakeHot(w); }));
    samples.push_back(Make<rv::TMURUrlLabel>(QStringLiteral("link, focused"), link,
                                             [](QWidget& w) { MakeFocused(w); }));
    return samples;
}

// Ten TMURStyleLabel samples: four text styles, a shadow effect, three extrude positions, a
// striated extrude and a disabled shadow label.
std::vector<Sample> StyleLabels()
{
    // Common look: caption, 26-pixel bold serif font, 170x50 and centred. If the named family is
    // not installed, Qt's font matching picks a substitute.
    auto base = [](TMURStyleLabel& l) {
        l.setText(QStringLiteral("Rondavik"));
        QFont font(QStringLiteral("DejaVu Serif"));
        font.setPixelSize(26);
        font.setBold(true);
        l.setFont(font);
        l.resize(170, 50);
        l.setAlignment(Qt::AlignCenter);
    };
    std::vector<Sample> samples;
    const std::pair<TMURStyleLabel::TMURStyleLabelTextStyle, const char*> styles[] = {
        {TMURStyleLabel::ltsNormal, "ltsNormal"},
        {TMURStyleLabel::ltsEmbossed, "ltsEmbossed"},
        {TMURStyleLabel::ltsRecessed, "ltsRecessed"},
        {TMURStyleLabel::ltsOutlined, "ltsOutlined"},
    };
    for (const auto& [style, name] : styles) {
        const auto s = style;
        samples.push_back(
            Make<TMURStyleLabel>(QString::fromLatin1(name), [base, s](TMURStyleLabel& l) {
                // The base runs first so that style and effect setters act on an already sized,
                // fonted label.
                base(l);
                l.SetStyle(s);
                // Only the outlined style changes colours: a black outline around white text, with
                // the text colour set through the WindowText palette role.
                if (s == TMURStyleLabel::ltsOutlined) {
                    l.SetOutlineColor(Qt::black);
                    QPalette p = l.palette();
                    p.setColor(QPalette::WindowText, Qt::white);
                    l.setPalette(p);
                }
            }));
    }
    // Shadow is an effect, set with SetEffect, separate from the text styles above.
    samples.push_back(Make<TMURStyleLabel>(QStringLiteral("lesShadow"), [base](TMURStyleLabel& l) {
        base(l);
        l.SetEffect(TMURStyleLabel::lesShadow);
    }));
    const std::pair<TMURStyleLabel::TMURStyleLabelExtrudePosition, const char*> positions[] = {
        {TMURStyleLabel::lepRightBottom, "lesExtrude right-bottom"},
        {TMURStyleLabel::lepLeftTop, "lesExtrude left-top"},
        {TMURStyleLabel::lepRight, "lesExtrude right"},
    };
    for (const auto& [position, name] : positions) {
        const auto p = position;
        samples.push_back(
            Make<TMURStyleLabel>(QString::fromLatin1(name), [base, p](TMURStyleLabel& l) {
                base(l);
                // Each extrude sample uses the same depth of 6 and the same far and near colours,
                // so only the extrude position changes.
                l.SetEffect(TMURStyleLabel::lesExtrude);
                l.SetExtrudePosition(p);
                l.SetDepth(6);
                l.SetFarColor(QColor(0x20, 0x30, 0x60));
                l.SetNearColor(QColor(0x90, 0xA8, 0xE0));
            }));
    }
    // Striated extrude at depth 8 with warm colours. The extrude position is left at the control's
    // default.
    samples.push_back(
        Make<TMURStyleLabel>(QStringLiteral("extrude, striated"), [base](TMURStyleLabel& l) {
            base(l);
            l.SetEffect(TMURStyleLabel::lesExtrude);
            l.SetDepth(8);
            l.SetStriated(true);
            l.SetFarColor(QColor(0x60, 0x30, 0x00));
            l.SetNearColor(QColor(0xF0, 0xB0, 0x40));
        }));
    // The shadow effect with the label disabled, to show the effect's disabled rendering.
    samples.push_back(Make<TMURStyleLabel>(QStringLiteral("disabled"), [base](TMURStyleLabel& l) {
        base(l);
        l.SetEffect(TMURStyleLabel::lesShadow);
        l.setEnabled(false);
    }));
    return samples;
}

// Samples for four gradient directions, a glyph-and-shadow caption, two ellipsis modes, five
// rotated captions and two bevel variants: 15 in all.
std::vector<Sample> Gradients()
{
    // Common 220x40 gradient with a bold caption. The font is taken from the widget and made bold,
    // not replaced.
    auto base = [](TmurGradient& g) {
        g.resize(220, 40);
        g.SetCaption(QStringLiteral("Skriv ut vaktplan"));
        QFont font = g.font();
        font.setBold(true);
        g.setFont(font);
    };
    std::vector<Sample> samples;
    const std::pair<TmurGradient::TmurDirection, const char*> directions[] = {
        {TmurGradient::gdRight, "gdRight"},
        {TmurGradient::gdLeft, "gdLeft"},
        {TmurGradient::gdBottom, "gdBottom"},
        {TmurGradient::gdTop, "gdTop"},
    };
    for (const auto& [direction, name] : directions) {
        const auto d = direction;
        // Only the direction differs; colours stay at the control's defaults.
        samples.push_back(Make<TmurGradient>(QString::fromLatin1(name), [base, d](TmurGradient& g) {
            base(g);
            g.SetDirection(d);
        }));
    }
    samples.push_back(
        Make<TmurGradient>(QStringLiteral("glyph right, shadow, centred"), [base](TmurGradient& g) {
            base(g);
            g.SetColorFrom(QColor(0x1F, 0x3F, 0x7F));
            g.SetColorTo(QColor(0x62, 0x8B, 0xD0));
            // Glyph() returns the settings as a value that is changed and written back with
            // SetGlyph. Fields not touched here keep their current values. CaptionOptions below
            // follows the same read-modify-write order.
            auto glyph = g.Glyph();
            glyph.Glyph = Picture("PNGGLYPH_TODAY24");
            glyph.PosHorizontal = TmurGradient::phRight;
            g.SetGlyph(glyph);
            auto caption = g.CaptionOptions();
            caption.Alignment = TmurGradient::taCenter;
            caption.ShadowShow = true;
            caption.ShadowColor = Qt::black;
            caption.ShadowPosition = TmurGradient::spRightBottom;
            g.SetCaptionOptions(caption);
        }));
    samples.push_back(Make<TmurGradient>(QStringLiteral("teEnd"), [base](TmurGradient& g) {
        base(g);
        // Resized after base, so this 140-pixel width replaces base's 220.
        g.resize(140, 40);
        auto caption = g.CaptionOptions();
        caption.TextEllipsis = TmurGradient::teEnd;
        g.SetCaptionOptions(caption);
    }));
    samples.push_back(Make<TmurGradient>(QStringLiteral("tePath"), [base](TmurGradient& g) {
        base(g);
        g.resize(160, 40);
        // A path-like caption in a 160-pixel box, paired with the path ellipsis mode set below.
        g.SetCaption(QStringLiteral("/home/kari/Bilder/bakgrunn.jpg"));
        auto caption = g.CaptionOptions();
        caption.TextEllipsis = TmurGradient::tePath;
        g.SetCaptionOptions(caption);
    }));
    // Five rotation angles. The label reads e.g. "rotated 45°" from the arg substitution.
    for (int degree : {0, 45, 90, 180, 270}) {
        samples.push_back(Make<TmurGradient>(QStringLiteral("rotated %1°").arg(degree),
                                             [degree](TmurGradient& g) {
                                                 // Does not use base: a 110x110 square with a
                                                 // default, non-bold font and a centred caption.
                                                 g.resize(110, 110);
                                                 g.SetDirection(TmurGradient::gdBottom);
                                                 g.SetCaption(QStringLiteral("Rondavik"));
                                                 auto caption = g.CaptionOptions();
                                                 caption.Alignment = TmurGradient::taCenter;
                                                 caption.Rotated = true;
                                                 // Rotated must be true for the Degree value to be
                                                 // the one the sample labels.
                                                 caption.Degree = degree;
                                                 g.SetCaptionOptions(caption);
                                             }));
    }
    samples.push_back(Make<TmurGradient>(QStringLiteral("raised bevel"), [base](TmurGradient& g) {
        base(g);
        // Changes only the bevel style; shape and everything else come from base and the defaults.
        g.SetBevelStyle(rv::TMURBevel::bsRaised);
    }));
    samples.push_back(Make<TmurGradient>(QStringLiteral("no bevel"), [base](TmurGradient& g) {
        base(g);
        // bsSpacer is the shape used for the "no bevel" sample.
        g.SetBevelShape(rv::TMURBevel::bsSpacer);
    }));
    return samples;
}

// Loads twenty frames once when the page's samples are built, then makes five fixed-frame samples,
// a centred one and one advanced by six ticks.
std::vector<Sample> Animators()
{
    QList<QImage> frames;
    // Frame names are zero-padded to two digits, e.g. i = 7 gives "PNGLOGO07". The Latin-1 buffer
    // only lives for the Picture call, which is all it needs.
    for (int i = 0; i < 20; ++i)
        frames.push_back(Picture(
            QStringLiteral("PNGLOGO%1").arg(i, 2, 10, QLatin1Char('0')).toLatin1().constData()));
    std::vector<Sample> samples;
    // Each position lies within the twenty loaded frames, 0 to 19.
    for (int position : {0, 3, 7, 12, 17}) {
        samples.push_back(Make<rv::TMURBmpAnimator>(QStringLiteral("frame %1").arg(position),
                                                    [frames, position](rv::TMURBmpAnimator& a) {
                                                        a.SetImages(frames);
                                                        a.SetPosition(position);
                                                        a.resize(64, 64);
                                                    }));
    }
    samples.push_back(Make<rv::TMURBmpAnimator>(QStringLiteral("centred, 80x80"),
                                                [frames](rv::TMURBmpAnimator& a) {
                                                    a.SetImages(frames);
                                                    // No position is set here, so the frame shown is the
                                                    // control's starting one, centred in an 80x80 area.
                                                    a.SetCentered(true);
                                                    a.resize(80, 80);
                                                }));
    samples.push_back(Make<rv::TMURBmpAnimator>(QStringLiteral("running, 6 ticks"),
                                                [frames](rv::TMURBmpAnimator& a) {
                                                    a.SetImages(frames);
                                                    a.resize(64, 64);
                                                    // Activated first, then stepped six times by hand,
                                                    // so the frame shown does not depend on a timer.
                                                    a.SetActive(true);
                                                    for (int i = 0; i < 6; ++i)
                                                        a.Step();
                                                }));
    return samples;
}

// Seven TMUREdit samples at the 140x23 size set by base: text, numeric value, two ghost-text
// variants, focus, a custom enabled colour and disabled.
std::vector<Sample> Edits()
{
    auto base = [](rv::TMUREdit& e) { e.resize(140, 23); };
    return {
        Make<rv::TMUREdit>(QStringLiteral("text"),
                           [base](rv::TMUREdit& e) {
                               base(e);
                               e.setText(QStringLiteral("Vaktplan lag C"));
                           }),
        Make<rv::TMUREdit>(QStringLiteral("number, right aligned"),
                           [base](rv::TMUREdit& e) {
                               base(e);
                               // The allowed-input mode is set before SetValue, so the value goes
                               // into a number-only edit.
                               e.SetAllowed(rv::TMUREdit::acNumber);
                               e.SetAlignment(Qt::AlignRight);
                               e.SetValue(2026);
                           }),
        Make<rv::TMUREdit>(QStringLiteral("ghost text"),
                           [base](rv::TMUREdit& e) {
                               base(e);
                               e.SetGhostText(QStringLiteral("Skriv et årstall"));
                           }),
        Make<rv::TMUREdit>(QStringLiteral("ghost text, centred"),
                           [base](rv::TMUREdit& e) {
                               base(e);
                               e.SetGhostText(QStringLiteral("Årstall"));
                               // The same ghost-text setup as the previous sample plus centring,
                               // so the two samples differ in placement only.
                               e.SetGhostTextCenter(true);
                           }),
        Make<rv::TMUREdit>(
            QStringLiteral("focused (no ghost)"),
            [base](rv::TMUREdit& e) {
                base(e);
                // Ghost text with no typed text, plus focus given through prepare. That focus step
                // is the only difference from the "ghost text" sample.
                e.SetGhostText(QStringLiteral("Årstall"));
            },
            [](QWidget& w) { MakeFocused(w); }),
        Make<rv::TMUREdit>(QStringLiteral("ColorEnabled"),
                           [base](rv::TMUREdit& e) {
                               base(e);
                               // A custom background colour for the enabled state, shown with a
                               // short text.
                               e.SetColorEnabled(QColor(0xFF, 0xF4, 0xE4));
                               e.setText(QStringLiteral("12"));
                           }),
        Make<rv::TMUREdit>(QStringLiteral("disabled"),
                           [base](rv::TMUREdit& e) {
                               base(e);
                               e.setText(QStringLiteral("2008"));
                               // Text is set before disabling, so the disabled sample shows
                               // content rather than an empty field.
                               e.setEnabled(false);
                           }),
    };
}

// Five TmurScrollText samples. Each is stepped a fixed number of times after setup, so the scroll
// offset is the same on every run.
std::vector<Sample> ScrollTexts()
{
    // The empty QString is an item of its own between the title and the body lines.
    const QStringList lines{
        QStringLiteral("Rondavik 4.0"),           QString(),
        QStringLiteral("Vaktplan for fem skift"), QStringLiteral("Utvikling: Tindvik"),
        QStringLiteral("Takk til alle"),          QStringLiteral("som har testet!")};
    // Returns a setup that sizes the control to 200x110, loads the lines centred, sets the
    // direction and then calls Step the given number of times. Direction, steps and the line list
    // are all captured by value.
    auto make = [lines](TmurScrollText::TmurScrollDirection direction, int steps) {
        return [lines, direction, steps](TmurScrollText& t) {
            t.resize(200, 110);
            t.SetItems(lines);
            t.SetTextAlignment(Qt::AlignHCenter);
            t.SetScrollDirection(direction);
            // Stepping comes last, so it runs with the items, alignment and direction already in
            // place.
            for (int i = 0; i < steps; ++i)
                t.Step();
        };
    };
    return {
        Make<TmurScrollText>(QStringLiteral("sdToUp, mid-scroll"),
                             make(TmurScrollText::sdToUp, 150)),
        Make<TmurScrollText>(QStringLiteral("sdToUp, coming in"), make(TmurScrollText::sdToUp, 40)),
        Make<TmurScrollText>(QStringLiteral("sdToDown"), make(TmurScrollText::sdToDown, 100)),
        Make<TmurScrollText>(QStringLiteral("sdToLeft"), make(TmurScrollText::sdToLeft, 150)),
        Make<TmurScrollText>(QStringLiteral("tiled background"),
                             [make](TmurScrollText& t) {
                                 // Runs the same setup as "sdToUp, mid-scroll" with 150 steps,
                                 // then adds a background.
                                 make(TmurScrollText::sdToUp, 150)(t);
                                 // A 16x16 light tile with a darker diagonal from (0,0) to
                                 // (15,15), one pixel per row. SetBackground is then called after
                                 // the scrolling steps.
                                 QImage tile(16, 16, QImage::Format_RGB32);
                                 tile.fill(QColor(0xEE, 0xF2, 0xFB));
                                 for (int i = 0; i < 16; ++i)
                                     tile.setPixelColor(i, i, QColor(0xD6, 0xDF, 0xF7));
                                 t.SetBackground(tile);
                             }),
    };
}

}  // namespace

// Registers nine pages under the "controls" group, each with an id, a title and the function that
// builds its samples.
void AddControlPages(Registry& registry)
{
    // One group string shared by every page below, so all of them land in the same group.
    const QString group = QStringLiteral("controls");
    registry.Add({group, QStringLiteral("button_states"), QStringLiteral("TMURButton: states"),
                  ButtonStates});
    registry.Add({group, QStringLiteral("button_kinds"),
                  QStringLiteral("TMURButton: kinds, layouts, alignment"), ButtonKinds});
    registry.Add({group, QStringLiteral("button_color_styles"),
                  QStringLiteral("TMURButton: colour styles"), ButtonColorStyles});
    registry.Add({group, QStringLiteral("labels"),
                  QStringLiteral("TMURCustomLabel, TMURGlyphLabel, TMURUrlLabel"), Labels});
    registry.Add(
        {group, QStringLiteral("style_label"), QStringLiteral("TMURStyleLabel"), StyleLabels});
    // The Add calls run in a fixed order, and the producers are only passed here, not called.
    registry.Add({group, QStringLiteral("gradient"), QStringLiteral("TmurGradient"), Gradients});
    registry.Add({group, QStringLiteral("edit"), QStringLiteral("TMUREdit"), Edits});
    registry.Add(
        {group, QStringLiteral("scroll_text"), QStringLiteral("TmurScrollText"), ScrollTexts});
    // Animators is the last page registered, and its twenty frames are only loaded when its
    // samples are built.
    registry.Add({group, QStringLiteral("animator"), QStringLiteral("TMURBmpAnimator"), Animators});
}

}  // namespace gallery
