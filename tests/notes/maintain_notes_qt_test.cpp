/*
 * Tests the notes maintenance dialog against a real notes file in a temporary data folder, with
 * the dialog's clock fixed at kNow. Each test points the library at a notes file, opens the
 * dialog, chooses a mode through child widgets found by object name, and clicks Start.
 * MessageAnswers then closes the message boxes that follow, in the order they appear, with
 * scripted results, and records their texts. Afterwards the tests check the file's note count or
 * bytes, the header line, which controls are enabled and the dialog's result.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

#include "controls/mur_button.h"
#include "controls/mur_edit.h"
#include "dialogs/frame_head.h"
#include "dialogs/message_dialog_qt.h"
#include "dialogs/owner_window.h"
#include "notes/maintain_notes_qt.h"
#include "notes/notes_file_fixture.h"
#include "notes/notes_texts.h"
#include "shiftplan/notes_library.h"
#include "storage/data_folder.h"
#include "support/temp_dir.h"

// Xlib's macros (None, Bool, Status) after GoogleTest and Qt, whose templates use those names.
#include <X11/Xlib.h>

#include "support/x11_client_message.h"

namespace {

using namespace rv;
using rvtest::At;
using rvtest::NotesFile;
using rvtest::ReadFile;
using rvtest::ScopedEnv;
using rvtest::TempDir;
using rvtest::WriteFile;

// Handed to each dialog as its clock, so every derived date is fixed: two months back is 14
// October 2026, and two weeks back is 30 November 2026.
const TDateTime kNow = At(2026, 12, 14, 10, 30);

// The notes of every test: one far back, three around 14 October 2026 (the default cut-off's
// day), one in December before today and one today.
const std::vector<TDateTime> kStarts = {At(1990, 1, 1),          At(2026, 10, 13, 23, 59),
                                        At(2026, 10, 14),        At(2026, 10, 14, 0, 0, 2),
                                        At(2026, 12, 1, 12, 15), At(2026, 12, 14, 8)};

// Answers the message boxes the dialog shows, in order, and keeps their texts.
class MessageAnswers : public QObject {
public:
    // The boxes are modal, so they run nested event loops inside the click that shows them. The 10
    // ms timer fires within those loops, which is why Run can read texts as soon as the click
    // returns.
    explicit MessageAnswers(std::deque<int> answers) : answers_(std::move(answers))
    {
        connect(&poll_, &QTimer::timeout, this, [this] { Answer(); });
        poll_.start(10);
    }

    // One entry per answered box, in the order the boxes appeared.
    std::vector<std::string> texts;

private:
    // Each poll closes at most one box. A poll with no modal widget, or with a modal that has no
    // lblMessage label, leaves things as they are.
    void Answer()
    {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box)
            return;
        auto* label = box->findChild<QLabel*>(QStringLiteral("lblMessage"));
        if (!label)
            return;  // the dialog under test itself
        texts.push_back(label->text().toStdString());
        // Answers are used in order, and once they run out each further box gets mrCancel. With
        // {mrYes, mrOk}, the question gets mrYes, the count message gets mrOk, and any third box
        // gets mrCancel.
        const int answer = answers_.empty() ? mrCancel : answers_.front();
        if (!answers_.empty())
            answers_.pop_front();
        // Closes the box with the answer as its result code, which the dialog reads as the user's
        // choice.
        box->done(answer);
    }

    std::deque<int> answers_;
    QTimer poll_;
};

// Each test gets its own temporary data folder, holding six notes whose start times come from
// kStarts.
class MaintainNotesTest : public ::testing::Test {
protected:
    // dir_ is declared before xdg_, so the folder exists when XDG_DATA_HOME is pointed at it. The
    // cache is then dropped so the data folder is looked up again under the new variable.
    MaintainNotesTest() : xdg_("XDG_DATA_HOME", dir_.Path().string())
    {
        DropDataFolderCache();
        UseNotesFile(dir_.File("Rondavik.rvn"), NotesFile(kStarts));
    }
    // Releases the notes while the temporary folder still exists, because the body runs before the
    // members are destroyed. It also resets the Lysår state, so one test's removal does not carry
    // into the next.
    ~MaintainNotesTest() override
    {
        ReleaseNotes();
        DropDataFolderCache();
        TfrmMaintainNotes::ResetLightYears();
    }

    // Writes the file only when content is non-empty, then releases the open notes before fixing
    // the library on the new path.
    void UseNotesFile(const std::string& path, const std::string& content)
    {
        path_ = path;
        if (!content.empty())
            WriteFile(path_, content);
        ReleaseNotes();
        FixNotesFilePath(path_);
    }

    // No parent is given, and the clock lambda always returns kNow. The wait for exposure lets the
    // mouse and key events that follow reach the dialog.
    std::unique_ptr<TfrmMaintainNotes> MakeDialog()
    {
        auto dialog = std::make_unique<TfrmMaintainNotes>(nullptr, [] { return kNow; });
        dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        return dialog;
    }

    // Finds a child by object name; a missing name is reported with that name in the failure.
    template <typename W>
    static W& Named(QWidget& dialog, const char* name)
    {
        auto* widget = dialog.findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return *widget;
    }

    // Clicks "&Start" and answers the messages it brings.
    static std::vector<std::string> Run(TfrmMaintainNotes& dialog, std::deque<int> answers)
    {
        // The script lives only for this call, so its timer stops answering once Run returns.
        MessageAnswers script(std::move(answers));
        QTest::mouseClick(&Named<TMURButton>(dialog, "btnStart"), Qt::LeftButton);
        return script.texts;
    }

    // Reads the count from the library's statistics, or from a default NotesStats when it has
    // none.
    static std::int32_t NotesLeft() { return NotesStatistics().value_or(NotesStats{}).count; }

    TempDir dir_;
    ScopedEnv xdg_;
    std::string path_;
};

TEST_F(MaintainNotesTest, OpensWithTheDefaultsAndTheHeaderLine)
{
    auto dialog = MakeDialog();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Vedlikehold"));
    EXPECT_EQ(dialog->FrameHead1().Title(), QStringLiteral("Merknader"));
    const NotesStats statistics = NotesStatistics().value_or(NotesStats{});
    // The header line is built from the six notes and the file's last change as the library
    // reports it.
    EXPECT_EQ(dialog->FrameHead1().Hint().toStdString(), StatisticsLine(6, statistics.modified));
    EXPECT_TRUE(dialog->FrameHead1().Hint().startsWith(
        QStringLiteral("Antall merknader: 6.  Siste endring var torsdag 3. desember 2026 kl ")));

    EXPECT_EQ(dialog->CheckedMode(), TfrmMaintainNotes::OlderThan);
    // The default choice is 2 Måneder. The fifth and last unit is Lysår, which
    // LightYearsIsAJokeOncePerLibraryLife removes.
    EXPECT_EQ(Named<TMUREdit>(*dialog, "eAlleEldreEnn").text(), QStringLiteral("2"));
    auto& units = Named<QComboBox>(*dialog, "cbAlleEldreEnn");
    EXPECT_EQ(units.count(), 5);
    EXPECT_EQ(units.currentText(), QStringLiteral("Måneder"));
    EXPECT_EQ(units.itemText(4), QStringLiteral("Lysår"));

    // Long Norwegian dates; "frem til" two weeks back, "fra og med" 16 December 2004.
    EXPECT_EQ(Named<QDateEdit>(*dialog, "dtpAlleFremTil").text(),
              QStringLiteral("mandag 30. november 2026"));
    EXPECT_EQ(Named<QDateEdit>(*dialog, "dtpAlleFraOgMed").text(),
              QStringLiteral("torsdag 16. desember 2004"));
    EXPECT_EQ(Named<QDateEdit>(*dialog, "dtpAlleTilOgMed").text(),
              QStringLiteral("mandag 14. desember 2026"));
    EXPECT_TRUE(Named<QDateEdit>(*dialog, "dtpAlleFremTil").calendarPopup());

    EXPECT_EQ(Named<QRadioButton>(*dialog, "rbAlleEldreEnn").text(),
              QStringLiteral("Slett alle &eldre enn"));
    EXPECT_EQ(Named<QRadioButton>(*dialog, "rbAlleFremTil").text(),
              QStringLiteral("Slett alle &frem til"));
    EXPECT_EQ(Named<QRadioButton>(*dialog, "rbAlleFraOgMed").text(),
              QStringLiteral("Slett alle fra og &med"));
    EXPECT_TRUE(
        Named<QRadioButton>(*dialog, "rbAlle").text().startsWith(QStringLiteral("Slett &alle ")));
    EXPECT_EQ(Named<QRadioButton>(*dialog, "rbAlle").toolTip(),
              QStringLiteral("Sletter ALLE merknader."));
    EXPECT_EQ(Named<TMURButton>(*dialog, "btnStart").text(), QStringLiteral("&Start"));
    EXPECT_EQ(Named<TMURButton>(*dialog, "btnCancel").text(), QStringLiteral("Av&bryt"));

    // Only the chosen mode's inputs are enabled.
    struct Case {
        const char* radio;
        std::vector<const char*> enabled;
    };
    // All five mode inputs are checked after each radio click, not only the ones the case expects
    // to be enabled.
    const std::vector<const char*> inputs = {"eAlleEldreEnn", "cbAlleEldreEnn", "dtpAlleFremTil",
                                             "dtpAlleFraOgMed", "dtpAlleTilOgMed"};
    // rbAlleEldreEnn comes last, so the dialog ends in its default mode.
    for (const Case& c :
         {Case{"rbAlleFremTil", {"dtpAlleFremTil"}},
          Case{"rbAlleFraOgMed", {"dtpAlleFraOgMed", "dtpAlleTilOgMed"}}, Case{"rbAlle", {}},
          Case{"rbAlleEldreEnn", {"eAlleEldreEnn", "cbAlleEldreEnn"}}}) {
        QTest::mouseClick(&Named<QRadioButton>(*dialog, c.radio), Qt::LeftButton, {}, QPoint(5, 5));
        for (const char* input : inputs) {
            // An input should be enabled only if its name is in the case's list. For rbAlle the
            // list is empty, so all five must be disabled.
            const bool want = std::find_if(c.enabled.begin(), c.enabled.end(), [&](const char* e) {
                                  return std::string(e) == input;
                              }) != c.enabled.end();
            EXPECT_EQ(Named<QWidget>(*dialog, input).isEnabled(), want) << c.radio << " " << input;
        }
    }

    // Cancel gives 2.
    QTest::mouseClick(&Named<TMURButton>(*dialog, "btnCancel"), Qt::LeftButton);
    // Avbryt ends the dialog with result 2.
    EXPECT_EQ(dialog->result(), 2);
}

// Each mode on the real file: the question with its count and Norwegian dates, the deletion on
// yes, the count message, the new header line, "&Lukk" with 1.
TEST_F(MaintainNotesTest, EachModeAsksDeletesAndCloses)
{
    struct Case {
        const char* name;
        std::function<void(TfrmMaintainNotes&)> choose;
        std::string question;
        int deleted;
    };
    // The three oldest notes are deleted by default: 1990, 13 October 23:59 and 14 October 00:00.
    // The note two seconds later stays.
    const std::vector<Case> cases = {
        {"older than 2 months (default)", [](TfrmMaintainNotes&) {},
         "Du er i ferd med å slette 3 merknader som er eldre enn 2 måneder (onsdag 14. oktober "
         "2026).\n\nVil du fortsette?",
         3},
        {"older than 5 years",
         [](TfrmMaintainNotes& d) {
             auto& age = Named<TMUREdit>(d, "eAlleEldreEnn");
             age.clear();
             QTest::keyClicks(&age, QStringLiteral("5"));
             // Index 3 is years: five years back from kNow is 14 December 2021, so only the 1990
             // note is older.
             Named<QComboBox>(d, "cbAlleEldreEnn").setCurrentIndex(3);
         },
         "Du er i ferd med å slette 1 merknader som er eldre enn 5 år (tirsdag 14. desember "
         "2021).\n\nVil du fortsette?",
         1},
        {"older than eleven digits typed: the first four count",
         [](TfrmMaintainNotes& d) {
             auto& age = Named<TMUREdit>(d, "eAlleEldreEnn");
             age.clear();
             // Eleven digits are typed but 1234 counts; index 0 is days. 1234 days before 14
             // December 2026 is 29 July 2023, so again only the 1990 note is deleted.
             QTest::keyClicks(&age, QStringLiteral("12345678901"));
             Named<QComboBox>(d, "cbAlleEldreEnn").setCurrentIndex(0);
         },
         "Du er i ferd med å slette 1 merknader som er eldre enn 1234 dager (lørdag 29. juli "
         "2023).\n\nVil du fortsette?",
         1},
        {"up to and including 14 October",
         [](TfrmMaintainNotes& d) {
             Named<QRadioButton>(d, "rbAlleFremTil").setChecked(true);
             // The whole of 14 October is included, so both notes on that day are deleted along
             // with the two before it: 4 in all.
             Named<QDateEdit>(d, "dtpAlleFremTil").setDate(QDate(2026, 10, 14));
         },
         "Du er i ferd med å slette 4 merknader frem til og med onsdag 14. oktober 2026\n\nVil du "
         "fortsette?",
         4},
        {"between, the whole last day",
         [](TfrmMaintainNotes& d) {
             Named<QRadioButton>(d, "rbAlleFraOgMed").setChecked(true);
             Named<QDateEdit>(d, "dtpAlleFraOgMed").setDate(QDate(2026, 10, 14));
             // From 14 October to 1 December: both 14 October notes and the 1 December 12:15 note,
             // since the last day counts whole. The 13 October 23:59 note falls outside, giving 3.
             Named<QDateEdit>(d, "dtpAlleTilOgMed").setDate(QDate(2026, 12, 1));
         },
         "Du er i ferd med å slette 3 merknader fra og med\nonsdag 14. oktober 2026 og til og med "
         "tirsdag 1. desember 2026.\n\nVil du fortsette?",
         3},
        {"all", [](TfrmMaintainNotes& d) { Named<QRadioButton>(d, "rbAlle").setChecked(true); },
         "Du har 6 merknader.\nEr du sikker på at du vil slette alle?", 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The file is rewritten before each case, so every case starts from the same six notes.
        WriteFile(path_, NotesFile(kStarts));
        auto dialog = MakeDialog();
        c.choose(*dialog);
        const auto texts = Run(*dialog, {mrYes, mrOk});
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0], c.question);
        EXPECT_EQ(texts[1], DeletedText(c.deleted));
        EXPECT_EQ(NotesLeft(), 6 - c.deleted);
        EXPECT_TRUE(dialog->Deleted());
        // No busy cursor is left behind once the run ends.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);

        // The header tells the new count; the choices stay off, Avbryt is off, Esc does nothing.
        const QString hint = dialog->FrameHead1().Hint();
        if (c.deleted == 6)
            EXPECT_EQ(hint, QStringLiteral("Det er ingen merknader registrert."));
        else
            EXPECT_TRUE(hint.startsWith(QStringLiteral("Antall merknader: %1.").arg(6 - c.deleted)))
                << hint.toStdString();
        EXPECT_FALSE(Named<QRadioButton>(*dialog, "rbAlleEldreEnn").isEnabled());
        EXPECT_FALSE(Named<TMURButton>(*dialog, "btnCancel").isEnabled());
        // After a deletion, Esc no longer closes the dialog; only &Lukk does.
        QTest::keyClick(dialog.get(), Qt::Key_Escape);
        EXPECT_TRUE(dialog->isVisible());
        auto& start = Named<TMURButton>(*dialog, "btnStart");
        EXPECT_EQ(start.text(), QStringLiteral("&Lukk"));
        ASSERT_TRUE(start.isEnabled());
        QTest::mouseClick(&start, Qt::LeftButton);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), TfrmMaintainNotes::kCloseResult);
    }
}

// No on the question, and a range without notes: nothing is deleted, the file keeps its bytes,
// and the dialog goes back to choosing.
TEST_F(MaintainNotesTest, NoAndAnEmptyRangeLeaveTheFileAsItWas)
{
    const std::string before = ReadFile(path_);
    auto dialog = MakeDialog();
    // Answering No to the default mode's question brings no further box.
    auto texts = Run(*dialog, {mrNo});
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_TRUE(texts[0].starts_with("Du er i ferd med å slette 3 merknader")) << texts[0];

    Named<QRadioButton>(*dialog, "rbAlleFraOgMed").setChecked(true);
    // A start date after the end date selects nothing. A single box reports that, and no question
    // is asked.
    Named<QDateEdit>(*dialog, "dtpAlleFraOgMed").setDate(QDate(2026, 12, 2));
    Named<QDateEdit>(*dialog, "dtpAlleTilOgMed").setDate(QDate(2026, 12, 1));
    texts = Run(*dialog, {mrOk});
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], "Fant ingen merknader å slette.");

    // Neither the No nor the empty range wrote to the file, so its bytes are unchanged.
    EXPECT_EQ(ReadFile(path_), before);
    EXPECT_FALSE(dialog->Deleted());
    EXPECT_EQ(Named<TMURButton>(*dialog, "btnStart").text(), QStringLiteral("&Start"));
    EXPECT_TRUE(Named<TMURButton>(*dialog, "btnStart").isEnabled());
    EXPECT_TRUE(Named<TMURButton>(*dialog, "btnCancel").isEnabled());
    EXPECT_TRUE(Named<QRadioButton>(*dialog, "rbAlle").isEnabled());
    EXPECT_TRUE(Named<QDateEdit>(*dialog, "dtpAlleTilOgMed").isEnabled());
    // Only the chosen FraOgMed mode's two dates are enabled; FremTil's date stays off.
    EXPECT_FALSE(Named<QDateEdit>(*dialog, "dtpAlleFremTil").isEnabled());
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_EQ(dialog->result(), 2);
}

// A notes file whose name leaves no room for the staging file's suffix: the system refuses the
// save for every user, root included. The error is shown and the file keeps its bytes.
TEST_F(MaintainNotesTest, ASaveThatIsRefusedShowsTheErrorAndKeepsTheFile)
{
    // 250 characters plus ".rvn" make a 254-character name. A staging suffix would push it past
    // the file system's name limit.
    UseNotesFile(dir_.File(std::string(250, 'n') + ".rvn"), NotesFile(kStarts));
    const std::string before = ReadFile(path_);
    auto dialog = MakeDialog();
    const auto texts = Run(*dialog, {mrYes, mrOk});
    ASSERT_EQ(texts.size(), 2u);
    // The error names the full path of the notes file.
    EXPECT_EQ(texts[1], "Unable to write to " + path_);
    EXPECT_EQ(ReadFile(path_), before);
    EXPECT_FALSE(dialog->Deleted());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(Named<TMURButton>(*dialog, "btnCancel").isEnabled());
    EXPECT_TRUE(Named<TMUREdit>(*dialog, "eAlleEldreEnn").isEnabled());
}

TEST_F(MaintainNotesTest, WithoutNotesOnlyAvbrytIsLeft)
{
    // A file with no notes leaves nothing to choose; every choice and Start are disabled.
    UseNotesFile(dir_.File("Empty.rvn"), NotesFile({}));
    auto dialog = MakeDialog();
    EXPECT_EQ(dialog->FrameHead1().Hint(), QStringLiteral("Det er ingen merknader registrert."));
    for (const char* name : {"rbAlleEldreEnn", "rbAlleFremTil", "rbAlleFraOgMed", "rbAlle",
                             "lblTilOgMed", "eAlleEldreEnn", "cbAlleEldreEnn", "btnStart"})
        EXPECT_FALSE(Named<QWidget>(*dialog, name).isEnabled()) << name;
    EXPECT_TRUE(Named<TMURButton>(*dialog, "btnCancel").isEnabled());
}

TEST_F(MaintainNotesTest, LightYearsIsAJokeOncePerLibraryLife)
{
    auto dialog = MakeDialog();
    auto& units = Named<QComboBox>(*dialog, "cbAlleEldreEnn");
    {
        // setCurrentIndex alone does not emit activated, which Qt sends only on user interaction,
        // so the signal is emitted by hand to reach the dialog's handler.
        MessageAnswers script({mrOk});
        units.setCurrentIndex(4);
        Q_EMIT units.activated(4);
        ASSERT_EQ(script.texts.size(), 1u);
        EXPECT_EQ(script.texts[0],
                  "???????"
                  "!\n\nLysår er nok ikke betegnelsen på tid, MENN avstand.");
    }
    // The unit is removed after the joke, leaving four, and the selection goes back to Måneder.
    EXPECT_EQ(units.count(), 4);
    EXPECT_EQ(units.currentText(), QStringLiteral("Måneder"));
    EXPECT_EQ(units.findText(QStringLiteral("Lysår")), -1);
    dialog.reset();

    // A new dialog in the same library life still lacks Lysår; only the fixture's ResetLightYears
    // brings it back.
    auto again = MakeDialog();
    EXPECT_EQ(Named<QComboBox>(*again, "cbAlleEldreEnn").findText(QStringLiteral("Lysår")), -1);
    EXPECT_EQ(Named<QComboBox>(*again, "cbAlleEldreEnn").currentText(), QStringLiteral("Måneder"));
}

// Every Start run tells the owner window, whether it deleted anything or not: the host's
// window here is an X window of the test's own on the test run's X server.
TEST_F(MaintainNotesTest, EveryRunSendsTheOwnerTheNotesChangedMessage)
{
    // Without a display the test cannot create a host window, so it skips.
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
        GTEST_SKIP() << "no X server (the test command runs the tests under xvfb-run)";
    const rvtest::HostWindow host;
    Display* dpy = host.Connection();
    ASSERT_NE(dpy, nullptr);
    const Window window = host.Id();
    {
        // Makes the test's own X window the owner for this scope, so the dialog's message goes to
        // it.
        const OwnerWindowScope owner(window);
        auto dialog = MakeDialog();
        XClientMessageEvent received{};
        // The first run answers No and deletes nothing; the second deletes. Each run must still
        // produce exactly one message.
        for (const std::deque<int>& answers : {std::deque<int>{mrNo}, {mrYes, mrOk}}) {
            Run(*dialog, answers);
            ASSERT_TRUE(rvtest::NextClientMessage(dpy, window, received));
            // With only_if_exists True, XInternAtom returns None for an atom nobody has created,
            // so the message type must already exist on the server.
            EXPECT_EQ(received.message_type, XInternAtom(dpy, "_RONDAVIK_MESSAGE", True));
            EXPECT_EQ(received.data.l[0], 0x0446);
        }
        // After the two runs the queue must hold no third message.
        EXPECT_FALSE(rvtest::NextClientMessage(dpy, window, received)) << "one message a run";
    }
}

}  // namespace
