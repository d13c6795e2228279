// Fil → Angre siste import in the host: offered while there is an import to undo; asked, it puts
// back the files the import replaced, shows them at once and offers to start afresh.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <vector>

#include "main_window.h"
#include "storage/data_folder.h"
#include "support/temp_dir.h"
#include "transfer/export_archive.h"
#include "transfer/import_archive.h"
#include "transfer/restore.h"

namespace rv {
namespace {

// Answers the message boxes in turn with the button of the given text, keeping their texts.
class BoxAnswers {
public:
    // The timer ticks every 20 ms inside the modal loops of the boxes, which block the test's call
    // to trigger, and answers whatever box is active at that tick.
    explicit BoxAnswers(std::vector<QString> buttons) : buttons_(std::move(buttons))
    {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // Ticks with no visible box, or after every answer is used, do nothing, so a surplus
            // box stays unanswered.
            if (!box || !box->isVisible() || next_ >= buttons_.size())
                return;
            texts.push_back(box->text());
            // Button texts are compared with '&' removed, so a mnemonic in "&Yes" still matches
            // "Yes".
            for (QAbstractButton* button : box->buttons())
                if (button->text().remove(QLatin1Char('&')) == buttons_[next_])
                    button->click();
            // The index advances even when no button matched, so a box left open is answered with
            // the next text on a later tick.
            ++next_;
        });
        timer_.start();
    }
    std::vector<QString> texts;

private:
    std::vector<QString> buttons_;
    std::size_t next_ = 0;
    QTimer timer_;
};

class UndoImportTest : public ::testing::Test {
protected:
    // Members are built before this body and destroyed after the destructor's, so both cache drops
    // see XDG_DATA_HOME pointing at home_.
    UndoImportTest() { DropDataFolderCache(); }
    ~UndoImportTest() override { DropDataFolderCache(); }

    rvtest::TempDir home_;
    rvtest::ScopedEnv xdg_{"XDG_DATA_HOME", home_.Path().string()};
};

TEST_F(UndoImportTest, PutsBackWhatTheLastImportReplaced)
{
    const std::string folder = DataFolder();
    std::filesystem::create_directories(folder);
    // This f=1 is the state the undo must bring back.
    rvtest::WriteFile(folder + "Data.rvd", "[Col]\r\nf=1\r\n");
    TfrmHoved window(0, "");
    QMenu* file = window.menuBar()->findChild<QMenu*>();
    ASSERT_NE(file, nullptr);
    const QList<QAction*> actions = file->actions();
    const auto at = std::find(actions.begin(), actions.end(), window.UndoImportAction());
    ASSERT_NE(at, actions.end());
    EXPECT_EQ((*at)->text(), QStringLiteral("Angre siste &import"));
    // The signal lets the window refresh the action's enabled state, as opening the menu would.
    Q_EMIT file->aboutToShow();
    EXPECT_FALSE(window.UndoImportAction()->isEnabled()) << "no import yet";

    // An import of other settings, as the wizard makes it.
    rvtest::TempDir source;
    rvtest::WriteFile(source.Path() / "Data.rvd", "[Col]\r\nf=255\r\n");
    const std::string archive = source.File("a.iez");
    ASSERT_TRUE(ExportArchive({archive, source.Path().string() + "/",
                               MemberSet().set(IndexOf(DataMember::Settings)), "", Now()},
                              {})
                    .Verified());
    // Restoring the one settings member over Data.rvd gives the window an import to undo.
    ASSERT_EQ(RestoreMembers(ImportArchive(archive), MemberSet().set(), folder, {}).restored, 1);
    Q_EMIT file->aboutToShow();
    EXPECT_TRUE(window.UndoImportAction()->isEnabled());

    // The first box asks to undo and gets Yes; the second gets Senere, declining the offer to
    // start afresh.
    BoxAnswers answers({QStringLiteral("Yes"), QStringLiteral("Senere")});
    window.UndoImportAction()->trigger();
    // trigger returns only after both boxes are answered, so the file is read after the undo.
    EXPECT_EQ(rvtest::ReadFile(folder + "Data.rvd"), "[Col]\r\nf=1\r\n");
    ASSERT_EQ(answers.texts.size(), 2u);
    EXPECT_TRUE(answers.texts[0].contains(QStringLiteral("Vil du angre importen?")));
    EXPECT_EQ(answers.texts[1], QStringLiteral("Importen er angret."));
    EXPECT_TRUE(window.isEnabled());
}

}  // namespace
}  // namespace rv
