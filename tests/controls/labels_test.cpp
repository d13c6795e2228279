/*
 * Tests the label family. It covers the URL label's address rules, hint, launching through the
 * desktop opener and its message when nothing opens, the custom label's bevel shapes, caption
 * signal and auto size, the glyph label's picture placement, and the style label's effect margins,
 * extrusion colours and shadow. XdgOpener builds a throwaway XDG setup in a temporary directory
 * and points the environment at it, so launches run a script that records each address.
 * MessageAnswer closes the next modal message box from a zero-delay timer and keeps its text.
 * EdgesIn and CountNear read grabbed images to find which frame edges, and how many pixels, carry
 * a colour.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <filesystem>

#include "controls/mur_glyph_label.h"
#include "controls/mur_label.h"
#include "controls/mur_style_label.h"
#include "controls/mur_url_label.h"
#include "support/temp_dir.h"

namespace {

using rv::TMURBevel;
using rv::TMURCustomLabel;
using rv::TMURGlyphLabel;
using rv::TMURStyleLabel;
using rv::TMURUrlLabel;

// The desktop's opener xdg-open as it runs on a machine without a desktop environment: the
// program it finds for web and mail addresses (through the user's mimeapps.list) writes what
// it was given to a file; any other scheme finds no program, nor a browser.
class XdgOpener {
public:
    // home_ is declared before the ScopedEnv members, so the directory exists when their
    // initialisers call home_.File, and they are destroyed before it.
    XdgOpener()
    {
        // xdg-open is a shell script: on a busy machine it may take seconds to answer.
        TMURUrlLabel::SetOpenerWait(std::chrono::seconds(60));
        namespace fs = std::filesystem;
        fs::create_directories(home_.Path() / "config");
        fs::create_directories(home_.Path() / "data/applications");
        const std::string opener = home_.File("opener.sh");
        rvtest::WriteFile(opener,
                          "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + home_.File("opened") + "'\n");
        // owner_all makes the script executable, as the desktop entry's Exec line needs.
        fs::permissions(opener, fs::perms::owner_all);
        // Only http and mailto are mapped, so ftp and news addresses find no handler.
        rvtest::WriteFile(home_.Path() / "config/mimeapps.list",
                          "[Default Applications]\nx-scheme-handler/http=rvtest-opener.desktop\n"
                          "x-scheme-handler/mailto=rvtest-opener.desktop\n");
        rvtest::WriteFile(
            home_.Path() / "data/applications/rvtest-opener.desktop",
            "[Desktop Entry]\nType=Application\nName=Opener\nExec=" + opener + " %u\n");
    }
    // The destructor sets the wait to 3 seconds again for the tests that follow.
    ~XdgOpener() { TMURUrlLabel::SetOpenerWait(std::chrono::seconds(3)); }
    // The addresses the program was given, one a line.
    std::string Opened() const { return rvtest::ReadFile(home_.Path() / "opened"); }

private:
    rvtest::TempDir home_;
    rvtest::ScopedEnv config_{"XDG_CONFIG_HOME", home_.File("config")};
    rvtest::ScopedEnv data_{"XDG_DATA_HOME", home_.File("data")};
    // With no desktop named and BROWSER naming no program, neither a desktop opener nor a browser
    // can take an unmapped scheme.
    rvtest::ScopedEnv desktop_{"XDG_CURRENT_DESKTOP", std::nullopt};
    rvtest::ScopedEnv session_{"DESKTOP_SESSION", std::nullopt};
    rvtest::ScopedEnv display_{"DISPLAY", ":0"};
    rvtest::ScopedEnv browser_{"BROWSER", "rvtest-no-browser"};
};

// Answers the next message box and keeps its text and caption.
struct MessageAnswer {
    MessageAnswer()
    {
        // A zero-delay timer fires only once an event loop runs, here the message box's modal
        // loop, so the object must be built before the call that opens the box.
        QTimer::singleShot(0, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                text = box->text();
                title = box->windowTitle();
                box->done(0);
            }
        });
    }
    QString text;
    // The "unset" default tells a box that never came apart from one whose title is empty.
    QString title = QStringLiteral("unset");
};

TEST(UrlLabel, FullAddressRules)
{
    struct Case {
        const char* url;
        TMURUrlLabel::TMURUrlType type;
        const char* subject;
        const char* full;
    };
    const Case cases[] = {
        {"post@tindvik.no", TMURUrlLabel::utMail, "Hei fra meg",
         "mailto:post@tindvik.no?Subject=Hei fra meg"},
        {"MAILTO:post@tindvik.no", TMURUrlLabel::utMail, "", "MAILTO:post@tindvik.no"},
        {"MailTo:post@tindvik.no", TMURUrlLabel::utMail, "x&y",
         "MailTo:post@tindvik.no?Subject=x&y"},
        {"www.tindvik.no", TMURUrlLabel::utHttp, "ignored", "http://www.tindvik.no"},
        {"http://www.tindvik.no", TMURUrlLabel::utHttp, "", "http://www.tindvik.no"},
        {"se HTTP://www.tindvik.no", TMURUrlLabel::utHttp, "", "se HTTP://www.tindvik.no"},
        {"https://www.tindvik.no", TMURUrlLabel::utHttp, "", "http://https://www.tindvik.no"},
        {"news.tindvik.no", TMURUrlLabel::utNews, "", "news://news.tindvik.no"},
        {"ftp.tindvik.no", TMURUrlLabel::utFtp, "", "ftp://ftp.tindvik.no"},
        {"FTP://ftp.tindvik.no", TMURUrlLabel::utFtp, "", "FTP://ftp.tindvik.no"},
        {"tel:12345678", TMURUrlLabel::utCustom, "x", "tel:12345678"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            TMURUrlLabel::FullUrl(QString::fromUtf8(c.url), c.type, QString::fromUtf8(c.subject)),
            QString::fromUtf8(c.full))
            << c.url;
    }
}

TEST(UrlLabel, HintFollowsTheAddress)
{
    TMURUrlLabel label;
    label.SetUrl(QStringLiteral("post@tindvik.no"));
    // The default type is http, so a mail address shows in its http form until the type changes.
    // Setting the type or subject rebuilds the hint.
    EXPECT_EQ(label.toolTip(), QStringLiteral("http://post@tindvik.no"));
    label.SetUrlType(TMURUrlLabel::utMail);
    label.SetMailSubject(QStringLiteral("Vakt"));
    EXPECT_EQ(label.toolTip(), QStringLiteral("mailto:post@tindvik.no?Subject=Vakt"));
    label.SetUrlAsHint(false);
    EXPECT_TRUE(label.toolTip().isEmpty());
}

TEST(UrlLabel, ClickLaunchesAndReports)
{
    const XdgOpener opener;
    TMURUrlLabel label;
    label.setText(QStringLiteral("Hjemmeside"));
    label.SetUrl(QStringLiteral("http://www.tindvik.no/vakt"));
    label.resize(100, 20);
    label.show();
    QSignalSpy clicks(&label, &TMURUrlLabel::OnClick);
    QSignalSpy launches(&label, &TMURUrlLabel::OnUrlLaunch);
    QTest::mouseClick(&label, Qt::LeftButton);
    // The file is read straight after the click, so the launch must have waited for the script to
    // write it.
    EXPECT_EQ(opener.Opened(), "http://www.tindvik.no/vakt\n");
    EXPECT_EQ(clicks.count(), 1);
    ASSERT_EQ(launches.count(), 1);
    EXPECT_EQ(launches.front().at(0).toString(), QStringLiteral("http://www.tindvik.no/vakt"));
    EXPECT_EQ(launches.front().at(1).toString(), QStringLiteral("Hjemmeside"));

    // Keyboard: Enter while focused.
    label.setFocus();
    QTest::keyClick(&label, Qt::Key_Return);
    EXPECT_EQ(opener.Opened(), "http://www.tindvik.no/vakt\nhttp://www.tindvik.no/vakt\n");

    // No address: the click is only a click.
    label.SetUrl(QString());
    QTest::mouseClick(&label, Qt::LeftButton);
    // Return counted as the second click, so there are three in all, while the opened file still
    // holds two lines.
    EXPECT_EQ(clicks.count(), 3);
    const std::string opened = opener.Opened();
    EXPECT_EQ(std::count(opened.begin(), opened.end(), '\n'), 2);
}

// An address no program opens: the message says in Norwegian what to do, and the address is on
// the clipboard for it.
TEST(UrlLabel, AnAddressNothingOpensIsExplainedAndCopied)
{
    const XdgOpener opener;
    struct Case {
        TMURUrlLabel::TMURUrlType type;
        const char* url;
        const char* subject;
        const char* copied;
        const char* says;
    };
    for (const Case& c :
         {Case{TMURUrlLabel::utFtp, "ftp.tindvik.no", "", "ftp://ftp.tindvik.no",
               "Lim den inn i adressefeltet i nettleseren din."},
          Case{TMURUrlLabel::utNews, "news.tindvik.no", "", "news://news.tindvik.no",
               "Lim den inn i adressefeltet i nettleseren din."}}) {
        SCOPED_TRACE(c.url);
        TMURUrlLabel label;
        label.setText(QStringLiteral("Filer"));
        label.SetUrlType(c.type);
        label.SetUrl(QString::fromUtf8(c.url));
        QSignalSpy launches(&label, &TMURUrlLabel::OnUrlLaunch);
        // Built before Click so its timer is already queued when the message box runs its loop.
        const MessageAnswer answer;
        label.Click();
        EXPECT_TRUE(answer.text.contains(QString::fromUtf8(c.says))) << answer.text.toStdString();
        EXPECT_TRUE(answer.text.contains(QString::fromUtf8(c.copied)));
        EXPECT_TRUE(answer.title.isEmpty());
        // The full address with its scheme prefix is what lands on the clipboard.
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8(c.copied));
        EXPECT_EQ(launches.count(), 0);
    }
    // The opener script never ran for either address.
    EXPECT_EQ(opener.Opened(), "");

    // A mail address: its text names the address alone and the mail program.
    const QString mail = TMURUrlLabel::CannotOpenText(
        QStringLiteral("mailto:post@tindvik.no?Subject=Vakt"), TMURUrlLabel::utMail);
    // For mail the text drops the mailto: scheme and the subject and names only the bare address.
    EXPECT_TRUE(mail.contains(QStringLiteral("E-postadressen post@tindvik.no kunne ikke åpnes")))
        << mail.toStdString();
    EXPECT_TRUE(mail.contains(QStringLiteral("e-postprogrammet ditt")));
}

TEST(UrlLabel, HotFontWhileThePointerIsOver)
{
    TMURUrlLabel label;
    label.setText(QStringLiteral("Lenke"));
    EXPECT_TRUE(label.HotFont().underline());
    EXPECT_FALSE(label.font().underline());
    // Enter and leave events are sent straight to the label, so no shown window or real pointer is
    // needed.
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(&label, &enter);
    EXPECT_TRUE(label.Hot());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&label, &leave);
    EXPECT_FALSE(label.Hot());
    // Leaving puts back the plain font without underline.
    EXPECT_FALSE(label.font().underline());
}

// Which edges of a label hold frame pixels of the given colour.
struct Edges {
    bool top, left, bottom, right;
    // Defaulted equality compares all four flags, so EXPECT_EQ works on whole Edges.
    bool operator==(const Edges&) const = default;
};

Edges EdgesIn(const QImage& image, const QColor& color)
{
    const int w = image.width();
    const int h = image.height();
    const QRgb rgb = color.rgb();
    // Each edge is sampled at its middle pixel, away from the corners where two edges meet.
    return {image.pixel(w / 2, 0) == rgb, image.pixel(0, h / 2) == rgb,
            image.pixel(w / 2, h - 1) == rgb, image.pixel(w - 1, h / 2) == rgb};
}

TEST(CustomLabel, BevelShapes)
{
    struct Case {
        TMURBevel::TMURBevelShape shape;
        Edges edges;
    };
    const Case cases[] = {
        {TMURBevel::bsBox, {true, true, true, true}},
        {TMURBevel::bsFrame, {true, true, true, true}},
        {TMURBevel::bsTopLine, {true, false, false, false}},
        {TMURBevel::bsBottomLine, {false, false, true, false}},
        {TMURBevel::bsLeftLine, {false, true, false, false}},
        {TMURBevel::bsRightLine, {false, false, false, true}},
        {TMURBevel::bsSpacer, {false, false, false, false}},
    };
    for (const Case& c : cases) {
        TMURCustomLabel label;
        label.resize(60, 20);
        // The single style draws in one colour, so red pixels mark exactly the edges the shape
        // draws.
        label.SetBevelStyle(TMURBevel::bsSingle);
        label.SetSingleBevelColor(Qt::red);
        label.SetBevelShape(c.shape);
        EXPECT_EQ(EdgesIn(label.grab().toImage(), Qt::red), c.edges) << c.shape;
    }
}

TEST(CustomLabel, LoweredAndRaisedSwapTheColours)
{
    TMURCustomLabel label;
    label.resize(60, 20);
    label.SetBevelShape(TMURBevel::bsBox);
    // Polishing first makes the palette the style's, so the colours read below are the ones
    // painted.
    label.ensurePolished();  // the style's palette
    const QColor dark = label.palette().color(QPalette::Dark);
    const QColor light = label.palette().color(QPalette::Light);
    label.SetBevelStyle(TMURBevel::bsLowered);
    QImage image = label.grab().toImage();
    // Lowered draws dark on top and left and light on bottom and right. Raised swaps them.
    EXPECT_EQ(EdgesIn(image, dark), (Edges{true, true, false, false}));
    EXPECT_EQ(EdgesIn(image, light), (Edges{false, false, true, true}));
    label.SetBevelStyle(TMURBevel::bsRaised);
    image = label.grab().toImage();
    EXPECT_EQ(EdgesIn(image, light), (Edges{true, true, false, false}));
    EXPECT_EQ(EdgesIn(image, dark), (Edges{false, false, true, true}));
}

TEST(CustomLabel, CaptionChangeSignalAndAutoSizeWithOffsets)
{
    TMURCustomLabel label;
    QSignalSpy changes(&label, &TMURCustomLabel::OnCaptionChange);
    label.SetAutoSize(true);
    label.SetCaption(QStringLiteral("Vaktplan"));
    // Setting the same caption a second time emits no second OnCaptionChange.
    label.SetCaption(QStringLiteral("Vaktplan"));
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(label.size(), label.sizeHint());
    EXPECT_GT(label.width(), 0);
    label.SetBevelShape(TMURBevel::bsBox);
    label.SetTextOffset(QPoint(3, 4));
    const QSize framed = label.size();
    label.SetBevelShape(TMURBevel::bsSpacer);
    // The box frame with offset (3, 4) makes the label 6 x 8 larger than the spacer shape does.
    EXPECT_EQ(framed, label.size() + QSize(6, 8));
}

TEST(GlyphLabel, PicturePlacement)
{
    QImage glyph(16, 16, QImage::Format_ARGB32);
    glyph.fill(Qt::red);
    struct Case {
        Qt::Alignment alignment;
        int x;  // with text width t: 1, width - t - 16 - 6, width / 2 - t / 2 - 16 - 3
        int y;
    };
    TMURGlyphLabel label;
    label.setText(QStringLiteral("Versjon"));
    label.resize(200, 30);
    label.SetGlyph(glyph);
    // Measured with TextShowMnemonic so that t matches the label's own text layout.
    const int t = label.fontMetrics().size(Qt::TextShowMnemonic, label.text()).width();
    // Traced for a 200 x 30 label and a 16 x 16 glyph. Left-aligned, the glyph is 1 pixel in and
    // (30 - 16) / 2 = 7 down; top alignment gives 1 and bottom gives 30 - 16 - 1 = 13. Centred,
    // the text starts at 100 - t / 2, and the glyph sits a 3-pixel gap plus its own width to the
    // left of it.
    const Case cases[] = {
        {Qt::AlignLeft | Qt::AlignVCenter, 1, 7},
        {Qt::AlignRight | Qt::AlignTop, 200 - t - 16 - 6, 1},
        {Qt::AlignHCenter | Qt::AlignBottom, 100 - t / 2 - 16 - 3, 13},
    };
    for (const Case& c : cases) {
        label.setAlignment(c.alignment);
        EXPECT_EQ(label.GlyphRect(), QRect(c.x, c.y, 16, 16)) << int(c.alignment);
    }
    label.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The text area begins after the glyph and the same 3-pixel gap.
    EXPECT_EQ(label.GlyphTextArea().left(), 16 + 3);
}

TEST(StyleLabel, EffectMargins)
{
    struct Case {
        TMURStyleLabel::TMURStyleLabelEffectStyle effect;
        TMURStyleLabel::TMURStyleLabelTextStyle style;
        TMURStyleLabel::TMURStyleLabelExtrudePosition position;
        QMargins margins;
    };
    // Margins are given as left, top, right, bottom. A shadow adds 2 right and below, extrusion
    // adds 10 on its sides, and embossing or outlining adds 1 all round. With extrusion to the
    // right and embossing, the right side gets 10, not 11, so the larger value per side wins.
    const Case cases[] = {
        {TMURStyleLabel::lesNone, TMURStyleLabel::ltsNormal, TMURStyleLabel::lepLeft, {}},
        {TMURStyleLabel::lesShadow,
         TMURStyleLabel::ltsNormal,
         TMURStyleLabel::lepLeft,
         {0, 0, 2, 2}},
        {TMURStyleLabel::lesExtrude,
         TMURStyleLabel::ltsNormal,
         TMURStyleLabel::lepLeftTop,
         {10, 10, 0, 0}},
        {TMURStyleLabel::lesExtrude,
         TMURStyleLabel::ltsEmbossed,
         TMURStyleLabel::lepRight,
         {1, 1, 10, 1}},
        {TMURStyleLabel::lesNone,
         TMURStyleLabel::ltsOutlined,
         TMURStyleLabel::lepLeft,
         {1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        TMURStyleLabel label;
        label.SetEffect(c.effect);
        label.SetStyle(c.style);
        label.SetExtrudePosition(c.position);
        EXPECT_EQ(label.EffectMargins(), c.margins) << c.effect << " " << c.style;
    }
}

TEST(StyleLabel, ExtrusionRunsFromFarToNearColour)
{
    TMURStyleLabel label;
    label.SetDepth(5);
    label.SetFarColor(QColor(0, 0, 200));
    label.SetNearColor(QColor(200, 0, 0));
    EXPECT_EQ(label.LayerColor(5), QColor(0, 0, 200));
    EXPECT_EQ(label.LayerColor(1), QColor(200, 0, 0));
    // Layers run evenly from the near colour at layer 1 to the far colour at the depth. Layer 3 is
    // halfway at (100, 0, 100), and layer 2 is a quarter of the way at (150, 0, 50).
    EXPECT_EQ(label.LayerColor(3), QColor(100, 0, 100));
    label.SetStriated(true);
    // With striation, layer 3 keeps its colour while layer 2 is darkened.
    EXPECT_EQ(label.LayerColor(3), QColor(100, 0, 100));
    EXPECT_EQ(label.LayerColor(2), QColor(100, 0, 33));  // 150, 0, 50 darkened by a third
}

// Counts the pixels near a colour.
int CountNear(const QImage& image, const QColor& color)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Each channel must be within 40 and the pixel nearly opaque, which lets antialiased
            // shadow edges count.
            if (std::abs(c.red() - color.red()) < 40 && std::abs(c.green() - color.green()) < 40 &&
                std::abs(c.blue() - color.blue()) < 40 && c.alpha() > 200)
                ++n;
        }
    return n;
}

TEST(StyleLabel, ShadowIsDrawnOnlyWhileEnabled)
{
    TMURStyleLabel label;
    label.setText(QStringLiteral("Rondavik"));
    QFont font = label.font();
    // A 24-pixel font gives enough shadow pixels to clear the threshold of 20.
    font.setPixelSize(24);
    label.setFont(font);
    label.resize(200, 40);
    label.SetEffect(TMURStyleLabel::lesShadow);
    label.SetShadowColor(QColor(255, 0, 0));
    label.SetXOffset(3);
    label.SetYOffset(3);
    EXPECT_GT(CountNear(label.grab().toImage(), QColor(255, 0, 0)), 20);
    label.setEnabled(false);
    // Once disabled, not one pixel near the shadow red remains.
    EXPECT_EQ(CountNear(label.grab().toImage(), QColor(255, 0, 0)), 0);
}

}  // namespace
