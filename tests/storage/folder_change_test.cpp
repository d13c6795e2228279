// A change of several data files: whole or not at all. Commit puts every file in place; a
// change cut off at any step after its record is finished, or undone when a new file has gone
// missing, by the next program that takes the lock; what a killed run leaves is removed by age
// and by our own names only.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <map>
#include <string>

#include "storage/atomic_file.h"
#include "storage/data_lock.h"
#include "storage/folder_change.h"
#include "storage/intent_record.h"
#include "storage/temporary_files.h"
#include "support/temp_dir.h"

namespace {

using namespace rv;
using rvtest::ReadFile;
using rvtest::WriteFile;
namespace fs = std::filesystem;

class FolderChangeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        WriteFile(folder_ + "Data.rvd", "old settings");
        WriteFile(folder_ + "Rondavik.rvn", "old notes");
    }

    // Every file of the folder with its bytes; the lock file left out.
    std::map<std::string, std::string> Files() const
    {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(dir_.Path()))
            if (entry.path().filename() != ".Rondavik.lock")
                files[entry.path().filename().string()] =
                    entry.is_regular_file() ? ReadFile(entry.path()) : "<folder>";
        return files;
    }

    rvtest::TempDir dir_;
    std::string folder_ = dir_.Path().string() + "/";
};

TEST_F(FolderChangeTest, CommitPutsEveryFileInPlaceAndLeavesNothingElse)
{
    const DataLock lock(folder_);
    FolderChange change(folder_);
    change.Replace("Data.rvd", "new settings");
    change.Replace("Buddy.rvb", "new friends");
    change.Remove("Rondavik.rvn");
    change.Remove("Countdowns.rvd");  // not there: nothing to do
    // Nothing is in place before the commit.
    EXPECT_EQ(ReadFile(folder_ + "Data.rvd"), "old settings");
    change.Commit();
    EXPECT_EQ(Files(), (std::map<std::string, std::string>{{"Data.rvd", "new settings"},
                                                           {"Buddy.rvb", "new friends"}}));
}

TEST_F(FolderChangeTest, WithoutCommitNothingChangesAndNoNewFileStays)
{
    const auto before = Files();
    {
        FolderChange change(folder_);
        change.Replace("Data.rvd", "new settings");
        change.Replace("Wallpaper.rvd", "new wallpaper");
    }
    EXPECT_EQ(Files(), before);
    // A name that is not a data file's is never part of a change.
    FolderChange change(folder_);
    EXPECT_THROW(change.Replace("../Data.rvd", "x"), std::invalid_argument);
    EXPECT_THROW(change.Remove(".Rondavik.lock"), std::invalid_argument);
}

// A data file that is a symbolic link keeps its link; the file it points to is replaced, as
// every other write of ours does it.
TEST_F(FolderChangeTest, ALinkedDataFileKeepsItsLink)
{
    fs::create_directory(dir_.Path() / "synced");
    WriteFile(dir_.Path() / "synced" / "notes.xml", "old notes behind the link");
    fs::remove(folder_ + "Rondavik.rvn");
    fs::create_symlink("synced/notes.xml", folder_ + "Rondavik.rvn");
    const DataLock lock(folder_);
    FolderChange change(folder_);
    change.Replace("Rondavik.rvn", "new notes");
    change.Commit();
    EXPECT_TRUE(fs::is_symlink(folder_ + "Rondavik.rvn"));
    EXPECT_EQ(ReadFile(dir_.Path() / "synced" / "notes.xml"), "new notes");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_.Path() / "synced"), {}), 1);
}

// A change cut off after its record: each row is the state a kill leaves at one step, built by
// hand. Whoever takes the lock next finds the folder whole: every new file, or (a new file
// missing) every old one.
TEST_F(FolderChangeTest, AChangeCutOffIsFinishedOrUndoneByTheNextHolder)
{
    struct Cut {
        const char* what;
        bool dataRenamed;    // Data.rvd's new file already renamed into place
        bool notesRenamed;   // Rondavik.rvn's likewise
        bool notesLost;      // Rondavik.rvn's new file gone before it was renamed
        bool buddyRenamed;   // Buddy.rvb (new, there was none) in place
        bool wallpaperGone;  // Wallpaper.rvd (to be removed) already renamed to its saved name
        bool undone;
    };
    const std::vector<Cut> cuts = {
        {"record written, nothing renamed", false, false, false, false, false, false},
        {"one renamed", true, false, false, false, false, false},
        {"all renamed, record still there", true, true, false, true, true, false},
        {"a new file missing, nothing renamed", false, false, true, false, false, true},
        {"a new file missing, others renamed", true, false, true, true, true, true},
    };
    for (const Cut& c : cuts) {
        rvtest::TempDir dir;
        const std::string folder = dir.Path().string() + "/";
        WriteFile(folder + "Data.rvd", "old settings");
        WriteFile(folder + "Rondavik.rvn", "old notes");
        WriteFile(folder + "Wallpaper.rvd", "old wallpaper");
        IntentRecord record;
        const auto replace = [&](const std::string& name, const std::string& bytes,
                                 const std::string& suffix, bool renamed, bool lost) {
            const std::string fresh = folder + "." + name + ".tmp-" + suffix;
            const bool saved = fs::exists(folder + name);
            if (saved)
                fs::create_hard_link(folder + name, folder + "." + name + ".old-" + suffix);
            if (!lost)
                WriteFile(fresh, bytes);
            if (renamed)
                fs::rename(fresh, folder + name);
            record.entries.push_back({IntentEntry::Action::Replace, name, suffix, saved,
                                      bytes.size(), ContentHash(bytes)});
        };
        replace("Data.rvd", "new settings", "aaaa1111", c.dataRenamed, false);
        replace("Rondavik.rvn", "new notes", "bbbb2222", c.notesRenamed, c.notesLost);
        replace("Buddy.rvb", "new friends", "cccc3333", c.buddyRenamed, false);
        record.entries.push_back(
            {IntentEntry::Action::Remove, "Wallpaper.rvd", "dddd4444", false, 0, 0});
        if (c.wallpaperGone)
            fs::rename(folder + "Wallpaper.rvd", folder + ".Wallpaper.rvd.old-dddd4444");
        WriteFile(folder + ".Rondavik.intent", FormatIntentRecord(record));

        {
            const DataLock lock(folder);
        }

        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(dir.Path()))
            if (entry.path().filename() != ".Rondavik.lock")
                files[entry.path().filename().string()] = ReadFile(entry.path());
        const std::map<std::string, std::string> old = {{"Data.rvd", "old settings"},
                                                        {"Rondavik.rvn", "old notes"},
                                                        {"Wallpaper.rvd", "old wallpaper"}};
        const std::map<std::string, std::string> fresh = {{"Data.rvd", "new settings"},
                                                          {"Rondavik.rvn", "new notes"},
                                                          {"Buddy.rvb", "new friends"}};
        EXPECT_EQ(files, c.undone ? old : fresh) << c.what;
    }
}

