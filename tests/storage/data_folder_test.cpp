#include <gtest/gtest.h>

#include "storage/data_folder.h"
#include "support/temp_dir.h"

namespace {

using namespace rv;
using rvtest::ScopedEnv;

class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetPortableMarker(false);
        DropDataFolderCache();
    }
    void TearDown() override
    {
        SetPortableMarker(false);
        DropDataFolderCache();
    }
};

TEST_F(DataFolderTest, PathsOfEveryKind)
{
    const ScopedEnv xdg("XDG_DATA_HOME", "/home/ola/.data");
    struct Case {
        int kind;
        const char* path;
    };
    const Case cases[] = {
        {0, "/home/ola/.data/Tindvik/Rondavik/Buddy.rvb"},
        {1, "/home/ola/.data/Tindvik/Rondavik/Data.rvd"},
        {2, "/home/ola/.data/Tindvik/Rondavik/Rondavik.rvn"},
        {3, "/home/ola/.data/Tindvik/Rondavik/Countdowns.rvd"},
        {4, "/home/ola/.data/Tindvik/Rondavik/Wallpaper.rvd"},
        {5, "/home/ola/.data/Tindvik/Rondavik/"},
        {6, "/home/ola/.data/Tindvik/Rondavik/Endringer.rvd"},
        {7, ""},
        {-1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DataFilePath(c.kind), c.path) << c.kind;
    EXPECT_EQ(DataFilePath(DataFileKind::Folder), DataFolder());
}

TEST_F(DataFolderTest, SpecialFolderRules)
{
    struct Case {
        std::optional<std::string> xdg, home;
        const char* expected;
    };
    const Case cases[] = {
        {"/x/data", "/home/kari", "/x/data/"},
        {"/x/data/", "/home/kari", "/x/data/"},
        {"relative/data", "/home/kari", "/home/kari/.local/share/"},  // must be absolute
        {"", "/home/kari", "/home/kari/.local/share/"},
        {std::nullopt, "/home/kari", "/home/kari/.local/share/"},
        {std::nullopt, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        const ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        const ScopedEnv home("HOME", c.home);
        EXPECT_EQ(SpecialFolderPath(), c.expected);
    }
    // No folder at all: the data folder is relative to the working directory.
    const ScopedEnv xdg("XDG_DATA_HOME", std::nullopt);
    const ScopedEnv home("HOME", std::nullopt);
    EXPECT_EQ(DataFolder(), "Tindvik/Rondavik/");
}

TEST_F(DataFolderTest, PortableUsesExecutableFolderAndCacheHolds)
{
    const ScopedEnv xdg("XDG_DATA_HOME", "/x/data");
    SetPortableMarker(true);
    const std::string exeFolder = ExecutableFolder();
    ASSERT_FALSE(exeFolder.empty());
    EXPECT_EQ(exeFolder.back(), '/');
    EXPECT_EQ(DataFilePath(1), exeFolder + "Data.rvd");

    // The first answer is kept for the life of the library.
    SetPortableMarker(false);
    EXPECT_EQ(DataFolder(), exeFolder);
    DropDataFolderCache();
    EXPECT_EQ(DataFolder(), "/x/data/Tindvik/Rondavik/");
}

TEST(PortableArgument, ExactMatchAfterProgramName)
{
    struct Case {
        std::vector<std::string> args;
        bool portable;
    };
    const Case cases[] = {
        {{"Rondavik"}, false},
        {{"Rondavik", "/portable"}, true},
        {{"Rondavik", "-x", "file", "/portable"}, true},
        {{"Rondavik", "/Portable"}, false},
        {{"Rondavik", "/PORTABLE"}, false},
        {{"Rondavik", "/portable2"}, false},
        {{"/portable"}, false},  // the program name itself is not a parameter
        {{}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HasPortableArgument(c.args), c.portable);
}

TEST(ProcessArguments, ReadsOwnCommandLine)
{
    const std::vector<std::string> args = ProcessArguments();
    ASSERT_FALSE(args.empty());
    EXPECT_NE(args[0].find("test_storage"), std::string::npos);
}

}  // namespace
