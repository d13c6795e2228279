#pragma once

// "Skriv merknad…": one note of a day (subject, place, start, an optional end, a reminder),
// new or one that exists, edited on a copy. An existing note may also be deleted from here.

#include <QDialog>

#include <memory>

#include "shiftplan/notes_store.h"

namespace Ui {
class frmSkrivMerknad;
}

namespace rv {

class TfrmSkrivMerknad : public QDialog {
    Q_OBJECT
public:
    // existing: the note shown is one of the file (it can be deleted); else a new one.
    TfrmSkrivMerknad(const TMURMeetingPost& note, bool existing, QWidget* parent = nullptr);
    ~TfrmSkrivMerknad() override;

    // The note as the fields describe it (its id as given).
    TMURMeetingPost Result() const;
    // The user chose to delete the note (the dialog was accepted that way).
    bool DeleteChosen() const { return delete_; }
    QString Problem() const;

private:
    void Refresh();

    std::unique_ptr<Ui::frmSkrivMerknad> ui_;
    TMURMeetingPost note_;
    bool delete_ = false;
};

}  // namespace rv