// A record that is not one of ours names nothing the recovery may touch: it is removed and
// every file stays as it is.
TEST_F(FolderChangeTest, ARecordFromElsewhereTouchesNothing)
{
    WriteFile(folder_ + ".Data.rvd.tmp-aaaa1111", "planted");
    for (const std::string& record :
         {std::string(
              "Rondavik intent 1\nreplace ../Data.rvd aaaa1111 new 7 0000000000000000\nend\n"),
          std::string("Rondavik intent 1\nreplace Data.rvd aaaa1111 new 7 000000000000000g\nend\n"),
          std::string("Rondavik intent 2\nend\n"), std::string("garbage")}) {
        const auto before = Files();
        WriteFile(folder_ + ".Rondavik.intent", record);
        EXPECT_EQ(FinishInterruptedChange(folder_), Recovery::Failed) << record;
        EXPECT_EQ(Files(), before) << record;
    }
}

TEST_F(FolderChangeTest, StaleTemporaryFilesOfOursGoByAgeAndName)
{
    fs::create_directory(folder_ + "Sikkerhetskopier");
    const std::vector<std::string> ours = {
        ".Data.rvd.tmp-k3x9a0qz", ".Rondavik.rvn.old-7gh2m4pq", ".NyBakgrunn.jpg.tmp-abcdefgh",
        "..Rondavik.intent.tmp-00000000",
        "Sikkerhetskopier/.før-import-2026-12-17-053933.iez.tmp-q8w7e6r5"};
    const std::vector<std::string> notOurs = {".Data.rvd.tmp-short",
                                              ".bashrc.tmp-abcdefgh",
                                              "Data.rvd.tmp-abcdefgh",
                                              ".Data.rvd.bak-abcdefgh",
                                              ".NyBakgrunn.jpg.old-abcdefgh",
                                              "Sikkerhetskopier/.Data.rvd.tmp-abcdefgh",
                                              "Sikkerhetskopier/før-import-2026-12-17-053933.iez"};
    for (const std::string& name : ours)
        WriteFile(folder_ + name, "x");
    for (const std::string& name : notOurs)
        WriteFile(folder_ + name, "x");
    const auto now = std::chrono::system_clock::now();
    // Young files may belong to a program writing them now.
    EXPECT_EQ(RemoveStaleTemporaries(folder_, now + std::chrono::minutes(4)), 0);
    EXPECT_EQ(RemoveStaleTemporaries(folder_, now + std::chrono::minutes(6)),
              static_cast<int>(ours.size()));
    for (const std::string& name : ours)
        EXPECT_FALSE(fs::exists(folder_ + name)) << name;
    for (const std::string& name : notOurs)
        EXPECT_TRUE(fs::exists(folder_ + name)) << name;
}

// A temporary file being written when INT, TERM or HUP ends the program goes with it.
TEST(TemporaryFiles, ASignalRemovesTheFilesBeingWritten)
{
    rvtest::TempDir dir;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            RemoveTemporariesOnSignals();
            PendingFile file(dir.File("Data.rvd"));
            file.Write("half");
            const std::string& temp = file.TemporaryPath();
            (void)!::write(ready[1], temp.c_str(), temp.size());
            ::close(ready[1]);
            ::pause();
            ::_exit(0);
        }
        ::close(ready[1]);
        char path[4096] = {};
        ASSERT_GT(::read(ready[0], path, sizeof path - 1), 0);
        ::close(ready[0]);
        EXPECT_TRUE(fs::exists(path));
        ::kill(child, signal);
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << signal;
        EXPECT_FALSE(fs::exists(path)) << signal;
        EXPECT_FALSE(fs::exists(dir.File("Data.rvd"))) << signal;
    }
}

}  // namespace
