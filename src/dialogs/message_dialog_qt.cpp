/*
 * Builds and runs the library's message box. DecodeMessageFlags splits the flags word, and
 * ButtonsOf turns the button set into results. CreateMessageForm makes the icon, text and check
 * box widgets, asks LayOutMessage for their places, then adds the buttons there. MessageDialog
 * decodes the flags, builds and positions the form, runs it modally and returns the result its
 * pressed button closed it with; the helper functions below call it with fixed flags.
 */
#include "dialogs/message_dialog_qt.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include <array>
#include <memory>
#include <string>

#include "controls/mur_button.h"
#include "storage/data_folder.h"
#include "storage/picture_loader_qt.h"
#include "storage/settings.h"
#include "storage/settings_edit.h"

namespace rv {

namespace {

constexpr QSize kButtonSize(75, 25);
constexpr int kTextLeftWithoutIcon = 18;
constexpr int kMaxTextWidth = 560;  // longer lines wrap

struct ButtonLook {
    const char* caption;
    const char* glyph;
};

// A caption with & makes that letter the mnemonic. mrNone and any value outside the enum give an
// empty caption and glyph name.
ButtonLook LookOf(MessageResult result)
{
    switch (result) {
    case mrOk: return {"OK", "BBOK"};
    case mrCancel: return {"Cancel", "BBCANCEL"};
    case mrAbort: return {"Abort", "BBABORT"};
    case mrRetry: return {"&Retry", "BBRETRY"};
    case mrIgnore: return {"&Ignore", "BBIGNORE"};
    case mrYes: return {"&Yes", "BBYES"};
    case mrNo: return {"&No", "BBNO"};
    case mrNone: break;
    }
    return {"", ""};
}

QStyle::StandardPixmap PixmapOf(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Error: return QStyle::SP_MessageBoxCritical;
    case MessageIcon::Question: return QStyle::SP_MessageBoxQuestion;
    case MessageIcon::Warning: return QStyle::SP_MessageBoxWarning;
    case MessageIcon::Information:
    case MessageIcon::None: break;
    }
    return QStyle::SP_MessageBoxInformation;
}

// The box itself: Enter answers OK or Yes, Escape Cancel or No; there is no close box.
class MessageForm : public QDialog {
public:
    explicit MessageForm(QWidget* owner) : QDialog(owner)
    {
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    }
    // Zero means no button answers that key; AddButtons sets both from the results present.
    int enterResult = 0;
    int escapeResult = 0;

    // Called once the box is open with defaultButton - 1, so focus steps from the first button to
    // the chosen one in tab order; for example, default button 3 steps twice.
    void MoveFocus(int times)
    {
        for (int i = 0; i < times; ++i)
            focusNextChild();
    }

    // Escape arrives here. With no Cancel or No button, as with Abort, Retry, Ignore, the box
    // stays open.
    void reject() override
    {
        if (escapeResult != 0)
            done(escapeResult);
    }

protected:
    // Return and keypad Enter without modifiers are taken here, ahead of QDialog's default-button
    // handling; a modified Enter falls through.
    void keyPressEvent(QKeyEvent* event) override
    {
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
            event->modifiers() == Qt::NoModifier) {
            if (enterResult != 0)
                done(enterResult);
            return;
        }
        QDialog::keyPressEvent(event);
    }

    void paintEvent(QPaintEvent*) override
    {
        // A lowered line round the client area, 3 pixels inside its edges.
        QPainter painter(this);
        // The dark line, with a light copy one pixel right and down, gives the lowered look; the
        // -4 leaves room for that copy inside the client area.
        const QRect r = rect().adjusted(3, 3, -4, -4);
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawRect(r);
        painter.setPen(palette().color(QPalette::Light));
        painter.drawRect(r.translated(1, 1));
    }

    void closeEvent(QCloseEvent* event) override
    {
        // Only the buttons, Enter and Escape end the box.
        if (result() == 0)
            event->ignore();
    }
};

}  // namespace

