#pragma once

// TfrmMaintainNotes: the dialog "Vedlikehold" that deletes notes from the notes file in bulk:
// all notes older than an age, all up to a date, all between two dates, or all. The header
// line tells how many notes there are and when the file last changed; "&Start" counts what the
// choice would delete, asks, deletes through the notes store, tells how many went, and sends
// the host's window the notes-changed message. After a deletion the button reads "&Lukk" and
// closes with 1; "&Avbryt" closes with 2.

#include <functional>
#include <memory>

#include "calendar/tdatetime.h"
#include "dialogs/form_template.h"

namespace Ui {
class TfrmMaintainNotes;
}

namespace rv {

class TfrmMaintainNotes : public TfrmFormMal {
    Q_OBJECT
public:
    static constexpr int kCloseResult = 1;

    // The radio buttons' tags.
    enum Mode { OlderThan = 0, UpTo = 1, Between = 2, All = 3 };

    using Clock = std::function<TDateTime()>;

    // now: the current date and time (the local clock unless a test gives another).
    explicit TfrmMaintainNotes(QWidget* parent = nullptr, Clock now = {});
    ~TfrmMaintainNotes() override;

    Mode CheckedMode() const;
    // A run deleted notes; the Start button reads "&Lukk".
    bool Deleted() const { return deleted_; }

    Ui::TfrmMaintainNotes& Notes() { return *notes_; }

    // Whether "Lysår" was chosen while the library stayed loaded (it is then left out of the
    // unit list); tests put it back.
    static bool LightYearsGone();
    static void ResetLightYears();

public Q_SLOTS:
    // "&Start", or "&Lukk" after a deletion.
    void Start();
    // Esc and "&Avbryt": 2; nothing after a deletion, when only "&Lukk" closes.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void RefreshHeader();
    void FitHint();
    void SetChoicesEnabled(bool on);
    void EnableCheckedMode();
    void RunMode();
    void UnitChosen(int index);
    void DropLightYears();

    std::unique_ptr<Ui::TfrmMaintainNotes> notes_;
    Clock now_;
    bool deleted_ = false;
    bool haveNotes_ = false;
};

}  // namespace rv
