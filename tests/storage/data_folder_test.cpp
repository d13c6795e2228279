/*
 * Checks how data file paths are derived. The folder comes from XDG_DATA_HOME or HOME, or from the
 * executable's folder when the portable marker is set, and each kind has a fixed file name under
 * Tindvik/Rondavik. The chosen folder is cached, so each test clears the marker and the cache.
 * Also checks the portable argument match and that the process reads its own command line.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "storage/data_folder.h"
#include "storage/settings.h"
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
    // Both ends reset, since the marker and the cache outlive a test and one test sets the marker.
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
    // Kinds 0 to 6 name a file, or for 5 the folder itself with its trailing slash. Kinds 7 and -1
    // name nothing.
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
    // A trailing slash is not doubled. An empty or relative XDG_DATA_HOME falls back to
    // HOME/.local/share/, and with neither set the result is empty.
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
}

// With neither XDG_DATA_HOME nor HOME no data folder can be named. Nothing takes the working
// directory's place: reads give their defaults, writes refuse with the reason, and the working
// directory stays empty.
TEST_F(DataFolderTest, WithoutAHomeNothingIsReadOrWrittenHere)
{
    const ScopedEnv xdg("XDG_DATA_HOME", std::nullopt);
    const ScopedEnv home("HOME", std::nullopt);
    rvtest::TempDir here;
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(here.Path());
    // The working directory holds a value that the read below must not return.
    rvtest::WriteFile(here.Path() / "Data.rvd", "[Col]\r\nf=5\r\n");  // must not be read

    EXPECT_THROW(DataFolder(), NoDataFolderError);
    try {
        DataFilePath(DataFileKind::Data);
        ADD_FAILURE() << "a path without a data folder";
    } catch (const NoDataFolderError& e) {
        EXPECT_STREQ(e.what(),
                     "Finner ingen mappe til Rondavik-dataene: verken XDG_DATA_HOME eller HOME "
                     "er satt.");
    }
    EXPECT_EQ(DataFilePath(7), "") << "an unknown kind names nothing, as before";
    // The read falls back to its default 7 rather than the 5 in the working directory. The write
    // throws while the delete returns quietly, and neither touches that file.
    EXPECT_EQ(ReadIntSetting("Col", "f", 7, DataFileKind::Data), 7);
    EXPECT_THROW(WriteIntSetting("Col", "f", 1, DataFileKind::Data), NoDataFolderError);
    DeleteSetting("Col", "f", DataFileKind::Data);
    EXPECT_EQ(rvtest::ReadFile(here.Path() / "Data.rvd"), "[Col]\r\nf=5\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(here.Path()), {}), 1);
    // The working directory is put back before the TempDir holding it is destroyed at scope end.
    std::filesystem::current_path(before);
}

TEST_F(DataFolderTest, PortableUsesExecutableFolderAndCacheHolds)
{
    const ScopedEnv xdg("XDG_DATA_HOME", "/x/data");
    SetPortableMarker(true);
    const std::string exeFolder = ExecutableFolder();
    ASSERT_FALSE(exeFolder.empty());
    EXPECT_EQ(exeFolder.back(), '/');
    // With the marker set, XDG_DATA_HOME plays no part.
    EXPECT_EQ(DataFilePath(1), exeFolder + "Data.rvd");

    // The first answer is kept for the life of the library.
    SetPortableMarker(false);
    EXPECT_EQ(DataFolder(), exeFolder);
    DropDataFolderCache();
    // After the cache is dropped, the path comes from XDG_DATA_HOME again, with Tindvik/Rondavik/
    // appended.
    EXPECT_EQ(DataFolder(), "/x/data/Tindvik/Rondavik/");
}

TEST(PortableArgument, ExactMatchAfterProgramName)
{
    struct Case {
        std::vector<std::string> args;
        bool portable;
    };
    // Only an exact, case-sensitive /portable counts, at any place after the program name.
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
    // The first entry names the running test program.
    EXPECT_NE(args[0].find("test_storage"), std::string::npos);
}

}  // namespace