// Takes the word apart by value, largest first, and leaves the button set as the remainder. For
// example, 36 has no to-front or default step, loses 32 for Question and leaves set 4, Yes and No.
std::optional<MessageFlags> DecodeMessageFlags(unsigned flags)
{
    MessageFlags decoded;
    if (flags >= 65536) {
        flags -= 65536;
        decoded.toFront = true;
    }
    // 768 gives default button 4, 512 gives 3 and 256 gives 2; without any of them the default
    // stays 1.
    for (unsigned value : {768u, 512u, 256u}) {
        if (flags >= value) {
            flags -= value;
            decoded.defaultButton = static_cast<int>(value / 256) + 1;
            break;
        }
    }
    // Checked from 64 down, so 48 is read as Warning rather than Question plus 16, and only one
    // icon is taken.
    constexpr std::array<std::pair<unsigned, MessageIcon>, 4> icons{{{64, MessageIcon::Information},
                                                                     {48, MessageIcon::Warning},
                                                                     {32, MessageIcon::Question},
                                                                     {16, MessageIcon::Error}}};
    for (const auto& [value, icon] : icons) {
        if (flags >= value) {
            flags -= value;
            decoded.icon = icon;
            break;
        }
    }
    // A remainder above 5 rejects the whole word; for example, 80 takes 64 for Information and
    // leaves 16.
    if (flags > 5)
        return std::nullopt;
    decoded.buttonSet = static_cast<int>(flags);
    return decoded;
}

std::vector<MessageResult> ButtonsOf(int buttonSet)
{
    switch (buttonSet) {
    case 0: return {mrOk};
    case 1: return {mrOk, mrCancel};
    case 2: return {mrAbort, mrRetry, mrIgnore};
    case 3: return {mrYes, mrNo, mrCancel};
    case 4: return {mrYes, mrNo};
    case 5: return {mrRetry, mrCancel};
    default: return {};
    }
}

// The icon sits half its size plus 2 in from the corner, plus 8 more and a 16-pixel extra gap when
// it is 16 wide or less. The text starts after the icon plus half its width. For example, a 32x32
// icon sits at (18,18) and the text starts at 18 + 32 + 16 = 66.
MessageLayout LayOutMessage(QSize iconSize, QSize textSize, int buttonCount, QSize buttonSize,
                            QSize checkBoxSize)
{
    MessageLayout layout;
    int textX = kTextLeftWithoutIcon;
    int referenceTop = 18;
    int referenceHeight = 32;
    if (!iconSize.isEmpty()) {
        const int w = iconSize.width();
        const int h = iconSize.height();
        QPoint at(w / 2 + 2, h / 2 + 2);
        int extra = 0;
        if (w <= 16) {
            at += QPoint(8, 8);
            extra = 16;
        }
        layout.icon = QRect(at, iconSize);
        textX = at.x() + w + w / 2 + extra;
        referenceTop = at.y();
        referenceHeight = h;
    }
    int textTop = referenceTop;
    // Text taller than the reference starts at the reference top and grows down; shorter text is
    // centred on it. For example, 13-high text beside a 32-high icon at 18 starts at 18 + 9 = 27.
    if (textSize.height() < referenceHeight)
        textTop = referenceTop + (referenceHeight - textSize.height()) / 2;
    layout.text = QRect(QPoint(textX, textTop), textSize);
    const int right = textX + textSize.width();

    const int bw = buttonSize.width();
    // Half the button height serves as the gap between buttons, below the text and at the edges.
    const int g = buttonSize.height() / 2;
    const int rowTop = layout.text.bottom() + 1 + g;
    int left = textX;
    // The row is centred under the text only when its width plus gaps is less than the text's
    // right coordinate; otherwise it starts at the text's left. For example, one 75-wide button
    // with gap 12 and text from 66 to 366 starts at (66 + 366 - 75) / 2 = 178.
    switch (buttonCount) {
    case 1:
        if (bw + g < right)
            left = (textX + right - bw) / 2;
        break;
    case 2:
        if (2 * bw + 2 * g < right)
            left = (textX + right - 2 * bw - g) / 2;
        break;
    case 3:
        if (3 * bw + 3 * g < right)
            left = (textX + right - 3 * bw - 3 * g) / 2;
        break;
    default: break;
    }
    for (int i = 0; i < buttonCount; ++i)
        layout.buttons.emplace_back(QPoint(left + i * (bw + g), rowTop), buttonSize);

    // Width comes from the last button, or from the text when there are none. Three buttons get
    // two extra gaps, and a result narrower than the text plus one gap widens to the text plus two
    // gaps.
    const QRect& last = layout.buttons.empty() ? layout.text : layout.buttons.back();
    int width = last.right() + 1 + g + (buttonCount == 3 ? 2 * g : 0);
    if (width < right + g)
        width = right + 2 * g;
    int height = last.bottom() + 1 + g;
    // The check box adds its height at the bottom and sits 6 from the left, with its bottom 5
    // above the client's bottom.
    if (!checkBoxSize.isEmpty()) {
        height += checkBoxSize.height();
        layout.checkBox = QRect(QPoint(6, height - 5 - checkBoxSize.height()), checkBoxSize);
    }
    layout.client = QSize(width, height);
    return layout;
}

