/*
 * Drives the Qt import and export wizard through QTest clicks, key presses and timers, and checks
 * its pages, hints, buttons, status lines, the archives it writes and the data files it restores.
 * The fixture points XDG_DATA_HOME into a temporary folder, fills that data folder with Contents
 * and a separate source folder with FromArchive text, and exports its test archives from the
 * source. After an import, each file therefore shows by its text whether it was replaced. Modal
 * questions are answered through WhenModal, which must be armed before the click that opens them.
 * The fixture's restore pause only counts, so imports run at once.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <QTextCursor>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <random>

#include "controls/mur_button.h"
#include "dialogs/frame_head.h"
#include "storage/data_folder.h"
#include "storage/picture_loader_qt.h"
#include "support/file_dialog_answer.h"
#include "transfer/export_archive.h"
#include "transfer/raw_zip.h"
#include "transfer/transfer_test_support.h"
#include "transfer/transfer_texts.h"
#include "transfer/transfer_wizard_qt.h"
#include "transfer/version_info.h"

namespace {

using namespace rv;
using namespace rvtest;
namespace fs = std::filesystem;

// The arrays bind to States' reference-to-array parameter, so each must hold exactly
// kDataMemberCount names, and position i pairs with the i-th character of a ticked string such as
// "010000" (only cbExpVenner, giving Buddy.rvb).
const char* const kExportBoxes[] = {"cbExpInnstillinger", "cbExpVenner",    "cbExpMerknader",
                                    "cbExpNedtellinger",  "cbExpWallpaper", "cbExpVaktendringer"};
const char* const kImportBoxes[] = {"cbImportInnstillinger", "cbImportVenner",
                                    "cbImportMerknader",     "cbImportNedtellinger",
                                    "cbImportWallpaper",     "cbImportVaktendringer"};
// A date plus the fraction of a day: 14*3600 + 36*60 + 37 = 52597 seconds, over 86400, is about
// 0.6088. That is the moment in kVersionText and in the "kl.14:36" label the import page shows.
const TDateTime kMoment = EncodeDate(2026, 12, 14) + (14 * 3600 + 36 * 60 + 37) / 86400.0;
// Version-info text for hand-built archives. It has the same moment as kMoment, so raw and
// exported archives read alike.
const std::string kVersionText =
    "Rondavik Export Archive\r\nVersion=1\r\nDate=14.12.2026 14:36:37\r\n";

// A data file as an archive holds it, told apart from the folder's own (Contents); the changes
// file stays one the import accepts.
std::string FromArchive(DataMember member)
{
    // The text differs from Contents for every member, so ReadFile tells a restored file from an
    // untouched one.
    const std::string text = "from the archive: " + std::string(MemberName(member));
    // The changes file alone needs the format line, or the import would refuse the archive. A
    // comment line carries the marker text.
    return member == DataMember::Changes ? "Rondavik-endringer 1\n# " + text + "\n" : text;
}

// Hands the next modal dialog to `answer` once it is shown; the answer must close it.
void WhenModal(std::function<void(QWidget&)> answer)
{
    // The timer has no parent and is freed with deleteLater once it finds the dialog. It must poll
    // because the click that opens the dialog does not return until the dialog is closed, and only
    // the dialog's own event loop keeps timers firing.
    auto* poll = new QTimer;
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, [poll, answer = std::move(answer)] {
        QWidget* modal = QApplication::activeModalWidget();
        // The active modal widget may be known before it is shown, so a tick is skipped until it
        // is visible.
        if (!modal || !modal->isVisible())
            return;
        // Stopping first keeps a later tick from handing the same dialog over again while the
        // answer runs its own events.
        poll->stop();
        poll->deleteLater();
        answer(*modal);
    });
    poll->start();
}

// A data folder of its own holding the five data files, and the wizard shown over it; the
// pause after each restored file is counted instead of waited.
class WizardFixture : public ::testing::Test {
protected:
    // Members are built in declaration order. dir_ exists before xdg_ uses its path, and wizard_,
    // declared last, is built after xdg_ but before this body fills the data folder.
    WizardFixture() : xdg_("XDG_DATA_HOME", dir_.File("xdg"))
    {
        DropDataFolderCache();
        fs::create_directories(DataFolder());
        FillDataFolder(DataFolder());
        folder_ = DataFolder();
        fs::create_directory(dir_.Path() / "source");
        source_ = dir_.File("source") + "/";
        // The source folder holds every member as FromArchive text, and Archive exports from it.
        for (const DataMemberInfo& info : kDataMembers)
            WriteFile(dir_.Path() / "source" / std::string(MemberName(info.member)),
                      FromArchive(info.member));
        // The wizard's real one-second pause is replaced. pauses_ counts each restored file, and
        // onPause_, when set, lets a test look at the wizard in the middle of a run.
        wizard_.SetRestorePause([this] {
            ++pauses_;
            if (onPause_)
                onPause_();
        });
        wizard_.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&wizard_));
    }
    ~WizardFixture() override { DropDataFolderCache(); }

    template <typename W = QWidget>
    W& Named(const char* name)
    {
        // The lookup is by object name anywhere under wizard_. A widget of another type than W
        // counts as missing.
        auto* widget = wizard_.findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return *widget;
    }
    TMURButton& Next() { return Named<TMURButton>("btnNext"); }
    TMURButton& Cancel() { return Named<TMURButton>("btnAvbryt"); }
    // The stacked widget's index, compared with the kChoice, kExport… and kImport… constants.
    int Page() { return wizard_.Pagecontrol1().currentIndex(); }
    QString Hint() { return wizard_.FrameHead1().Hint(); }
    void ClickNext() { QTest::mouseClick(&Next(), Qt::LeftButton); }
    QStringList StatusLines()
    {
        // toPlainText joins the lines with '\n', so each status line becomes one entry. An empty
        // log gives one empty string.
        return Named<QPlainTextEdit>("mStatus").toPlainText().split(QLatin1Char('\n'));
    }
    // The boxes' ticked and enabled states as strings of five: "1" ticked or enabled.
    std::string States(const char* const (&names)[kDataMemberCount],
                       bool (QCheckBox::*state)() const)
    {
        // The string is built through a member-function pointer, so one helper serves isChecked
        // and isEnabled. With Buddy.rvb and Countdowns.rvd gone, both give "101011".
        std::string s;
        for (const char* name : names)
            s += (Named<QCheckBox>(name).*state)() ? '1' : '0';
        return s;
    }

    // An archive exported from the source folder.
    std::string Archive(MemberSet members, const std::string& description = {})
    {
        // Every call writes backup.iez, replacing the archive of the call before. Verified is
        // checked here, so a failed export fails at its cause.
        const std::string path = dir_.File("backup.iez");
        const ExportResult result =
            ExportArchive({path, source_, members, description, kMoment}, {});
        EXPECT_TRUE(result.Verified());
        return path;
    }

    void GoToImport()
    {
        // The ASSERT only leaves this helper, not the test that called it.
        Named<QRadioButton>("rbImport").setChecked(true);
        ClickNext();
        ASSERT_EQ(Page(), TfrmWizImportExport::kImportArchive);
    }

    TempDir dir_;
    ScopedEnv xdg_;
    std::string folder_;
    std::string source_;
    int pauses_ = 0;
    // Empty unless a test sets it. The pause then only counts.
    std::function<void()> onPause_;
    TfrmWizImportExport wizard_;
};

TEST_F(WizardFixture, OpensOnTheChoiceWithItsOwnButtons)
{
    EXPECT_EQ(wizard_.windowTitle(), QStringLiteral("Veiviser"));
    EXPECT_EQ(wizard_.FrameHead1().Title(), QStringLiteral("Import && Eksport"));
    EXPECT_EQ(Hint(), QString());
    EXPECT_EQ(wizard_.ImportDone(), 0);

    QStackedWidget& pages = wizard_.Pagecontrol1();
    const QStringList names = {"TabSide1", "TabSide2", "TabSide3",
                               "TabSide4", "TabSide5", "TabSideStatus"};
    // The test expects six pages, named in the order given.
    ASSERT_EQ(pages.count(), names.size());
    for (int i = 0; i < names.size(); ++i)
        EXPECT_EQ(pages.widget(i)->objectName(), names[i]);
    EXPECT_EQ(Page(), TfrmWizImportExport::kChoice);
    EXPECT_TRUE(Named<QRadioButton>("rbExport").isChecked());
    EXPECT_EQ(Named<QLabel>("imgVannmerke").parentWidget(), pages.widget(0));

    EXPECT_TRUE(Next().isVisible());
    EXPECT_TRUE(Next().isEnabled());
    EXPECT_EQ(Next().text(), QStringLiteral("&Neste"));
    // The wizard's other navigation buttons must stay hidden; only btnNext and btnAvbryt are in
    // use.
    EXPECT_FALSE(Named<TMURButton>("btnPrev").isVisible());
    EXPECT_FALSE(Named<TMURButton>("btnTilbake").isVisible());
    EXPECT_FALSE(Named<TMURButton>("btnNeste").isVisible());
    EXPECT_EQ(Cancel().text(), QStringLiteral("&Avbryt"));
    EXPECT_EQ(States(kExportBoxes, &QCheckBox::isChecked), "111111");
    EXPECT_EQ(States(kImportBoxes, &QCheckBox::isChecked), "000000");

    // Escape before any run closes the wizard with result 2. After a run it gives 1, as later
    // tests check.
    QTest::keyClick(&wizard_, Qt::Key_Escape);
    EXPECT_FALSE(wizard_.isVisible());
    EXPECT_EQ(wizard_.result(), 2);
}

TEST_F(WizardFixture, ExportsTheTickedFilesAndClosesWithLukk)
{
    struct Case {
        // One character per export box, in kExportBoxes order.
        const char* ticked;  // "1" per export box
        const char* description;
        std::vector<std::string> members;
        std::vector<std::string> versionLines;  // after the Date line
    };
    const Case cases[] = {
        {"111111",
         "",
         {"Data.rvd", "Buddy.rvb", "Rondavik.rvn", "Countdowns.rvd", "Wallpaper.rvd",
          "Endringer.rvd", "VersionInfo.rvi"},
         {}},
        {"010000",
         "Før flyttingen\nandre linje",
         {"Buddy.rvb", "VersionInfo.rvi"},
         {"Description=F\xF8r flyttingen", "andre linje"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ticked);
        // Each case builds its own wizard over the fixture's data folder, filled with Contents. It
        // has the real restore pause, which an export never uses.
        TfrmWizImportExport wizard;
        wizard.show();
        auto named = [&wizard](const char* name) {
            return wizard.findChild<QWidget*>(QString::fromLatin1(name));
        };
        auto& next = *static_cast<TMURButton*>(named("btnNext"));
        QTest::mouseClick(&next, Qt::LeftButton);
        ASSERT_EQ(wizard.Pagecontrol1().currentIndex(), TfrmWizImportExport::kExportFiles);
        EXPECT_EQ(wizard.FrameHead1().Hint(),
                  QStringLiteral("Velg hvilke innstillinger du vil lagre."));
        // With nothing ticked, Next must be disabled before the case's ticks turn it on again.
        for (const char* box : kExportBoxes)
            static_cast<QCheckBox*>(named(box))->setChecked(false);
        EXPECT_FALSE(next.isEnabled()) << "nothing ticked";
        for (std::size_t i = 0; i < kDataMemberCount; ++i)
            static_cast<QCheckBox*>(named(kExportBoxes[i]))->setChecked(c.ticked[i] == '1');
        EXPECT_TRUE(next.isEnabled());

        QTest::mouseClick(&next, Qt::LeftButton);
        ASSERT_EQ(wizard.Pagecontrol1().currentIndex(), TfrmWizImportExport::kExportTarget);
        EXPECT_EQ(wizard.FrameHead1().Hint(), QStringLiteral("Velg hvilket filnavn du vil bruke."));
        EXPECT_EQ(next.text(), QStringLiteral("&Fullfør"));
        EXPECT_FALSE(next.isEnabled()) << "no file name yet";
        // A file of the target's name is replaced by this run's archive.
        const std::string target = dir_.File("eksport æ.iez");
        WriteFile(target, "an older archive");
        auto& name = *static_cast<QLineEdit*>(named("eExpFilnavn"));
        // Typed key by key, so Next is enabled by the editing signals themselves.
        QTest::keyClicks(&name, QString::fromStdString(target));
        EXPECT_TRUE(next.isEnabled());
        static_cast<QPlainTextEdit*>(named("mExpBeskrivelse"))
            ->setPlainText(QString::fromUtf8(c.description));

        // A typed name of a file that exists is asked about first; Yes replaces it.
        QString asked;
        // Armed before the click, because the click blocks in the replace question until it is
        // answered. Return picks Yes.
        WhenModal([&](QWidget& box) {
            for (const QLabel* label : box.findChildren<QLabel*>())
                asked += label->text();
            QTest::keyClick(&box, Qt::Key_Return);
        });
        QTest::mouseClick(&next, Qt::LeftButton);
        EXPECT_TRUE(asked.contains(QStringLiteral("Filen finnes fra før. Vil du erstatte den?")))
            << asked.toStdString();
        EXPECT_EQ(wizard.Pagecontrol1().currentIndex(), TfrmWizImportExport::kStatus);
        EXPECT_FALSE(next.isVisible());

        const ZipLook look = LookInto(target);
        ASSERT_TRUE(look.opened);
        EXPECT_EQ(look.comment, "Rondavik Export Archive");
        std::vector<std::string> members;
        QStringList expected;
        for (const ZipMember& m : look.members) {
            members.push_back(m.name);
            // The expected log follows the archive's own member order: one "Kopierer" line per
            // data file, and the version line for VersionInfo.rvi, which comes last.
            expected << (m.name == "VersionInfo.rvi"
                             ? QStringLiteral("Legger til versjonsinformasjon...")
                             : QStringLiteral("Kopierer ...") + QString::fromStdString(m.name));
        }
        EXPECT_EQ(members, c.members);
        expected
            << QStringLiteral("Starter verifisering...")
            << QStringLiteral("...Alle %1 filer testet OK").arg(static_cast<int>(c.members.size()));
        EXPECT_EQ(static_cast<QPlainTextEdit*>(named("mStatus"))->toPlainText(),
                  expected.join(QLatin1Char('\n')));

        const std::string version = look.members.back().bytes;
        // Only the lines after Date= are compared. In the second case the description appears with
        // ø as the single byte 0xF8, and its second line follows without a key.
        const std::size_t dateEnd = version.find("\r\n", version.find("Date="));
        std::string rest = version.substr(dateEnd + 2);
        std::vector<std::string> lines;
        // Each CRLF-ended line is taken and erased. rest being empty afterwards means the text
        // ended with a CRLF.
        for (std::size_t at; (at = rest.find("\r\n")) != std::string::npos; rest.erase(0, at + 2))
            lines.push_back(rest.substr(0, at));
        EXPECT_EQ(lines, c.versionLines);
        EXPECT_TRUE(rest.empty());

        auto& cancel = *static_cast<TMURButton*>(named("btnAvbryt"));
        EXPECT_EQ(cancel.text(), QStringLiteral("&Lukk"));
        // Lukk carries the BBCLOSE glyph; the check compares the loaded images.
        EXPECT_EQ(cancel.Glyph(), LoadBitmapResource("BBCLOSE"))
            << "Lukk carries the door, not Avbryt's red cross";
        EXPECT_TRUE(cancel.isEnabled());
        QTest::mouseClick(&cancel, Qt::LeftButton);
        EXPECT_EQ(wizard.result(), 1);
        EXPECT_EQ(wizard.ImportDone(), 0);
    }
}

TEST_F(WizardFixture, AFailedExportSaysWhyAndKeepsTheOldArchive)
{
    struct Case {
        const char* what;
        std::function<std::string()> target;  // makes what the case needs
        std::string oldArchive;               // at the target before the run; empty for none
    };
    const Case cases[] = {
        {"target folder cannot be made",
         [this] {
             WriteFile(dir_.Path() / "a file", "x");
             return dir_.File("a file") + "/backup.iez";
         },
         ""},
        {"no chosen file exists",
         [this] {
             // The files were ticked on the first page while they existed. Removing the data
             // folder now leaves the export nothing to copy.
             fs::remove_all(DataFolder());
             return dir_.File("old.iez");
         },
         "the old archive"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TfrmWizImportExport wizard;
        wizard.show();
        auto& next = *wizard.findChild<TMURButton*>(QStringLiteral("btnNext"));
        QTest::mouseClick(&next, Qt::LeftButton);
        // Two clicks lead past the choice and the file page, with all boxes left ticked, to the
        // target page.
        QTest::mouseClick(&next, Qt::LeftButton);
        // What the case needs happens while page 2 is shown: the files may go meanwhile.
        const std::string target = c.target();
        if (!c.oldArchive.empty())
            WriteFile(target, c.oldArchive);
        wizard.findChild<QLineEdit*>(QStringLiteral("eExpFilnavn"))
            ->setText(QString::fromStdString(target));
        // The replace question appears only when the target exists, so a dialog is armed only
        // then.
        if (!c.oldArchive.empty())
            WhenModal([](QWidget& box) { QTest::keyClick(&box, Qt::Key_Return); });
        QTest::mouseClick(&next, Qt::LeftButton);

        const QStringList lines =
            wizard.findChild<QPlainTextEdit*>(QStringLiteral("mStatus"))->toPlainText().split('\n');
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_FALSE(lines.back().isEmpty());
        EXPECT_FALSE(lines.back().contains(QStringLiteral("testet OK")))
            << lines.back().toStdString();
        EXPECT_EQ(ReadFile(target), c.oldArchive);
        auto& cancel = *wizard.findChild<TMURButton*>(QStringLiteral("btnAvbryt"));
        EXPECT_EQ(cancel.text(), QStringLiteral("&Lukk"));
        // After a run, Escape closes with result 1, like Lukk.
        QTest::keyClick(&wizard, Qt::Key_Escape);
        EXPECT_EQ(wizard.result(), 1) << "after a run Escape is Lukk";
    }
}

// A large notes file takes a while: the status page paints, the bar moves and the wizard's
// other events are handled while the export runs, not only once it has ended.
TEST_F(WizardFixture, TheStatusPagePaintsAndMovesWhileALargeExportRuns)
{
    // 16 MiB of seeded random bytes hardly compress and are the same on every run.
    std::string notes(16 << 20, '\0');
    std::mt19937 random(30);
    for (char& c : notes)
        c = static_cast<char>(random());  // hardly compressible, so the deflate takes its time
    WriteFile(fs::path(folder_) / "Rondavik.rvn", notes);

    ClickNext();
    ClickNext();
    Named<QLineEdit>("eExpFilnavn").setText(QString::fromStdString(dir_.File("stor.iez")));
    auto& bar = Named<QProgressBar>("ProgressBar1");
    auto& status = Named<QPlainTextEdit>("mStatus");
    // True only between the switch to the status page and the moment Cancel turns into Lukk.
    const auto running = [this] {
        return Page() == TfrmWizImportExport::kStatus && Cancel().text() != QStringLiteral("&Lukk");
    };
    // What the wizard's thread saw while the run went on.
    int ticks = 0;
    bool painted = false;
    int barMoves = 0;
    QTimer tick;
    // A zero-interval timer fires whenever the event loop is free. All counting happens inside the
    // synchronous ClickNext, so ticks above zero show that the export lets events through while it
    // runs.
    tick.setInterval(0);
    QObject::connect(&tick, &QTimer::timeout, [&] { ticks += running(); });
    QObject::connect(&bar, &QProgressBar::valueChanged, [&] { barMoves += running(); });
    struct PaintSeen : QObject {
        std::function<void()> seen;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                seen();
            return false;
        }
    } paints;
    // painted becomes true at the first paint during the run and then stays true.
    paints.seen = [&] { painted = painted || running(); };
    status.viewport()->installEventFilter(&paints);
    tick.start();
    ClickNext();
    tick.stop();
    status.viewport()->removeEventFilter(&paints);

    EXPECT_GT(ticks, 0) << "the wizard's events wait for the export";
    EXPECT_TRUE(painted) << "the status page is not painted while the export runs";
    // More than one change shows that the bar moved during the run, not only when it was set at
    // the end.
    EXPECT_GT(barMoves, 1);
    EXPECT_EQ(bar.value(), bar.maximum());
    // Seven files: the six data files plus VersionInfo.rvi.
    EXPECT_EQ(StatusLines().back(), QStringLiteral("...Alle 7 filer testet OK"));
    EXPECT_EQ(Cancel().text(), QStringLiteral("&Lukk"));
}

TEST_F(WizardFixture, ImportsTheChosenFilesWithAPauseEachAndSetsImportDone)
{
    GoToImport();
    EXPECT_EQ(Hint(), QStringLiteral("Åpne tidligere lagret innstillinger."));
    EXPECT_FALSE(Next().isEnabled()) << "no archive chosen yet";

    // An archive with every member and a two-line description. Memo1 is expected to show only the
    // first line.
    wizard_.ChooseArchive(QString::fromStdString(Archive(MemberSet().set(), "Første\nAndre")));
    EXPECT_TRUE(Next().isEnabled());
    EXPECT_FALSE(Named<QLabel>("lblImportNotValid").isVisible());
    EXPECT_TRUE(Named<QGroupBox>("gbImport").isVisible());
    EXPECT_EQ(Named<QLabel>("lblImportDato").text(),
              QStringLiteral("Lagret mandag 14. desember 2026 kl.14:36"));
    EXPECT_EQ(Named<QPlainTextEdit>("Memo1").toPlainText(), QStringLiteral("Første"));
    EXPECT_EQ(States(kImportBoxes, &QCheckBox::isChecked), "111111");
    EXPECT_EQ(States(kImportBoxes, &QCheckBox::isEnabled), "111111");

    ClickNext();
    ASSERT_EQ(Page(), TfrmWizImportExport::kImportFiles);
    EXPECT_EQ(Hint(),
              QStringLiteral("Velg hvilke tidligere lagret innstillinger du vil laste inn."));
    EXPECT_EQ(Next().text(), QStringLiteral("&Neste"));
    for (const char* name : kImportBoxes)
        Named<QCheckBox>(name).setChecked(false);
    EXPECT_FALSE(Next().isEnabled());
    Named<QCheckBox>("cbImportVenner").setChecked(true);
    Named<QCheckBox>("cbImportWallpaper").setChecked(true);
    ASSERT_TRUE(Next().isEnabled());

    // While the run goes on, its lines show and it cannot be cancelled.
    QStringList seenAtFirstPause;
    // At the first pause the log holds only the first file's line, so the pause follows each
    // file's line. reject() there must neither close the wizard nor leave Cancel enabled.
    onPause_ = [&] {
        if (pauses_ == 1) {
            seenAtFirstPause = StatusLines();
            wizard_.reject();
            EXPECT_TRUE(wizard_.isVisible()) << "Escape during the run";
            EXPECT_FALSE(Cancel().isEnabled());
        }
    };
    ClickNext();
    EXPECT_EQ(Page(), TfrmWizImportExport::kStatus);
    EXPECT_EQ(seenAtFirstPause, QStringList{QStringLiteral("Gjenoppretter ...Buddy.rvb")});
    // Two files ticked, so two pauses.
    EXPECT_EQ(pauses_, 2);
    EXPECT_EQ(StatusLines(),
              (QStringList{"Gjenoppretter ...Buddy.rvb", "Gjenoppretter ...Wallpaper.rvd",
                           "Fullført...", " ...2 filer ble gjenopprettet."}));
    // Only Friends and Wallpaper read back as FromArchive. Every other file keeps its Contents.
    for (const DataMemberInfo& info : kDataMembers) {
        const std::string name(MemberName(info.member));
        const bool restored =
            info.member == DataMember::Friends || info.member == DataMember::Wallpaper;
        EXPECT_EQ(ReadFile(folder_ + name),
                  restored ? FromArchive(info.member) : Contents(info.member))
            << name;
    }
    // ImportDone is 1 after the import and stays 1 after Lukk.
    EXPECT_EQ(wizard_.ImportDone(), 1);
    EXPECT_EQ(Cancel().text(), QStringLiteral("&Lukk"));
    QTest::mouseClick(&Cancel(), Qt::LeftButton);
    EXPECT_EQ(wizard_.result(), 1);
    EXPECT_EQ(wizard_.ImportDone(), 1);
}

TEST_F(WizardFixture, TheRestorePauseIsASecondWithEventsHandled)
{
    // Unlike wizard_, this wizard keeps its real pause.
    TfrmWizImportExport wizard;  // with its own pause
    wizard.show();
    wizard.findChild<QRadioButton*>(QStringLiteral("rbImport"))->setChecked(true);
    auto& next = *wizard.findChild<TMURButton*>(QStringLiteral("btnNext"));
    QTest::mouseClick(&next, Qt::LeftButton);
    wizard.ChooseArchive(QString::fromStdString(Archive(Only({DataMember::Notes}))));
    QTest::mouseClick(&next, Qt::LeftButton);

    QString shownDuringPause;
    // After 200 ms the timer fires inside the pause. This is possible only because the pause
    // handles events, and by then the log holds the one file's line.
    QTimer::singleShot(200, &wizard, [&] {
        shownDuringPause =
            wizard.findChild<QPlainTextEdit*>(QStringLiteral("mStatus"))->toPlainText();
    });
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(&next, Qt::LeftButton);
    // One file gives one pause, so the run lasts at least kRestorePauseMs.
    EXPECT_GE(clock.elapsed(), TfrmWizImportExport::kRestorePauseMs);
    EXPECT_EQ(shownDuringPause, QStringLiteral("Gjenoppretter ...Rondavik.rvn"));
    EXPECT_EQ(wizard.ImportDone(), 1);
}

TEST_F(WizardFixture, ArchivesThatCannotBeImportedAreRefusedWithTheRedMessage)
{
    const std::string marker = "Rondavik Export Archive";
    const RawMember version = Stored("VersionInfo.rvi", kVersionText);
    const RawMember notes = Deflated("Rondavik.rvn", "<notes/>");
    struct Case {
        const char* what;
        std::string bytes;
        // Only the "no data member" case has a valid VersionInfo.rvi, so only it keeps the info
        // box shown.
        bool showsInfo;  // the version-info member is in order
    };
    const Case cases[] = {
        {"not a zip file", "just text", false},
        {"no marker", RawZip({version, notes}, ""), false},
        {"no version info", RawZip({notes}, marker), false},
        {"version 2",
         RawZip({Stored("VersionInfo.rvi",
                        "Rondavik Export Archive\r\nVersion=2\r\nDate=14.12.2026 14:36:37\r\n"),
                 notes},
                marker),
         false},
        {"a member climbing out", RawZip({version, notes, Stored("../x", "out")}, marker), false},
        {"no data member", RawZip({version, Stored("readme.txt", "x")}, marker), true},
    };
    GoToImport();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A valid archive first: the refused one must undo what it offered.
        wizard_.ChooseArchive(QString::fromStdString(Archive(MemberSet().set(), "Beskrivelse")));
        ASSERT_TRUE(Next().isEnabled());
        // The same file is rewritten with each case's bytes.
        WriteFile(dir_.Path() / "refused.iez", c.bytes);
        wizard_.ChooseArchive(QString::fromStdString(dir_.File("refused.iez")));

        QLabel& message = Named<QLabel>("lblImportNotValid");
        EXPECT_TRUE(message.isVisible());
        EXPECT_EQ(message.text(),
                  QString::fromUtf8(kArchiveNotValidText.data(), kArchiveNotValidText.size()));
        EXPECT_FALSE(Next().isEnabled());
        EXPECT_EQ(States(kImportBoxes, &QCheckBox::isChecked), "000000");
        EXPECT_EQ(States(kImportBoxes, &QCheckBox::isEnabled), "000000");
        EXPECT_EQ(Named<QGroupBox>("gbImport").isVisible(), c.showsInfo);
        if (!c.showsInfo) {
            EXPECT_EQ(Named<QPlainTextEdit>("Memo1").toPlainText(), QString());
        }
    }
    // Nothing was restored, and cancelling leaves it so.
    wizard_.reject();
    EXPECT_EQ(wizard_.result(), 2);
    EXPECT_EQ(wizard_.ImportDone(), 0);
    for (const DataMemberInfo& info : kDataMembers)
        EXPECT_EQ(ReadFile(folder_ + std::string(MemberName(info.member))), Contents(info.member));
}

// The archive's field cannot be typed in and looks so: drawn on the grey of a disabled field,
// not on the white of the export's name field, which takes typing.
TEST_F(WizardFixture, TheArchiveFieldLooksReadOnly)
{
    GoToImport();
    auto& field = Named<QLineEdit>("eImportFilnavn");
    ASSERT_TRUE(field.isReadOnly());
    // The centre pixel of the field's rendering is compared with the palette's disabled Button
    // colour.
    const QImage shot = field.grab().toImage();
    const QColor inside = shot.pixelColor(shot.width() / 2, shot.height() / 2);
    EXPECT_EQ(inside, field.palette().color(QPalette::Disabled, QPalette::Button));
    EXPECT_NE(inside, Named<QLineEdit>("eExpFilnavn").palette().color(QPalette::Base));
}

TEST_F(WizardFixture, AnUnreadableDateIsShownInAnErrorBoxAndRefused)
{
    GoToImport();
    // The Date is not in day.month.year form. The parse error must appear in a modal box, and the
    // archive must be refused.
    WriteFile(dir_.Path() / "us.iez",
              RawZip({Stored("VersionInfo.rvi",
                             "Rondavik Export Archive\r\nVersion=1\r\nDate=12/14/2026 2:36 PM\r\n"),
                      Deflated("Data.rvd", "[Col]\r\n")},
                     "Rondavik Export Archive"));
    QString boxText;
    // Armed before ChooseArchive, which blocks in the error box until Return closes it.
    WhenModal([&](QWidget& box) {
        for (const QLabel* label : box.findChildren<QLabel*>())
            boxText += label->text();
        QTest::keyClick(&box, Qt::Key_Return);
    });
    wizard_.ChooseArchive(QString::fromStdString(dir_.File("us.iez")));
    EXPECT_TRUE(
        boxText.contains(QStringLiteral("'12/14/2026 2:36 PM' is not a valid date and time")))
        << boxText.toStdString();
    EXPECT_TRUE(Named<QLabel>("lblImportNotValid").isVisible());
    EXPECT_FALSE(Next().isEnabled());
}

// Only files that exist can be exported: the others are shown unticked and cannot be ticked.
// An existing archive of a typed name is replaced only when the user says Yes.
TEST_F(WizardFixture, ExportOffersTheFilesThatExistAndAsksBeforeReplacing)
{
    // With two files removed, their boxes must be unticked and disabled: "101011".
    fs::remove(folder_ + "Buddy.rvb");
    fs::remove(folder_ + "Countdowns.rvd");
    ClickNext();
    EXPECT_EQ(States(kExportBoxes, &QCheckBox::isChecked), "101011");
    EXPECT_EQ(States(kExportBoxes, &QCheckBox::isEnabled), "101011");
    ClickNext();
    const std::string target = dir_.File("last week.iez");
    WriteFile(target, "last week's archive");
    Named<QLineEdit>("eExpFilnavn").setText(QString::fromStdString(target));
    // Escape answers No. The wizard stays on the target page, and the old archive is kept.
    WhenModal([](QWidget& box) { QTest::keyClick(&box, Qt::Key_Escape); });  // No
    ClickNext();
    EXPECT_EQ(Page(), TfrmWizImportExport::kExportTarget);
    EXPECT_TRUE(Next().isVisible());
    EXPECT_EQ(ReadFile(target), "last week's archive");
}

// The description stops at what the import can read back, and says how much is left; a line
// break counts two.
TEST_F(WizardFixture, TheDescriptionStopsAtTheLimit)
{
    ClickNext();
    ClickNext();
    auto& memo = Named<QPlainTextEdit>("mExpBeskrivelse");
    auto& left = Named<QLabel>("lblBeskrivelseIgjen");
    EXPECT_EQ(left.text(), QStringLiteral("%1 tegn igjen").arg(kMaxDescriptionSize));
    QTest::keyClicks(&memo, QStringLiteral("ab"));
    QTest::keyClick(&memo, Qt::Key_Return);
    // "ab" counts 2 and the line break counts 2, which leaves kMaxDescriptionSize - 4.
    EXPECT_EQ(left.text(), QStringLiteral("%1 tegn igjen").arg(kMaxDescriptionSize - 4));
    // Pasted text beyond the limit is cut where it went in; typing at the limit adds nothing.
    memo.moveCursor(QTextCursor::Start);
    // Only kMaxDescriptionSize - 4 of the pasted x's fit before "ab\n". The text then ends with
    // "xab\n", and its size is exactly the limit.
    memo.insertPlainText(QString(static_cast<int>(kMaxDescriptionSize), QLatin1Char('x')));
    EXPECT_EQ(DescriptionSize(memo.toPlainText().toStdString()), kMaxDescriptionSize);
    EXPECT_TRUE(memo.toPlainText().endsWith(QStringLiteral("xab\n")));
    EXPECT_EQ(left.text(), QStringLiteral("0 tegn igjen"));
    QTest::keyClicks(&memo, QStringLiteral("y"));
    EXPECT_FALSE(memo.toPlainText().contains(QLatin1Char('y')));
    // Such an archive is written and tested.
    Named<QLineEdit>("eExpFilnavn").setText(QString::fromStdString(dir_.File("full.iez")));
    ClickNext();
    // A description at the limit is still written and verified with all seven files.
    EXPECT_EQ(StatusLines().back(), QStringLiteral("...Alle 7 filer testet OK"));
}

// Before the import runs, its last page says which files it replaces and that the present ones
// are kept, so that the import can be undone.
TEST_F(WizardFixture, TheLastPageNamesTheFilesReplaced)
{
    // With Buddy.rvb gone, Friends is added rather than replaced, so only Data.rvd and
    // Rondavik.rvn are named.
    fs::remove(folder_ + "Buddy.rvb");
    GoToImport();
    wizard_.ChooseArchive(QString::fromStdString(
        Archive(Only({DataMember::Settings, DataMember::Friends, DataMember::Notes}))));
    ClickNext();
    auto& replaced = Named<QLabel>("lblImportErstattes");
    EXPECT_EQ(replaced.text(),
              QStringLiteral("Disse filene blir erstattet: Data.rvd, Rondavik.rvn.\nFilene du "
                             "har nå, tas vare på i mappen Sikkerhetskopier, så importen kan "
                             "angres."));
    Named<QCheckBox>("cbImportInnstillinger").setChecked(false);
    Named<QCheckBox>("cbImportMerknader").setChecked(false);
    // Unticking Settings and Notes leaves only Friends, which replaces nothing.
    EXPECT_EQ(replaced.text(), QStringLiteral("Ingen filer blir erstattet; de valgte filene "
                                              "legges til. Importen kan angres."));
}

TEST_F(WizardFixture, TheFileDialogsFillTheNames)
{
    const std::string archive = Archive(Only({DataMember::Notes}));
    const QStringList filter{QStringLiteral("Rondavik Eksport (*.iez)")};
    FileDialogSeen seen;
    ClickNext();
    ClickNext();
    // The answer is prepared before the click opens the dialog. "ny" comes back with ".iez" added.
    AnswerFileDialog(seen, QString::fromStdString(dir_.File("ny")));
    QTest::mouseClick(&Named<TMURButton>("btnBrowse"), Qt::LeftButton);
    EXPECT_EQ(seen.name, QStringLiteral("SaveDialog1"));
    EXPECT_EQ(seen.filters, filter);
    EXPECT_EQ(Named<QLineEdit>("eExpFilnavn").text(), QString::fromStdString(dir_.File("ny.iez")));

    TfrmWizImportExport wizard;
    wizard.show();
    wizard.findChild<QRadioButton*>(QStringLiteral("rbImport"))->setChecked(true);
    QTest::mouseClick(wizard.findChild<TMURButton*>(QStringLiteral("btnNext")), Qt::LeftButton);
    auto& browse = *wizard.findChild<TMURButton*>(QStringLiteral("btnBrowse2"));
    seen = {};
    AnswerFileDialog(seen, QString::fromStdString(archive));
    QTest::mouseClick(&browse, Qt::LeftButton);
    EXPECT_EQ(seen.name, QStringLiteral("OpenDialog1"));
    EXPECT_EQ(seen.filters, filter);
    auto& name = *wizard.findChild<QLineEdit*>(QStringLiteral("eImportFilnavn"));
    EXPECT_EQ(name.text(), QString::fromStdString(archive));
    // Choosing a Notes-only archive through the dialog ticks its Notes box.
    EXPECT_TRUE(wizard.findChild<QCheckBox*>(QStringLiteral("cbImportMerknader"))->isChecked());

    seen = {};
    // An empty answer is a cancelled dialog. The chosen name stays, and Next stays enabled.
    AnswerFileDialog(seen, QString());  // cancelled: nothing changes
    QTest::mouseClick(&browse, Qt::LeftButton);
    EXPECT_EQ(seen.name, QStringLiteral("OpenDialog1"));
    EXPECT_EQ(name.text(), QString::fromStdString(archive));
    EXPECT_TRUE(wizard.findChild<TMURButton*>(QStringLiteral("btnNext"))->isEnabled());
}

}  // namespace
