// The settings the host writes on its first start: only when Data.rvd is missing, the data
// folder created, shift colours marked, holiday font red and bold, dialogs fading in, and the
// own crew the user is asked for.

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <optional>
#include <vector>

#include "first_start.h"
#include "own_crew_dialog.h"
#include "shiftplan/mark_style.h"
#include "shiftplan/personal_schedule.h"
#include "storage/data_folder.h"
#include "storage/font_record.h"
#include "storage/font_record_qt.h"
#include "storage/ini_file.h"
#include "storage/settings.h"
#include "support/rename_counter.h"
#include "support/temp_dir.h"
#include "views/shift_color_settings.h"

namespace rv {
namespace {

// Every setting these tests read or write lives in Data.rvd.
constexpr DataFileKind kData = DataFileKind::Data;

// Each test gets a fresh home for XDG_DATA_HOME, so the data folder starts out missing; the
// data-folder cache is dropped on both sides so that no path from another test is used.
class FirstStartTest : public ::testing::Test {
protected:
    void SetUp() override { DropDataFolderCache(); }
    void TearDown() override { DropDataFolderCache(); }

    rvtest::TempDir home_;
    rvtest::ScopedEnv xdg_{"XDG_DATA_HOME", home_.Path().string()};
};

TEST_F(FirstStartTest, WritesWhatAUserExpectsIntoANewDataFolder)
{
    // The folder does not exist yet, so WriteFirstStartSettings has to create it as well as the
    // file.
    ASSERT_FALSE(std::filesystem::exists(DataFilePath(DataFileKind::Folder)));
    EXPECT_TRUE(WriteFirstStartSettings());
    ASSERT_TRUE(std::filesystem::is_regular_file(DataFilePath(DataFileKind::Data)));

    const ShiftColors colors = ReadShiftColorSettings();
    EXPECT_EQ(colors.morning, 0x00FFFFu);
    EXPECT_EQ(colors.afternoon, 0xFF0000u);
    EXPECT_EQ(colors.night, 0x0000FFu);
    EXPECT_EQ(colors.dayOff, kNoColor);
    EXPECT_EQ(ReadIntSetting("Col", "r", 0, kData), 0x008000);
    EXPECT_TRUE(ReadBoolSetting("Diverse", "FormFade", false, kData));

    struct FontCase {
        const char* key;
        QColor color;
        bool bold;
    };
    for (const FontCase& c :
         {FontCase{"Days", Qt::black, false}, FontCase{"Holiday", QColor(255, 0, 0), true},
          FontCase{"TextStyle", Qt::black, false}}) {
        // Starts from a font and colour unlike any expected value, so every field checked must
        // come from the setting.
        QFont font(QStringLiteral("Serif"), 30);
        QColor color(Qt::green);
        ReadFontSetting(font, color, "SkriftType", c.key, kData);
        EXPECT_EQ(color, c.color) << c.key;
        EXPECT_EQ(font.bold(), c.bold) << c.key;
        EXPECT_EQ(font.family(), QStringLiteral("Arial")) << c.key;
        // The written heights are 13 and 11 pixels, so the pixel size read back must lie between 9
        // and 15.
        EXPECT_GT(font.pixelSize(), 8) << c.key;
        EXPECT_LT(font.pixelSize(), 16) << c.key;
    }
}

// The first settings are one write of Data.rvd, whose bytes are those the keys written one at
// a time leave.
TEST_F(FirstStartTest, WritesTheFileOnceWithTheSameBytes)
{
    const std::string folder = DataFilePath(DataFileKind::Folder);
    std::filesystem::create_directories(folder);
    const std::string expected = home_.File("expected.rvd");
    // The height is stored negated: a size of 13 pixels is written as -13.
    const auto font = [](const char* face, int pixels, int weight, std::uint32_t color) {
        FontRecord record;
        record.height = -pixels;
        record.weight = weight;
        record.faceName = face;
        record.color = color;
        return FormatFontValue(record);
    };
    // Holiday is written as 0x0000FF and read back as QColor(255, 0, 0) in the first test, so the
    // stored value has red in its low byte.
    const struct {
        const char* section;
        const char* key;
        std::string value;
    } keys[] = {
        {"Col", "bf", "1"},
        {"Col", "f", std::to_string(0x00FFFF)},
        {"Col", "be", "1"},
        {"Col", "e", std::to_string(0xFF0000)},
        {"Col", "bn", "1"},
        {"Col", "n", std::to_string(0x0000FF)},
        {"Col", "br", "0"},
        {"Col", "r", std::to_string(0x008000)},
        {"SkriftType", "Days", font("Arial", 13, 400, 0x000000)},
        {"SkriftType", "Holiday", font("Arial", 13, 700, 0x0000FF)},
        {"SkriftType", "TextStyle", font("Arial", 11, 400, 0x000000)},
        {"Diverse", "FormFade", "1"},
        {"Oppstart", "Mark", std::to_string(stilStorTrekant)},
    };
    // Writes the keys one at a time into a separate file; a single combined write must match its
    // bytes.
    for (const auto& k : keys)
        WriteIniValue(expected, k.section, k.key, k.value);

    // Counts renames onto files in the folder; exactly one rename of Data.rvd is taken as one
    // write.
    rvtest::RenameCounter renames(folder);
    ASSERT_TRUE(WriteFirstStartSettings());
    EXPECT_EQ(renames.Count("Data.rvd"), 1);
    EXPECT_EQ(rvtest::ReadFile(DataFilePath(DataFileKind::Data)), rvtest::ReadFile(expected));

    // With the own crew answered: still one write, the crew as the own and the shown one.
    std::filesystem::remove(DataFilePath(DataFileKind::Data));
    // Answering D adds MinSkift=D and Skift=3 to the expected file.
    WriteIniValue(expected, "Oppstart", "MinSkift", "D");
    WriteIniValue(expected, "Oppstart", "Skift", "3");
    rvtest::RenameCounter again(folder);
    // With Data.rvd removed this is a first start again, and after the write it is not.
    ASSERT_TRUE(IsFirstStart());
    ASSERT_TRUE(WriteFirstStartSettings(D_Skift));
    EXPECT_FALSE(IsFirstStart());
    EXPECT_EQ(again.Count("Data.rvd"), 1);
    EXPECT_EQ(rvtest::ReadFile(DataFilePath(DataFileKind::Data)), rvtest::ReadFile(expected));
    EXPECT_EQ(ReadOwnCrew(), D_Skift);
}

// The question of the first start: the crew shown is offered, Enter takes the crew chosen,
// Escape declines.
TEST_F(FirstStartTest, AsksForTheOwnCrewWithTheShownOneOffered)
{
    struct Case {
        TrvSkift shown;
        std::vector<Qt::Key> keys;
        std::optional<TrvSkift> answer;
    };
    // In the second case, two steps down from A reach C before Return; Escape in the third case
    // gives no answer.
    const Case cases[] = {
        {C_Skift, {Qt::Key_Return}, C_Skift},
        {A_Skift, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}, C_Skift},
        {E_Skift, {Qt::Key_Escape}, std::nullopt},
    };
    for (const Case& c : cases) {
        QString offered;
        // AskOwnCrew blocks on a modal dialog, so a timer polls every 10 ms until the dialog is
        // visible, then records the offered crew and sends the keys.
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<TfrmMinSkift*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            poll.stop();
            auto* box = dialog->findChild<QComboBox*>(QStringLiteral("cbMinSkift"));
            offered = box->currentText();
            for (const Qt::Key key : c.keys)
                QTest::keyClick(box, key);
        });
        poll.start();
        EXPECT_EQ(AskOwnCrew(c.shown), c.answer) << CrewName(c.shown);
        // The offered text is the crew's name, turned into a QString with its explicit size.
        EXPECT_EQ(offered, QString::fromUtf8(CrewName(c.shown).data(),
                                             static_cast<qsizetype>(CrewName(c.shown).size())))
            << CrewName(c.shown);
    }
}

TEST_F(FirstStartTest, LeavesAnExistingSettingsFileAlone)
{
    std::filesystem::create_directories(DataFilePath(DataFileKind::Folder));
    // One key in an existing Data.rvd makes this no first start: the call returns false and adds
    // nothing, as the missing key e read back as -1 shows.
    WriteIntSetting("Col", "f", 0x123456, kData);
    EXPECT_FALSE(WriteFirstStartSettings());
    EXPECT_EQ(ReadIntSetting("Col", "f", 0, kData), 0x123456);
    EXPECT_EQ(ReadIntSetting("Col", "e", -1, kData), -1) << "nothing else was added";
}

}  // namespace
}  // namespace rv
