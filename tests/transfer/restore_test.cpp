// The import run and its undo: all files or none, the files replaced kept as a backup that the
// undo restores (removing what the import added), the five newest backups kept, and the paths of
// an imported Wallpaper.rvd checked before the logon refresh acts on them.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "storage/folder_snapshot.h"
#include "storage/unprivileged_child.h"
#include "transfer/export_archive.h"
#include "transfer/import_archive.h"
#include "transfer/import_backup.h"
#include "transfer/raw_zip.h"
#include "transfer/restore.h"
#include "transfer/transfer_test_support.h"

namespace {

using namespace rv;
using namespace rvtest;
namespace fs = std::filesystem;

const std::string kVersionText =
    "Rondavik Export Archive\r\nVersion=1\r\nDate=14.12.2026 14:36:37\r\n";

struct RestoreFixture : ::testing::Test {
    TempDir dir;
    std::string folder = dir.File("data") + "/";

    void SetUp() override { fs::create_directories(folder); }

    std::string Archive(const std::vector<RawMember>& members)
    {
        const std::string path = dir.File("import.iez");
        WriteFile(path, RawZip(members, "Rondavik Export Archive"));
        return path;
    }

    RestoreResult Import(const std::string& path, Recorder& rec)
    {
        const ImportArchive archive(path);
        EXPECT_TRUE(archive.Check().Valid()) << archive.Check().reason;
        return RestoreMembers(archive, MemberSet().set(), folder, rec.Events());
    }

