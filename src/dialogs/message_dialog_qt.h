#pragma once

// The library's own message box, built from a message-box flags word: a button set, an icon,
// the default button and "bring the owner to the front". It takes the colour and caption of
// the window that asks, and can carry the check box "Ikke &vis senere", whose answer the
// ready-made InfoMessageOnce keeps in section Messages of Data.rvd.

#include <QRect>
#include <QSize>
#include <QString>

class QDialog;
class QWidget;

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace rv {

class SettingsEdit;

// Results: 1 OK, 2 Cancel, 3 Abort, 4 Retry, 5 Ignore, 6 Yes, 7 No; 0 when nothing was shown.
enum MessageResult {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7
};

enum class MessageIcon { None, Error, Question, Warning, Information };

struct MessageFlags {
    int buttonSet = 0;  // 0 OK; 1 OK, Cancel; 2 Abort, Retry, Ignore; 3 Yes, No, Cancel;
                        // 4 Yes, No; 5 Retry, Cancel
    MessageIcon icon = MessageIcon::None;
    int defaultButton = 1;  // 1..4
    bool toFront = false;
    bool operator==(const MessageFlags&) const = default;
};

// The flags word read by value ranges; nothing when what remains is not a button set 0..5.
std::optional<MessageFlags> DecodeMessageFlags(unsigned flags);

// The results of a button set's buttons, left to right.
std::vector<MessageResult> ButtonsOf(int buttonSet);

// Where the parts of a message box go, in client coordinates.
struct MessageLayout {
    QRect icon;  // empty without an icon
    QRect text;
    std::vector<QRect> buttons;
    QRect checkBox;  // empty without one
    QSize client;
};

// iconSize: the system icon's size, empty for none; textSize: the message's size; checkBoxSize:
// empty for none.
MessageLayout LayOutMessage(QSize iconSize, QSize textSize, int buttonCount, QSize buttonSize,
                            QSize checkBoxSize);

// The box for decoded flags, laid out and with the focus on its first button, not shown.
std::unique_ptr<QDialog> CreateMessageForm(const QString& text, const QString& caption,
                                           const MessageFlags& flags, bool checked,
                                           bool withCheckBox, QWidget* owner);

enum class MessagePosition { CenterOnOwner, CenterOnScreen };

// Shows the box modally over the application's active window and returns the pressed button's
// result; 0, showing nothing, when the flags hold no button set. `checked` (may be null) gives
// the check box's first state and receives its last.
int MessageDialog(const QString& text, const QString& caption, bool silent,
                  MessagePosition position, unsigned flags, bool* checked, bool withCheckBox);

// Information icon, OK, the program caption; the result.
int InfoMessage(const QString& text, bool silent);
// Error icon, OK, the program caption, with sound: how the dialogs show a failure.
void ErrorMessage(const QString& text);
// Question icon, Yes and No, with sound; 6 means Yes.
int AskYesNo(const QString& text);
// An information message with "Ikke &vis senere", shown unless `key` of section Messages is set;
// ticking the box sets the key (a refused write fails with the settings' WriteError), or, when
// the caller gives its edit of Data.rvd, records it there.
void InfoMessageOnce(const QString& text, std::string_view key, bool silent,
                     SettingsEdit* edit = nullptr);

inline constexpr const char* kProgramCaption = "Rondavik v4.0.1.125";

}  // namespace rv
