/*
 * Checks the panel autostart entry under XDG_CONFIG_HOME, which the fixture points at a fresh
 * temporary folder so each test starts without an entry. SetPanelShown writes or deletes the
 * desktop file directly, and the checkable action from MakePanelAction toggles the same file, its
 * checked state read from whether the file exists.
 */
#include "panel_autostart.h"

#include <QAction>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace rv {
namespace {

class PanelAutostart : public ::testing::Test {
protected:
    rvtest::TempDir config_;
    rvtest::ScopedEnv xdg_{"XDG_CONFIG_HOME", config_.Path().string()};
    std::string entry_ = config_.File("autostart/rondavik-tray.desktop");
};

TEST_F(PanelAutostart, SwitchedOnWritesAValidEntryAndOffRemovesIt)
{
    EXPECT_EQ(PanelEntryPath(), entry_);
    SetPanelShown(true, "/opt/my tray/rondavik-tray");
    const std::string text = rvtest::ReadFile(entry_);
    EXPECT_NE(text.find("\nExec=\"/opt/my tray/rondavik-tray\"\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nName=Rondavik i panelet\n"), std::string::npos) << text;
    // desktop-file-validate must exit 0, and the path is single-quoted because the temporary
    // folder's path is passed through the shell.
    EXPECT_EQ(std::system(("desktop-file-validate '" + entry_ + "'").c_str()), 0) << text;

    SetPanelShown(false, "/opt/my tray/rondavik-tray");
    EXPECT_FALSE(std::filesystem::exists(entry_));
    // A second switch-off with no file present must pass quietly.
    SetPanelShown(false, "/opt/my tray/rondavik-tray");  // already off: nothing to do
}

TEST_F(PanelAutostart, MenuEntryFollowsAndChangesTheEntry)
{
    QWidget window;
    QAction* off = MakePanelAction(&window);
    EXPECT_TRUE(off->isCheckable());
    EXPECT_FALSE(off->isChecked());
    off->trigger();
    EXPECT_TRUE(off->isChecked());
    EXPECT_TRUE(std::filesystem::exists(entry_));
    EXPECT_TRUE(MakePanelAction(&window)->isChecked()) << "a new window sees the entry";
    off->trigger();
    EXPECT_FALSE(std::filesystem::exists(entry_));
}

}  // namespace
}  // namespace rv
