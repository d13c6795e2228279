#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "storage/atomic_file.h"
#include "storage/folder_snapshot.h"
#include "storage/ini_file.h"
#include "storage/unprivileged_child.h"
#include "support/temp_dir.h"

namespace {

using rv::IniDocument;
using rvtest::ReadFile;
using rvtest::TempDir;
using rvtest::WriteFile;

// A file as the host writes it on Windows: CRLF line ends, comments, blank lines between
// sections, a key with blanks in its name, blanks around a value.
constexpr std::string_view kHostFile =
    "; Rondavik settings\r\n"
    "[Diverse]\r\n"
    "FormFade=1\r\n"
    "\r\n"
    "[Col]\r\n"
    "bf=1\r\n"
    "f = 65535 \r\n"
    "; the afternoon shift\r\n"
    "e=16711680\r\n"
    "\r\n"
    "; last wallpaper\r\n"
    "[WallWizLast]\r\n"
    "Walpaper Position=2\r\n"
    "Picture=C:\\Bilder\\fjell=1.jpg\r\n";

std::string Replaced(std::string_view text, std::string_view from, std::string_view to)
{
    std::string s(text);
    const std::size_t at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return s.replace(at, from.size(), to);
}

TEST(IniDocument, ReadsWithWindowsRules)
{
    const IniDocument doc = IniDocument::Parse(kHostFile);
    struct Case {
        const char* section;
        const char* key;
        std::optional<std::string> value;
    };
    const Case cases[] = {
        {"Col", "f", "65535"},  // blanks around the value dropped
        {"col", "BF", "1"},     // names without regard to case
        {"WALLWIZLAST", "walpaper position", "2"},
        {"WallWizLast", "Picture", "C:\\Bilder\\fjell=1.jpg"},  // the first "=" splits
        {"Diverse", "FormFade", "1"},
        {"Col", "n", std::nullopt},
        {"Colour", "f", std::nullopt},
        {"Col", "; the afternoon shift", std::nullopt},  // comments are no keys
    };
    for (const Case& c : cases)
        EXPECT_EQ(doc.Value(c.section, c.key), c.value) << c.section << "/" << c.key;
}

TEST(IniDocument, ReadsEdgesOfTheFormat)
{
    struct Case {
        std::string_view file;
        const char* section;
        const char* key;
        std::optional<std::string> value;
    };
    const Case cases[] = {
        {"k=0\n[A]\n", "A", "k", std::nullopt},        // keys before any section belong to none
        {"[A]\nk=1\nk=2\n[a]\nk=3\n", "a", "K", "1"},  // first section, first key
        {"[A]\nk\n", "A", "k", std::nullopt},          // a line without "=" is not a key
        {"[A]\nk=\n", "A", "k", ""},
        {"[A]\nk=  \"quoted\" ; not a comment  \n", "A", "k", "\"quoted\" ; not a comment"},
        {"  [ A ]  \n  k  =v\n", "A", "k", "v"},
        {"[Skrift]\nFØRSTE=1\n", "SKRIFT", "første", "1"},  // letters of the ANSI code page
        {"[A]\nk=1\r\n[B]\rk=2", "B", "k", "2"},            // mixed line ends, no final line end
        {"\xEF\xBB\xBF[A]\nk=1\n", "A", "k", "1"},
        {"", "A", "k", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IniDocument::Parse(c.file).Value(c.section, c.key), c.value) << c.file;
}

// Writing one key changes that one line (or adds one); every other byte stays.
TEST(IniDocument, WritesKeepEverythingElseByteForByte)
{
    struct Case {
        const char* what;
        std::function<void(IniDocument&)> change;
        std::string expected;
    };
    const Case cases[] = {
        {"replace", [](IniDocument& d) { d.SetValue("col", "E", "255"); },
         Replaced(kHostFile, "e=16711680", "e=255")},
        {"replace keeps the name as written", [](IniDocument& d) { d.SetValue("Col", "F", "1"); },
         Replaced(kHostFile, "f = 65535 ", "f =1")},
        {"add to section, before its trailing comment and blank line",
         [](IniDocument& d) { d.SetValue("Col", "n", "255"); },
         Replaced(kHostFile, "e=16711680\r\n", "e=16711680\r\nn=255\r\n")},
        {"add section at the end", [](IniDocument& d) { d.SetValue("Oppstart", "Mark", "3"); },
         std::string(kHostFile) + "[Oppstart]\r\nMark=3\r\n"},
        {"remove", [](IniDocument& d) { EXPECT_TRUE(d.Remove("COL", "bf")); },
         Replaced(kHostFile, "bf=1\r\n", "")},
        {"remove missing", [](IniDocument& d) { EXPECT_FALSE(d.Remove("Col", "n")); },
         std::string(kHostFile)},
    };
    for (const Case& c : cases) {
        IniDocument doc = IniDocument::Parse(kHostFile);
        c.change(doc);
        EXPECT_EQ(doc.Serialize(), c.expected) << c.what;
    }
}

TEST(IniDocument, WritesFollowTheFilesOwnShape)
{
    struct Case {
        std::string_view file;
        const char* section;
        const char* key;
        const char* value;
        std::string_view expected;
    };
    const Case cases[] = {
        {"", "S", "k", "v", "[S]\nk=v\n"},
        {"[A]\nk=1", "A", "j", "2", "[A]\nk=1\nj=2\n"},
        {"[A]\nk=1", "B", "x", "1", "[A]\nk=1\n[B]\nx=1\n"},
        {"[A]\r\n[B]\r\n", "A", "k", "1", "[A]\r\nk=1\r\n[B]\r\n"},
        {"\xEF\xBB\xBF[A]\n", "A", "k", "1", "\xEF\xBB\xBF[A]\nk=1\n"},
        // Windows-1252 (written by the host on Windows) comes back as UTF-8.
        {"[SkriftType]\r\nNavn=M\xF8te\r\n", "SkriftType", "X", "1",
         "[SkriftType]\r\nNavn=M\xC3\xB8te\r\nX=1\r\n"},
    };
    for (const Case& c : cases) {
        IniDocument doc = IniDocument::Parse(c.file);
        doc.SetValue(c.section, c.key, c.value);
        EXPECT_EQ(doc.Serialize(), c.expected) << c.file;
    }
    EXPECT_EQ(IniDocument::Parse("[A]\r\nNavn=M\xF8te\r\n").Value("A", "Navn"), "M\xC3\xB8te");
}

TEST(IniFile, OneReadOrWriteOfTheFileOnDisk)
{
    TempDir dir;
    const std::string path = dir.File("Data.rvd");
    EXPECT_EQ(rv::ReadIniValue(path, "A", "k"), std::nullopt);
    EXPECT_FALSE(rv::DeleteIniValue(path, "A", "k"));
    EXPECT_FALSE(std::filesystem::exists(path));  // deleting creates nothing

    rv::WriteIniValue(path, "A", "k", "1");
    EXPECT_EQ(ReadFile(path), "[A]\nk=1\n");
    WriteFile(path, std::string(kHostFile));  // the host writes in between
    EXPECT_EQ(rv::ReadIniValue(path, "Col", "e"), "16711680");
    rv::WriteIniValue(path, "Col", "e", "255");
    EXPECT_EQ(ReadFile(path), Replaced(kHostFile, "e=16711680", "e=255"));
    EXPECT_TRUE(rv::DeleteIniValue(path, "Col", "e"));
    EXPECT_EQ(ReadFile(path), Replaced(kHostFile, "e=16711680\r\n", ""));
}

// Names and values that would not read back as written (a line break would even add keys of
// its own) are refused like a refused write, and the file stays as it was.
TEST(IniFile, RefusesWhatCannotBeStored)
{
    TempDir dir;
    const std::string path = dir.File("Data.rvd");
    WriteFile(path, std::string(kHostFile));
    struct Case {
        const char* section;
        const char* key;
        std::string_view value;
    };
    const Case cases[] = {
        {"Col", "f", "1\r\n[Evil]\r\nx=1"},
        {"Col", "f",
         std::string_view("1\0"
                          "2",
                          3)},
        {"Col", "a=b", "1"},
        {"Col", "  ", "1"},
        {"Col", "[x", "1"},
        {"Col", ";x", "1"},
        {"Co]l", "f", "1"},
        {"Co\nl", "f", "1"},
    };
    for (const Case& c : cases) {
        try {
            rv::WriteIniValue(path, c.section, c.key, c.value);
            ADD_FAILURE() << "written: " << c.section << "/" << c.key;
        } catch (const rv::WriteError& e) {
            EXPECT_EQ(std::string(e.what()), "Unable to write to " + path);
        }
        EXPECT_EQ(ReadFile(path), kHostFile);
    }
}

// A file that may be written but not read: replacing it with a file of one key would lose all
// the others, so the write is refused. Runs as an ordinary user so that the permissions apply.
TEST(IniFile, UnreadableFileIsNotReplaced)
{
    TempDir dir;
    std::filesystem::permissions(dir.Path(), std::filesystem::perms(0777));
    const std::string path = dir.File("Data.rvd");
    WriteFile(path, std::string(kHostFile));
    std::filesystem::permissions(path, std::filesystem::perms(0222));
    const rvtest::ChildOutcome outcome = rvtest::RunAsOrdinaryUser([&]() -> std::string {
        if (rv::ReadIniValue(path, "Col", "e"))
            return "read an unreadable file";
        try {
            rv::WriteIniValue(path, "Col", "e", "1");
            return "written";
        } catch (const rv::WriteError& e) {
            return e.what() == "Unable to write to " + path ? "" : e.what();
        }
    });
    ASSERT_TRUE(outcome.ran) << outcome.failure;
    EXPECT_EQ(outcome.failure, "");
    EXPECT_EQ(ReadFile(path), kHostFile);
    EXPECT_EQ(rvtest::SnapshotFolder(dir.Path()).size(), 1u);
}

}  // namespace
