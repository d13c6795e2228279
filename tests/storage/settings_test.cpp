/*
 * Exercises the rv settings functions against a data folder kept under a temporary XDG_DATA_HOME.
 * It covers how integer, boolean, text and font values are parsed, the usage counter, deletion,
 * and the errors that writes raise when the folder is missing or read-only. The SettingsTest
 * fixture points XDG_DATA_HOME at a fresh TempDir and drops the data folder cache before and after
 * each test. Each test therefore looks up its folder again, and a test that needs the folder to
 * exist calls CreateDataFolder first. WriteFailure turns a WriteError into its message so that
 * cases can compare texts.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "storage/atomic_file.h"
#include "storage/color_value.h"
#include "storage/data_folder.h"
#include "storage/folder_snapshot.h"
#include "storage/settings.h"
#include "storage/unprivileged_child.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using namespace rv;
using rvtest::ReadFile;
using rvtest::ScopedEnv;
using rvtest::TempDir;
using rvtest::WriteFile;

constexpr DataFileKind kData = DataFileKind::Data;
constexpr DataFileKind kWallpaper = DataFileKind::Wallpaper;

// The data folder under a fresh XDG_DATA_HOME, created or not.
class SettingsTest : public ::testing::Test {
protected:
    // The cache is dropped at the start so that a folder found under an earlier test's environment
    // is not reused.
    void SetUp() override
    {
        SetPortableMarker(false);
        DropDataFolderCache();
    }
    void TearDown() override { DropDataFolderCache(); }

    void CreateDataFolder() { fs::create_directories(folder_); }
    std::string DataPath() const { return (folder_ / "Data.rvd").string(); }

    TempDir home_;
    // Declared after home_, so home_ is built first; members are initialised in declaration order,
    // and xdg_ reads home_'s path.
    ScopedEnv xdg_{"XDG_DATA_HOME", home_.Path().string()};
    fs::path folder_ = home_.Path() / "Tindvik" / "Rondavik";
};

// Returns the WriteError message, or "no error" when write returns normally; any other exception
// propagates.
std::string WriteFailure(const std::function<void()>& write)
{
    try {
        write();
    } catch (const WriteError& e) {
        return e.what();
    }
    return "no error";
}

TEST_F(SettingsTest, IntegerValues)
{
    CreateDataFolder();
    struct Case {
        const char* stored;
        std::int32_t expected;
    };
    // -99 is not any stored value in the table, so a refused value cannot be mistaken for a parsed
    // one.
    constexpr std::int32_t kDefault = -99;
    // Hex may start with 0x, 0X or $. Hex that fills 32 bits wraps to a negative number ($FFFFFFFF
    // gives -1), yet decimal 2147483648 and hex of 33 bits are refused. A bare prefix, trailing
    // letters, a decimal point or empty text also give the default.
    const Case cases[] = {
        {"0x1F", 31},
        {"0X1f", 31},
        {"$1F", 31},
        {"-5", -5},
        {"+5", 5},
        {"42", 42},
        {"0xFF000018", static_cast<std::int32_t>(kInfoBackgroundColor)},  // system colours
        {"$FFFFFFFF", -1},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"0x", kDefault},
        {"$", kDefault},
        {"12ab", kDefault},
        {"2147483648", kDefault},
        {"0x100000000", kDefault},
        {"", kDefault},
        {"word", kDefault},
        {"1.5", kDefault},
    };
    for (const Case& c : cases) {
        WriteStringSetting("Stats", "PrintY", c.stored, kData);
        EXPECT_EQ(ReadIntSetting("Stats", "PrintY", kDefault, kData), c.expected) << c.stored;
    }
    // A key that is absent gives the caller's default as well.
    EXPECT_EQ(ReadIntSetting("Stats", "Missing", 7, kData), 7);
    WriteIntSetting("Col", "f", -7, kData);
    EXPECT_EQ(ReadStringSetting("Col", "f", "", kData), "-7");
}

TEST_F(SettingsTest, BooleanValues)
{
    CreateDataFolder();
    struct Case {
        const char* stored;
        bool withTrue, withFalse;  // results with default true and with default false
    };
    // Any integer other than zero reads as true, and zero reads as false in hex too; text that is
    // not an integer, or empty text, gives back whichever default was passed.
    const Case cases[] = {
        {"2", true, true},     {"1", true, true},     {"-1", true, true},  {"0", false, false},
        {"0x0", false, false}, {"True", true, false}, {"ja", true, false}, {"", true, false},
    };
    for (const Case& c : cases) {
        WriteStringSetting("Col", "bf", c.stored, kData);
        EXPECT_EQ(ReadBoolSetting("Col", "bf", true, kData), c.withTrue) << c.stored;
        EXPECT_EQ(ReadBoolSetting("Col", "bf", false, kData), c.withFalse) << c.stored;
    }
    WriteBoolSetting("Col", "bf", true, kData);
    EXPECT_EQ(ReadStringSetting("Col", "bf", "", kData), "1");
    WriteBoolSetting("Col", "bf", false, kData);
    EXPECT_EQ(ReadStringSetting("Col", "bf", "", kData), "0");
}

TEST_F(SettingsTest, TextValuesAndTheLengthLimit)
{
    CreateDataFolder();
    EXPECT_EQ(ReadStringSetting("WallWizLast", "Picture", "standard", kWallpaper), "standard");
    WriteStringSetting("WallWizLast", "Picture", "/home/ola/Bilder/fjell og fjord.jpg", kWallpaper);
    EXPECT_EQ(ReadStringSetting("WallWizLast", "Picture", "", kWallpaper),
              "/home/ola/Bilder/fjell og fjord.jpg");
    // An empty stored value comes back empty and is not replaced by the default.
    WriteStringSetting("WallWizLast", "Picture", "", kWallpaper);
    EXPECT_EQ(ReadStringSetting("WallWizLast", "Picture", "standard", kWallpaper), "");
    // The wallpaper file and the settings file are two files.
    EXPECT_EQ(ReadStringSetting("WallWizLast", "Picture", "none", kData), "none");

    // At most 2047 characters come back, counted as characters, not bytes.
    std::string longText;
    // 1500 two-byte characters make 3000 bytes; the doubled value is 3000 characters, so the read
    // keeps kMaxSettingLength characters, which is 2 * kMaxSettingLength bytes.
    for (int i = 0; i < 1500; ++i)
        longText += "\xC3\xB8";  // ø
    WriteStringSetting("A", "k", longText + longText, kData);
    const std::string read = ReadStringSetting("A", "k", "", kData);
    EXPECT_EQ(read.size(), 2 * kMaxSettingLength);
    EXPECT_EQ(read, (longText + longText).substr(0, 2 * kMaxSettingLength));
}

TEST_F(SettingsTest, UsageCounterGrowsByOneFromZero)
{
    CreateDataFolder();
    // Each pass reads the counter with default 0 and writes back one more, so an absent key
    // becomes 1, then 2, then 3.
    for (int use = 1; use <= 3; ++use) {
        WriteIntSetting("Stats", "Wallpaper", ReadIntSetting("Stats", "Wallpaper", 0, kData) + 1,
                        kData);
        EXPECT_EQ(ReadIntSetting("Stats", "Wallpaper", 0, kData), use);
    }
}

TEST_F(SettingsTest, DeleteRemovesTheKeyOnly)
{
    CreateDataFolder();
    WriteFile(DataPath(), "[Messages]\r\nA=1\r\nB=1\r\n");
    // Section and key are matched regardless of letter case, and deleting a key that is not there
    // leaves the bytes unchanged.
    DeleteSetting("messages", "a", kData);
    EXPECT_EQ(ReadFile(DataPath()), "[Messages]\r\nB=1\r\n");
    DeleteSetting("Messages", "missing", kData);
    EXPECT_EQ(ReadFile(DataPath()), "[Messages]\r\nB=1\r\n");
}

// Reads of a missing data folder give the defaults; writes fail and create nothing.
TEST_F(SettingsTest, MissingDataFolder)
{
    EXPECT_TRUE(ReadBoolSetting("Diverse", "FormFade", true, kData));
    EXPECT_EQ(ReadIntSetting("Col", "f", 0x00FFFF, kData), 0x00FFFF);
    EXPECT_EQ(ReadFontRecordSetting("SkriftType", "Days", kData), std::nullopt);
    // The message carries the path of the file that would have been written.
    const std::string expected = "Unable to write to " + DataPath();
    EXPECT_EQ(WriteFailure([] { WriteBoolSetting("Diverse", "FormFade", false, kData); }),
              expected);
    EXPECT_EQ(WriteFailure([] { WriteIntSetting("Stats", "PrintM", 1, kData); }), expected);
    EXPECT_EQ(WriteFailure([] { WriteStringSetting("A", "k", "v", kData); }), expected);
    DeleteSetting("A", "k", kData);  // ignored
    EXPECT_FALSE(fs::exists(home_.Path() / "Tindvik"));
}

// A read-only data folder: every write fails with the path and nothing on disk changes. Runs as
// an ordinary user so that the permissions apply also when the tests run as root.
TEST_F(SettingsTest, ReadOnlyDataFolderRefusesEveryWrite)
{
    CreateDataFolder();
    const std::string hostFile = "; host\r\n[Col]\r\nf=255\r\n";
    WriteFile(DataPath(), hostFile);
    WriteFile(folder_ / "Wallpaper.rvd", "[WallWizLast]\r\nOnBoot=1\r\n");
    // Opens every folder from folder_ up to home_ itself for reading and traversal, so that the
    // ordinary user can reach the files.
    for (fs::path p = folder_; p != home_.Path().parent_path(); p = p.parent_path())
        fs::permissions(p, fs::perms(0755));
    // 0555 lets the child read the folder but not create or rename files in it.
    fs::permissions(folder_, fs::perms(0555));

    const auto before = rvtest::SnapshotFolder(home_.Path());
    const std::string dataPath = DataPath();
    const std::string wallpaperPath = (folder_ / "Wallpaper.rvd").string();
    // Runs in the child. It returns the first message that differs from the expected one; deletes
    // and reads must not throw, because an exception is reported as a failure.
    const rvtest::ChildOutcome outcome = rvtest::RunAsOrdinaryUser([&]() -> std::string {
        const std::pair<std::string, std::function<void()>> writes[] = {
            {dataPath, [] { WriteBoolSetting("Col", "bf", true, kData); }},
            {dataPath, [] { WriteIntSetting("Col", "f", 1, kData); }},
            {dataPath, [] { WriteStringSetting("Col", "f", "1", kData); }},
            {wallpaperPath, [] { WriteStringSetting("WallWizLast", "OnBoot", "0", kWallpaper); }},
        };
        for (const auto& [path, write] : writes) {
            const std::string got = WriteFailure(write);
            if (got != "Unable to write to " + path)
                return got;
        }
        DeleteSetting("Col", "f", kData);
        DeleteSetting("WallWizLast", "OnBoot", kWallpaper);
        // The value stays readable in the read-only folder and still holds the host file's 255.
        if (ReadIntSetting("Col", "f", 0, kData) != 255)
            return "the value could not be read";
        return {};
    });
    // ran is false when the child could not give up root, and then the test stops.
    ASSERT_TRUE(outcome.ran) << outcome.failure;
    EXPECT_EQ(outcome.failure, "");
    EXPECT_EQ(rvtest::SnapshotFolder(home_.Path()), before);
    EXPECT_EQ(ReadFile(DataPath()), hostFile);
}

TEST_F(SettingsTest, FontValues)
{
    CreateDataFolder();
    const std::string value = std::string("F3FFFFFF") + std::string(24, '0') + "BC020000" +
                              "01000001" + std::string(8, '0') + "417269616C" +
                              std::string(54, '0') + "FF000000";
    // The record is stored as a text of exactly 128 characters.
    ASSERT_EQ(value.size(), 128u);
    WriteStringSetting("SkriftType", "Days", value, kData);
    const std::optional<FontRecord> font = ReadFontRecordSetting("SkriftType", "Days", kData);
    ASSERT_TRUE(font);
    EXPECT_EQ(font->height, -13);
    EXPECT_EQ(font->faceName, "Arial");

    // Two characters short, the value makes the read throw StreamReadError instead of returning
    // nothing.
    WriteStringSetting("SkriftType", "Holiday", value.substr(0, 126), kData);
    EXPECT_THROW(
        {
            try {
                ReadFontRecordSetting("SkriftType", "Holiday", kData);
            } catch (const StreamReadError& e) {
                EXPECT_STREQ(e.what(), "Stream read error");
                throw;
            }
        },
        StreamReadError);
    // Only an empty value gives no font record.
    WriteStringSetting("SkriftType", "Holiday", "", kData);
    EXPECT_EQ(ReadFontRecordSetting("SkriftType", "Holiday", kData), std::nullopt);
}

}  // namespace