namespace {

// The owner's background colour (the button face without an owner) and the owner's title when
// the caption is empty.
void PaintLikeOwner(MessageForm& form, const QString& caption, const QWidget* owner)
{
    // An empty caption borrows the owner's title; without an owner it stays empty.
    form.setWindowTitle(caption.isEmpty() && owner ? owner->windowTitle() : caption);
    QPalette palette = form.palette();
    palette.setColor(QPalette::Window, owner ? owner->palette().color(QPalette::Window)
                                             : QApplication::palette().color(QPalette::Button));
    form.setPalette(palette);
    form.setAutoFillBackground(true);
}

// The style's icon at its message-box size, or at the largest size it has below that, with pure
// white in the dialog's colour.
QLabel* AddIcon(MessageForm& form, MessageIcon kind)
{
    const int extent = form.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &form);
    const QPixmap pixmap = form.style()
                               ->standardIcon(PixmapOf(kind), nullptr, &form)
                               .pixmap(QSize(extent, extent), form.devicePixelRatioF());
    QImage picture = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    const QRgb background = form.palette().color(QPalette::Window).rgb();
    // Only opaque pure-white pixels are replaced, so transparent and anti-aliased edges keep their
    // colour.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) == 0xFFFFFFFFu)
                picture.setPixel(x, y, background);
    auto* icon = new QLabel(&form);
    icon->setObjectName(QStringLiteral("imgIcon"));
    icon->setPixmap(QPixmap::fromImage(picture));
    // Sized in logical pixels, so a pixmap made at the device pixel ratio does not make the label
    // larger on high-density screens.
    icon->resize(pixmap.deviceIndependentSize().toSize());
    return icon;
}

// The message as plain text, wrapped when its longest line is wider than kMaxTextWidth.
QLabel* AddText(MessageForm& form, const QString& text)
{
    auto* label = new QLabel(text, &form);
    label->setObjectName(QStringLiteral("lblMessage"));
    label->setTextFormat(Qt::PlainText);
    QSize size = label->sizeHint();
    // A message is wrapped only when its natural width exceeds kMaxTextWidth, and then it takes
    // exactly that width and the height the wrap needs.
    if (size.width() > kMaxTextWidth) {
        label->setWordWrap(true);
        size = QSize(kMaxTextWidth, label->heightForWidth(kMaxTextWidth));
    }
    label->resize(size);
    return label;
}

QCheckBox* AddCheckBox(MessageForm& form, bool checked)
{
    auto* box = new QCheckBox(QStringLiteral("Ikke &vis senere"), &form);
    box->setObjectName(QStringLiteral("cbIkkeVis"));
    box->setChecked(checked);
    box->resize(box->sizeHint() + QSize(16, 0));
    return box;
}

// One button a result, in the places the layout gives; Enter answers OK or Yes, Escape Cancel
// or No. The first button has the focus.
void AddButtons(MessageForm& form, const std::vector<MessageResult>& results,
                const std::vector<QRect>& places)
{
    TMURButton* first = nullptr;
    for (std::size_t i = 0; i < results.size(); ++i) {
        const MessageResult result = results[i];
        const ButtonLook look = LookOf(result);
        auto* button = new TMURButton(&form);
        button->ApplyDialogLook();
        // A button without its picture still answers.
        const QImage glyph = OptionalBitmapResource(look.glyph);
        if (!glyph.isNull())
            button->SetGlyph(glyph);
        button->setText(QString::fromLatin1(look.caption));
        button->SetModalResult(result);
        button->setGeometry(places[i]);
        if (!first)
            first = button;
        // The first OK or Yes takes Enter. Escape goes to Cancel whenever there is one, even after
        // a No, and to No only when nothing was set before; Yes, No, Cancel gives Enter 6 and
        // Escape 2.
        if ((result == mrOk || result == mrYes) && form.enterResult == 0)
            form.enterResult = result;
        if (result == mrCancel || (result == mrNo && form.escapeResult == 0))
            form.escapeResult = result;
    }
    if (first)
        first->setFocus();
}

}  // namespace