    std::map<std::string, std::string> DataFiles() const
    {
        std::map<std::string, std::string> files;
        for (const DataMemberInfo& info : kDataMembers) {
            const std::string name(MemberName(info.member));
            if (fs::exists(folder + name))
                files[name] = ReadFile(folder + name);
        }
        return files;
    }
};

// One file that cannot be written stops all of them: nothing is restored, and the reason is
// said once, with the system's own words.
TEST_F(RestoreFixture, AFileThatCannotBeWrittenRestoresNothing)
{
    WriteFile(folder + "Rondavik.rvn", "my notes");
    fs::create_directory(folder + "Data.rvd");  // a folder where the settings file should be
    const std::string path =
        Archive({Stored("VersionInfo.rvi", kVersionText), Stored("Rondavik.rvn", "imported notes"),
                 Stored("Data.rvd", "imported settings")});
    const auto before = SnapshotFolder(folder);
    Recorder rec;
    const RestoreResult result = Import(path, rec);
    EXPECT_EQ(result.restored, 0);
    EXPECT_EQ(result.failures,
              std::vector<std::string>{"Kan ikke skrive i \"" + folder + "\": Is a directory"});
    EXPECT_EQ(rec.lines.back(), " ...0 filer ble gjenopprettet.");
    EXPECT_EQ(std::count(rec.lines.begin(), rec.lines.end(), "Fullført..."), 0);
    EXPECT_EQ(SnapshotFolder(folder), before);

    // A data folder this user may not write to: the same, for an ordinary user.
    fs::remove(folder + "Data.rvd");
    fs::permissions(dir.Path(), fs::perms(0755));
    fs::permissions(path, fs::perms(0644));
    fs::permissions(folder, fs::perms(0555));
    const ChildOutcome outcome = RunAsOrdinaryUser([&] {
        Recorder quiet;
        const ImportArchive archive(path);
        const RestoreResult refused =
            RestoreMembers(archive, MemberSet().set(), folder, quiet.Events());
        if (refused.restored != 0 || refused.failures.size() != 1)
            return std::string("restored in a read-only folder");
        if (refused.failures[0] != "Kan ikke skrive i \"" + folder + "\": Permission denied")
            return "reason: " + refused.failures[0];
        return std::string();
    });
    fs::permissions(folder, fs::perms(0755));
    ASSERT_TRUE(outcome.ran) << outcome.failure;
    EXPECT_EQ(outcome.failure, "");
    EXPECT_EQ(ReadFile(folder + "Rondavik.rvn"), "my notes");
}

// The undo puts back what the import replaced and removes what it added; the files it did not
// touch stay as they are now. What the undo replaces is itself kept.
TEST_F(RestoreFixture, TheUndoPutsBackWhatTheImportReplaced)
{
    WriteFile(folder + "Data.rvd", "my settings");
    WriteFile(folder + "Buddy.rvb", "my friends");
    Recorder rec;
    ASSERT_EQ(Import(Archive({Stored("VersionInfo.rvi", kVersionText),
                              Stored("Data.rvd", "imported settings"),
                              Stored("Rondavik.rvn", "imported notes")}),
                     rec)
                  .restored,
              2);
    EXPECT_EQ(DataFiles(), (std::map<std::string, std::string>{{"Data.rvd", "imported settings"},
                                                               {"Rondavik.rvn", "imported notes"},
                                                               {"Buddy.rvb", "my friends"}}));
    const std::vector<std::string> backups = BackupsOf(folder, kImportBackupPrefix);
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(fs::path(backups[0]).parent_path(), fs::path(folder + "Sikkerhetskopier"));
    // The backup is an ordinary archive: the wizard could import it as well.
    const ZipLook look = LookInto(backups[0]);
    ASSERT_EQ(look.members.size(), 3u);
    EXPECT_EQ(look.members[0].name, "Data.rvd");
    EXPECT_EQ(look.members[0].bytes, "my settings");
    EXPECT_EQ(look.members[1].name, "Manglende.rvi");
    EXPECT_EQ(look.members[1].bytes, "Rondavik.rvn\r\n");
    EXPECT_TRUE(CanUndoImport(folder));

    WriteFile(folder + "Buddy.rvb", "friends changed since");
    Recorder undo;
    const RestoreResult result = UndoLastImport(folder, undo.Events());
    EXPECT_TRUE(result.failures.empty()) << result.failures.front();
    EXPECT_EQ(undo.lines, (std::vector<std::string>{
                              "Angrer importen: " + fs::path(backups[0]).filename().string(),
                              "Gjenoppretter ...Data.rvd", "Fjerner ...Rondavik.rvn", "Fullført...",
                              " ...2 filer ble gjenopprettet."}));
    EXPECT_EQ(DataFiles(),
              (std::map<std::string, std::string>{{"Data.rvd", "my settings"},
                                                  {"Buddy.rvb", "friends changed since"}}));
    const std::vector<std::string> undone = BackupsOf(folder, kUndoBackupPrefix);
    ASSERT_EQ(undone.size(), 1u);
    EXPECT_EQ(LookInto(undone[0]).members[1].bytes, "imported notes");

    // Nothing to undo in a folder that saw no import.
    TempDir other;
    Recorder none;
    EXPECT_EQ(UndoLastImport(other.Path().string() + "/", none.Events()).failures,
              std::vector<std::string>{"Det finnes ingen import å angre"});
}

// The undo puts back the user's own changes file even when it was already damaged before the
// import (an archive to import with such a file is refused).
TEST_F(RestoreFixture, TheUndoPutsBackADamagedChangesFile)
{
    const std::string damaged = "Rondavik-endringer 1\n2027-07-05 fferie\n";
    WriteFile(folder + "Endringer.rvd", damaged);
    Recorder rec;
    const RestoreResult imported =
        Import(Archive({Stored("VersionInfo.rvi", kVersionText),
                        Stored("Endringer.rvd", "Rondavik-endringer 1\n2027-07-05 ferie\n")}),
               rec);
    ASSERT_EQ(imported.restored, 1) << (imported.failures.empty() ? "" : imported.failures[0]);
    Recorder undo;
    const RestoreResult result = UndoLastImport(folder, undo.Events());
    EXPECT_TRUE(result.failures.empty()) << result.failures.front();
    EXPECT_EQ(ReadFile(folder + "Endringer.rvd"), damaged);
}

TEST_F(RestoreFixture, TheFiveNewestBackupsAreKept)
{
    const std::string path =
        Archive({Stored("VersionInfo.rvi", kVersionText), Stored("Countdowns.rvd", "x")});
    for (int i = 0; i < 7; ++i) {
        WriteFile(folder + "Countdowns.rvd", "version " + std::to_string(i));
        Recorder rec;
        ASSERT_EQ(Import(path, rec).restored, 1);
    }
    const std::vector<std::string> backups = BackupsOf(folder, kImportBackupPrefix);
    ASSERT_EQ(backups.size(), 5u);
    // Newest first, also within one second; the two oldest are gone.
    for (std::size_t i = 0; i < backups.size(); ++i)
        EXPECT_EQ(LookInto(backups[i]).members[0].bytes, "version " + std::to_string(6 - i)) << i;
    EXPECT_EQ(std::distance(fs::directory_iterator(folder + "Sikkerhetskopier"), {}), 5);
}

// Path keys of an imported Wallpaper.rvd that the logon refresh may not act on are cleared,
// the lines say which and why, and every other key stays as the archive has it.
TEST_F(RestoreFixture, WallpaperPathsThatMayNotBeUsedAreCleared)
{
    WriteFile(dir.File("notes.txt"), "the user's own text");
    const std::string picture = dir.File("photo.jpg");
    WriteFile(picture, "\xFF\xD8\xFF\xE0 a JPEG");
    const auto wallpaper = [](const std::string& target, const std::string& photo) {
        return "[WallWizLast]\r\nWallpaper=" + photo + "\r\nStil=3\r\nWallpaper Target=" + target +
               "\r\nOnBoot=1\r\n";
    };
    struct Case {
        const char* what;
        std::string target;
        std::string photo;
        std::string restored;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"a good target and picture",
         dir.File("new.bmp"),
         picture,
         wallpaper(dir.File("new.bmp"), picture),
         {}},
        {"a picture there already",
         picture + ".jpg",
         picture,
         wallpaper(picture + ".jpg", picture),
         {}},
        {"another file of the user",
         dir.File("notes.txt"),
         picture,
         wallpaper("", picture),
         {"Wallpaper.rvd: \"Wallpaper Target\" er tømt. Den nye bakgrunnen \"" +
          dir.File("notes.txt") + "\" slutter ikke på .bmp, .jpg eller .jpeg."}},
        {"a relative picture and target",
         "x.bmp",
         "photo.jpg",
         wallpaper("", ""),
         {"Wallpaper.rvd: \"Wallpaper\" er tømt. Bildet \"photo.jpg\" er ikke oppgitt med full "
          "sti.",
          "Wallpaper.rvd: \"Wallpaper Target\" er tømt. Den nye bakgrunnen \"x.bmp\" er ikke "
          "oppgitt med full sti."}},
    };
    for (const Case& c : cases) {
        Recorder rec;
        ASSERT_EQ(Import(Archive({Stored("VersionInfo.rvi", kVersionText),
                                  Stored("Wallpaper.rvd", wallpaper(c.target, c.photo))}),
                         rec)
                      .restored,
                  1)
            << c.what;
        EXPECT_EQ(ReadFile(folder + "Wallpaper.rvd"), c.restored) << c.what;
        const std::vector<std::string> said(rec.lines.begin() + 1, rec.lines.end() - 2);
        EXPECT_EQ(said, c.lines) << c.what;
    }
    EXPECT_EQ(ReadFile(dir.File("notes.txt")), "the user's own text");
}

}  // namespace
