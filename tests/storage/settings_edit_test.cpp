// Several keys of a settings file written at once: the bytes are exactly those that the same
// changes written one at a time leave, and the file is renamed into place once.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "storage/atomic_file.h"
#include "storage/ini_file.h"
#include "storage/settings.h"
#include "storage/settings_edit.h"
#include "storage/text_encoding.h"
#include "support/rename_counter.h"
#include "support/temp_dir.h"

namespace {

using rv::SettingsEdit;
using rvtest::ReadFile;
using rvtest::WriteFile;

struct Change {
    enum Kind { Set, Delete, Count } kind;
    const char* section;
    const char* key;
    const char* value = "";
};

// What the settings functions did before an edit existed: one read-modify-write per key.
void OneByOne(const std::string& path, const std::vector<Change>& changes)
{
    for (const Change& c : changes) {
        switch (c.kind) {
        case Change::Set: rv::WriteIniValue(path, c.section, c.key, c.value); break;
        case Change::Delete: rv::DeleteIniValue(path, c.section, c.key); break;
        case Change::Count: {
            const std::int32_t n = rv::IntSettingValue(rv::ReadIniValue(path, c.section, c.key), 0);
            rv::WriteIniValue(path, c.section, c.key, std::to_string(n + 1));
            break;
        }
        }
    }
}

void Record(SettingsEdit& edit, const std::vector<Change>& changes)
{
    for (const Change& c : changes) {
        switch (c.kind) {
        case Change::Set: edit.WriteString(c.section, c.key, c.value); break;
        case Change::Delete: edit.Delete(c.section, c.key); break;
        case Change::Count: edit.Count(c.section, c.key); break;
        }
    }
}

TEST(SettingsEdit, TheBytesOfOneWriteAreThoseOfManyAndTheFileIsRenamedOnce)
{
    // Files as the host and other editors leave them.
    struct Fixture {
        const char* what;
        std::optional<std::string> bytes;  // nothing: no file yet
    };
    const std::vector<Fixture> fixtures = {
        {"no file", std::nullopt},
        {"empty", ""},
        {"CR LF with comments and blank lines",
         "; Rondavik\r\n[Col]\r\nbf=1\r\nf=65535\r\n\r\n[Stats]\r\nPrintM=4\r\n[Other]\r\nx = y "
         "\r\n"},
        {"LF without a last line end", "[Col]\nbf=0\n[WallWizLast]\nStil=3"},
        {"Windows-1252", "[Oppstart]\r\nNavn=K\xE5re\r\n[Col]\r\nf=1\r\n"},
        {"UTF-8 with its mark", "\xEF\xBB\xBF[Col]\r\nf=1\r\n"},
        {"UTF-16 with its mark", "\xFF\xFE" + rv::Utf8ToUtf16("[Col]\r\nf=1\r\n", false)},
        {"a section twice, keys in other letter case", "[col]\r\nF=1\r\n[Col]\r\nf=2\r\nE=3\r\n"},
    };
    const std::vector<Change> changes = {
        {Change::Set, "Col", "f", "16776960"},
        {Change::Set, "COL", "e", "255"},
        {Change::Delete, "Col", "bf"},
        {Change::Delete, "Col", "no such key"},
        {Change::Count, "Stats", "Wallpaper"},
        {Change::Set, "WallWizLast", "Wallpaper", "/a b/c.jpg"},
        {Change::Set, "WallWizLast", "Stil", "7"},
        {Change::Count, "Stats", "PrintM"},
        {Change::Delete, "WallWizLast", "BootLast"},
        {Change::Set, "Col", "f", "1"},
    };
    for (const Fixture& f : fixtures) {
        rvtest::TempDir dir;
        const std::string before = dir.File("before.rvd");
        const std::string after = dir.File("Data.rvd");
        if (f.bytes) {
            WriteFile(before, *f.bytes);
            WriteFile(after, *f.bytes);
        }
        OneByOne(before, changes);

        rvtest::RenameCounter renames(dir.Path().string());
        ASSERT_TRUE(renames.Watching());
        SettingsEdit edit(after);
        Record(edit, changes);
        edit.Commit();
        EXPECT_EQ(ReadFile(after), ReadFile(before)) << f.what;
        EXPECT_EQ(renames.Count("Data.rvd"), 1) << f.what;
        EXPECT_TRUE(edit.Empty()) << f.what;
    }
}

// A counter counts from what the file holds when the edit is committed, not when it began:
// another program's count in between is kept.
TEST(SettingsEdit, ACounterCountsOnWhatTheFileHoldsAtTheCommit)
{
    rvtest::TempDir dir;
    const std::string path = dir.File("Data.rvd");
    WriteFile(path, "[Stats]\r\nWallpaper=41\r\n");
    SettingsEdit edit(path);
    edit.Count("Stats", "Wallpaper");
    edit.Count("Stats", "PrintY");
    rv::WriteIniValue(path, "Stats", "Wallpaper", "100");
    edit.Commit();
    EXPECT_EQ(ReadFile(path), "[Stats]\r\nWallpaper=101\r\nPrintY=1\r\n");

    WriteFile(path, "[Stats]\r\nWallpaper=2147483647\r\nPrintM=tre\r\n");
    edit.Count("Stats", "Wallpaper");
    edit.Count("Stats", "PrintM");
    edit.Commit();
    EXPECT_EQ(ReadFile(path), "[Stats]\r\nWallpaper=2147483647\r\nPrintM=1\r\n");
}

TEST(SettingsEdit, NothingToChangeWritesNothingAndBadTextIsRefusedAtOnce)
{
    rvtest::TempDir dir;
    const std::string path = dir.File("Wallpaper.rvd");
    rvtest::RenameCounter renames(dir.Path().string());
    SettingsEdit edit(path);
    edit.Delete("WallWizLast", "BootLast");
    edit.Commit();
    EXPECT_EQ(renames.Count("Wallpaper.rvd"), 0);
    EXPECT_FALSE(std::filesystem::exists(path)) << "a delete never makes the file";

    // A line break would make a second key of the value; nothing of the edit is written then.
    edit.WriteString("WallWizLast", "Stil", "3");
    EXPECT_THROW(edit.WriteString("WallWizLast", "Wallpaper", "a\r\nOnBoot=1"), rv::WriteError);
    EXPECT_THROW(edit.WriteString("WallWizLast", "", "1"), rv::WriteError);
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
