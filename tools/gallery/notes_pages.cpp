// The gallery pages of the notes maintenance dialog: each of its four choices on a notes file
// of eight notes, the dialog after a deletion, and the dialog without notes. The clock stands
// at 14 December 2026 10:30 so that the pictures are the same on every day.

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <fstream>
#include <string>
#include <vector>

#include "calendar/tdatetime.h"
#include "controls/mur_button.h"
#include "dialogs/message_dialog_qt.h"
#include "gallery.h"
#include "notes/maintain_notes_qt.h"
#include "shiftplan/notes_codec.h"
#include "shiftplan/notes_library.h"

namespace gallery {

namespace {

rv::TDateTime At(int y, int mo, int d, int h = 0, int mi = 0)
{
    return rv::EncodeDate(y, mo, d) + (h * 60 + mi) / 1440.0;
}

const rv::TDateTime kNow = At(2026, 12, 14, 10, 30);

// A notes file as the host writes it: the names and values encoded, one element per note.
std::string NotesFile(const std::vector<rv::TDateTime>& starts)
{
    using rv::EncodeNoteText;
    auto stamp = [](rv::TDateTime t) {
        return EncodeNoteText(std::to_string(rv::PackFileTime(t)));
    };
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<rondavik " +
                      EncodeNoteText("lastid") + "=\"" +
                      EncodeNoteText(std::to_string(starts.size())) + "\" " +
                      EncodeNoteText("modified") + "=\"" + stamp(At(2026, 12, 3, 14, 5)) + "\">";
    for (std::size_t i = 0; i < starts.size(); ++i)
        xml += "\r\n  <note " + EncodeNoteText("id") + "=\"" +
               EncodeNoteText(std::to_string(i + 1)) + "\"><" + EncodeNoteText("dato") + ">" +
               stamp(starts[i]) + "</" + EncodeNoteText("dato") + "></note>";
    return xml + "\r\n</rondavik>\r\n";
}

// Each page's dialog reads a fresh copy of the file, so a deletion on one page leaves the
// next page's notes alone.
void UseNotes(const std::vector<rv::TDateTime>& starts)
{
    static QTemporaryDir folder;
    static int serial = 0;
    const std::string path =
        folder.filePath(QStringLiteral("Rondavik%1.rvn").arg(++serial)).toStdString();
    std::ofstream(path, std::ios::binary) << NotesFile(starts);
    rv::ReleaseNotes();
    rv::FixNotesFilePath(path);
}

const std::vector<rv::TDateTime> kStarts = {
    At(2005, 3, 1, 9),    At(2019, 6, 12, 18), At(2026, 2, 2, 7),   At(2026, 9, 30, 14),
    At(2026, 10, 13, 22), At(2026, 11, 20, 6), At(2026, 12, 1, 12), At(2026, 12, 14, 8)};

std::function<std::unique_ptr<QWidget>()> Dialog(const char* radio,
                                                 std::vector<rv::TDateTime> starts = kStarts)
{
    return [radio, starts] {
        UseNotes(starts);
        auto dialog = std::make_unique<rv::TfrmMaintainNotes>(nullptr, [] { return kNow; });
        if (auto* button = dialog->findChild<QRadioButton*>(QString::fromLatin1(radio)))
            button->setChecked(true);
        return std::unique_ptr<QWidget>(std::move(dialog));
    };
}

// Runs "&Start" and answers yes to the question and OK to the count.
void DeleteWithYes(QWidget& widget)
{
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (box && box->findChild<QLabel*>(QStringLiteral("lblMessage")))
            box->done(box->findChildren<rv::TMURButton*>().size() > 1 ? rv::mrYes : rv::mrOk);
    });
    answer.start(10);
    auto* start = widget.findChild<rv::TMURButton*>(QStringLiteral("btnStart"));
    QTest::mouseClick(start, Qt::LeftButton);
}

std::vector<Sample> Modes()
{
    return {
        {QStringLiteral("Slett alle eldre enn (2 måneder)"), Dialog("rbAlleEldreEnn"), {}},
        {QStringLiteral("Slett alle frem til"), Dialog("rbAlleFremTil"), {}},
        {QStringLiteral("Slett alle fra og med ... til og med"), Dialog("rbAlleFraOgMed"), {}},
        {QStringLiteral("Slett alle"), Dialog("rbAlle"), {}},
        {QStringLiteral("After a deletion"), Dialog("rbAlleEldreEnn"), DeleteWithYes},
        {QStringLiteral("No notes"), Dialog("rbAlleEldreEnn", {}), {}},
    };
}

}  // namespace

void AddNotesPages(Registry& registry)
{
    registry.Add({QStringLiteral("dialogs"), QStringLiteral("notes"),
                  QStringLiteral("Notes maintenance"), Modes});
}

}  // namespace gallery
