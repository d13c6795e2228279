#include <gtest/gtest.h>

#include <sys/stat.h>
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
        // Not UTF-8: the file would be read back as Windows-1252 as a whole (found by fuzzing).
        {"Col", "f", "C:\\bilder\\\xFF.bmp"},
        {"\xEF\xBB\xFF\xFEStats", "k", "1"},
        {"Col", "\xC3", "1"},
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

std::string Utf16(std::string_view ascii, bool bigEndian)
{
    std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (char c : ascii) {
        out += bigEndian ? '\0' : c;
        out += bigEndian ? c : '\0';
    }
    return out;
}

// A UTF-16 file is read as text and written back in UTF-16 with its mark; one that cannot be
// written back whole in one encoding is refused and left alone.
TEST(IniFile, Utf16FilesStayUtf16)
{
    TempDir dir;
    const std::string path = dir.File("Data.rvd");
    for (const bool bigEndian : {false, true}) {
        WriteFile(path, Utf16("[Stats]\r\nPrintM=41\r\n", bigEndian));
        EXPECT_EQ(rv::ReadIniValue(path, "Stats", "PrintM"), "41");
        rv::WriteIniValue(path, "Stats", "PrintM", "42");
        rv::WriteIniValue(path, "Stats", "PrintY", "1");
        EXPECT_EQ(ReadFile(path), Utf16("[Stats]\r\nPrintM=42\r\nPrintY=1\r\n", bigEndian));
    }
    // A character beyond the basic plane and a Norwegian letter come back as they were.
    using namespace std::string_literals;
    const std::string note = "\xFF\xFE[\0A\0]\0\n\0k\0=\0\xF8\0\x3D\xD8\x00\xDE\n\0"s;
    WriteFile(path, note);
    EXPECT_EQ(rv::ReadIniValue(path, "A", "k"), "\xC3\xB8\xF0\x9F\x98\x80");
    rv::WriteIniValue(path, "A", "n", "1");
    EXPECT_EQ(ReadFile(path), note + std::string("n\0=\0"
                                                 "1\0\n\0",
                                                 8));

    const std::string refused[] = {
        Utf16("[A]\nk=1\n", false) + "\x3D",                      // an odd number of bytes
        Utf16("[A]\nk=", false) + std::string("\x3D\xD8k\0", 4),  // a lone surrogate
        Utf16("[A]\nk=1\n", false).substr(2),                     // UTF-16 without its mark
    };
    for (const std::string& file : refused) {
        WriteFile(path, file);
        EXPECT_THROW(rv::WriteIniValue(path, "A", "k", "2"), rv::WriteError);
        EXPECT_EQ(ReadFile(path), file);
    }
}

// Only regular files of at most kDataFileLimit bytes are read: a FIFO would block, a device
// never end. They read as empty and are never written.
TEST(IniFile, NonRegularAndOversizedFilesReadAsEmpty)
{
    TempDir dir;
    ASSERT_EQ(::mkfifo(dir.File("fifo.rvd").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", dir.Path() / "zero.rvd");
    WriteFile(dir.Path() / "big.rvd", "[A]\nk=1\n");
    std::filesystem::resize_file(dir.Path() / "big.rvd", rv::kDataFileLimit + 1);
    for (const char* name : {"fifo.rvd", "zero.rvd", "big.rvd"}) {
        const std::string path = dir.File(name);
        EXPECT_EQ(rv::ReadIniValue(path, "A", "k"), std::nullopt) << name;
        EXPECT_THROW(rv::WriteIniValue(path, "A", "k", "2"), rv::WriteError) << name;
    }
    EXPECT_EQ(std::filesystem::file_size(dir.Path() / "big.rvd"), rv::kDataFileLimit + 1);
}

// Within a scope a file is read once: what another program writes meanwhile is not seen, what
// the library writes itself is. After the scope every read goes to the disk again.
TEST(IniFile, ReadScopeReadsEachFileOnce)
{
    TempDir dir;
    const std::string path = dir.File("Data.rvd");
    WriteFile(path, "[A]\nk=1\n");
    {
        const rv::SettingsReadScope scope;
        EXPECT_EQ(rv::ReadIniValue(path, "A", "k"), "1");
        WriteFile(path, "[A]\nk=2\nm=3\n");
        {
            const rv::SettingsReadScope inner;
            EXPECT_EQ(rv::ReadIniValue(path, "A", "m"), std::nullopt);
        }
        EXPECT_EQ(rv::ReadIniValue(path, "A", "k"), "1");
        rv::WriteIniValue(path, "A", "n", "4");  // written onto the file as it is on disk
        EXPECT_EQ(rv::ReadIniValue(path, "A", "m"), "3");
        EXPECT_EQ(rv::ReadIniValue(path, "A", "n"), "4");
        EXPECT_TRUE(rv::DeleteIniValue(path, "A", "n"));
        EXPECT_EQ(rv::ReadIniValue(path, "A", "n"), std::nullopt);
    }
    WriteFile(path, "[A]\nk=5\n");
    EXPECT_EQ(rv::ReadIniValue(path, "A", "k"), "5");
}

// Lookups answer from an index: the first section of a name and the first key in it win, with
// case folded as Windows folds it, also after changes.
TEST(IniDocument, IndexFollowsChanges)
{
    IniDocument doc = IniDocument::Parse("[\xC3\x86rfugl]\nk=1\nK=2\n[\xC3\xA6RFUGL]\nk=3\nj=4\n");
    EXPECT_EQ(doc.Value("\xC3\xA6rfugl", "K"), "1");
    EXPECT_EQ(doc.Value("\xC3\x86RFUGL", "j"), std::nullopt);  // only under the second header
    EXPECT_TRUE(doc.Remove("\xC3\x86rfugl", "k"));
    EXPECT_EQ(doc.Value("\xC3\x86rfugl", "k"), "2");
    doc.SetValue("Ny", "x", "5");
    doc.SetValue("\xC3\x86rfugl", "j", "6");
    EXPECT_EQ(doc.Value("ny", "X"), "5");
    EXPECT_EQ(doc.Value("\xC3\xA6rfugl", "J"), "6");
}

}  // namespace
