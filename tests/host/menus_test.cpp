// The host window by keyboard: every menu entry has an Alt letter of its own within its menu,
// the menu titles and the window's labelled inputs share none, and the letters work.

#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "main_window.h"
#include "storage/data_folder.h"
#include "support/access_keys.h"
#include "support/temp_dir.h"

namespace rv {
namespace {

class HostMenus : public ::testing::Test {
protected:
    void SetUp() override { DropDataFolderCache(); }
    void TearDown() override { DropDataFolderCache(); }

    rvtest::TempDir home_;
    rvtest::ScopedEnv xdg_{"XDG_DATA_HOME", home_.Path().string()};
};

TEST_F(HostMenus, EveryEntryHasALetterOfItsOwn)
{
    TfrmHoved window(0, home_.File("no-library.so"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QStringList problems = rvtest::AccessKeyProblems(window);
    const QList<QAction*> titles = window.menuBar()->actions();
    ASSERT_GE(titles.size(), 4);
    for (QAction* title : titles) {
        ASSERT_NE(title->menu(), nullptr);
        problems << rvtest::MenuLetterProblems(*title->menu());
    }
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();

    // Alt+S puts the focus on the crew list.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), window.findChild<QComboBox*>(QStringLiteral("cbSkift")));
}

}  // namespace
}  // namespace rv