std::unique_ptr<QDialog> CreateMessageForm(const QString& text, const QString& caption,
                                           const MessageFlags& flags, bool checked,
                                           bool withCheckBox, QWidget* owner)
{
    auto form = std::make_unique<MessageForm>(owner);
    PaintLikeOwner(*form, caption, owner);
    // Icon, text and check box are made and sized first because LayOutMessage needs their sizes;
    // the buttons come last because their places come from the layout.
    QLabel* icon = flags.icon != MessageIcon::None ? AddIcon(*form, flags.icon) : nullptr;
    QLabel* label = AddText(*form, text);
    QCheckBox* box = withCheckBox ? AddCheckBox(*form, checked) : nullptr;

    const std::vector<MessageResult> results = ButtonsOf(flags.buttonSet);
    const MessageLayout layout =
        LayOutMessage(icon ? icon->size() : QSize(), label->size(),
                      static_cast<int>(results.size()), kButtonSize, box ? box->size() : QSize());
    if (icon)
        icon->setGeometry(layout.icon);
    label->setGeometry(layout.text);
    if (box)
        box->setGeometry(layout.checkBox);
    AddButtons(*form, results, layout.buttons);
    form->setFixedSize(layout.client);
    return form;
}

int MessageDialog(const QString& text, const QString& caption, bool silent,
                  MessagePosition position, unsigned flags, bool* checked, bool withCheckBox)
{
    const std::optional<MessageFlags> decoded = DecodeMessageFlags(flags);
    // Flags that do not decode show no box and return mrNone at once, before any beep or change to
    // the owner.
    if (!decoded)
        return mrNone;

    QWidget* owner = QApplication::activeWindow();
    std::unique_ptr<QDialog> dialog =
        CreateMessageForm(text, caption, *decoded, checked && *checked, withCheckBox, owner);
    auto& form = static_cast<MessageForm&>(*dialog);
    if (!silent)
        QApplication::beep();

    const QSize size = form.size();
    // The box is centred on the owner's frame when asked and an owner exists, otherwise on the
    // primary screen's available area. With no screen it keeps its default position.
    if (position == MessagePosition::CenterOnOwner && owner) {
        form.move(owner->frameGeometry().center() - QPoint(size.width() / 2, size.height() / 2));
    } else if (const QScreen* screen = QApplication::primaryScreen()) {
        form.move(screen->availableGeometry().center() -
                  QPoint(size.width() / 2, size.height() / 2));
    }

    if (decoded->toFront && owner) {
        if (owner->isMinimized())
            owner->showNormal();
        owner->raise();
        owner->activateWindow();
    }

    const int moves = decoded->defaultButton - 1;
    // Queued with zero delay, so it runs inside exec's loop after the box is shown and the first
    // button has the focus.
    QTimer::singleShot(0, &form, [&form, moves] { form.MoveFocus(moves); });
    const int result = form.exec();
    if (checked && withCheckBox)
        *checked = form.findChild<QCheckBox*>()->isChecked();
    return result;
}

int InfoMessage(const QString& text, bool silent)
{
    return MessageDialog(text, QString::fromLatin1(kProgramCaption), silent,
                         MessagePosition::CenterOnOwner, 64, nullptr, false);
}

void ErrorMessage(const QString& text)
{
    MessageDialog(text, QString::fromLatin1(kProgramCaption), false, MessagePosition::CenterOnOwner,
                  16, nullptr, false);
}

int AskYesNo(const QString& text)
{
    // 36 is Question (32) plus button set 4, Yes and No.
    return MessageDialog(text, QString::fromLatin1(kProgramCaption), false,
                         MessagePosition::CenterOnOwner, 36, nullptr, false);
}

void InfoMessageOnce(const QString& text, std::string_view key, bool silent, SettingsEdit* edit)
{
    constexpr DataFileKind data = DataFileKind::Data;
    // A key that is already set skips the message entirely.
    if (ReadBoolSetting("Messages", key, false, data))
        return;
    bool ticked = false;
    MessageDialog(text, QString::fromLatin1(kProgramCaption), silent,
                  MessagePosition::CenterOnOwner, 64, &ticked, true);
    // An unticked box writes nothing. A tick goes into the caller's edit when one is given,
    // otherwise straight to Data.
    if (ticked && edit)
        edit->WriteBool("Messages", key, true);
    else if (ticked)
        WriteBoolSetting("Messages", key, true, data);
}

}  // namespace rv
