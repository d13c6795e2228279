// The wallpaper wizard driven through its pages with a real picture, a data folder and a
// configuration folder of its own, and GSettings with the keyfile backend (GNOME's wallpaper
// keys written to a file in that folder). Each test runs in its own process, so the backend
// chosen here is the one GSettings uses.

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <functional>

#include "calendar/calendar_texts.h"
#include "calendar/regional_date.h"
#include "calendar/tdatetime.h"
#include "controls/mur_button.h"
#include "controls/mur_edit.h"
#include "platform/autostart.h"
#include "storage/data_folder.h"
#include "storage/ini_file.h"
#include "storage/settings.h"
#include "support/file_dialog_answer.h"
#include "support/rename_counter.h"
#include "support/temp_dir.h"
#include "wallpaper/silent_refresh.h"
#include "wallpaper/stored_wallpaper.h"
#include "wallpaper/wallpaper_files.h"
#include "wallpaper/wallpaper_finish.h"
#include "wallpaper/wallpaper_preview.h"
#include "wallpaper/wallpaper_wizard.h"

namespace {

using namespace rv;
using rvtest::AnswerFileDialog;
using rvtest::FileDialogSeen;
using rvtest::ScopedEnv;
using rvtest::TempDir;

constexpr QSize kScreen(640, 360);

CivilDate today()
{
    return DecodeDateInRange(Now());
}

template <typename T>
T* Named(QWidget& form, const char* name)
{
    T* widget = form.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

// The wizard's controls by their names.
struct Controls {
    explicit Controls(QWidget& w)
        : ePicFilename(Named<TMUREdit>(w, "ePicFilename")),
          btnBrowse(Named<TMURButton>(w, "btnBrowse")), imgPreview(Named<QLabel>(w, "imgPreview")),
          rgWallpaperPosition1(Named<QRadioButton>(w, "rgWallpaperPosition1")),
          rgWallpaperPosition2(Named<QRadioButton>(w, "rgWallpaperPosition2")),
          cbFromMonth(Named<QComboBox>(w, "cbFromMonth")),
          eFromYear(Named<TMUREdit>(w, "eFromYear")),
          udFromYear(Named<QScrollBar>(w, "udFromYear")),
          cbAutoSetOnBoot(Named<QCheckBox>(w, "cbAutoSetOnBoot")),
          cmbSkift(Named<QComboBox>(w, "cmbSkift")), cmbStil(Named<QComboBox>(w, "cmbStil")),
          cbIconFlaggdager(Named<QCheckBox>(w, "cbIconFlaggdager")),
          cbIconMoon(Named<QCheckBox>(w, "cbIconMoon")),
          cbInfoListe(Named<QCheckBox>(w, "cbInfoListe")), cbPos(Named<QComboBox>(w, "cbPos")),
          ePosX(Named<TMUREdit>(w, "ePosX")), ePosY(Named<TMUREdit>(w, "ePosY")),
          pnlCustomPos(Named<QWidget>(w, "pnlCustomPos")), cbSize(Named<QComboBox>(w, "cbSize")),
          eSizeW(Named<TMUREdit>(w, "eSizeW")), eSizeH(Named<TMUREdit>(w, "eSizeH")),
          pnlCustomSize(Named<QWidget>(w, "pnlCustomSize")),
          ePicNewFilename(Named<TMUREdit>(w, "ePicNewFilename")),
          btnBrowse2(Named<TMURButton>(w, "btnBrowse2"))
    {}
    TMUREdit* ePicFilename;
    TMURButton* btnBrowse;
    QLabel* imgPreview;
    QRadioButton* rgWallpaperPosition1;
    QRadioButton* rgWallpaperPosition2;
    QComboBox* cbFromMonth;
    TMUREdit* eFromYear;
    QScrollBar* udFromYear;
    QCheckBox* cbAutoSetOnBoot;
    QComboBox* cmbSkift;
    QComboBox* cmbStil;
    QCheckBox* cbIconFlaggdager;
    QCheckBox* cbIconMoon;
    QCheckBox* cbInfoListe;
    QComboBox* cbPos;
    TMUREdit* ePosX;
    TMUREdit* ePosY;
    QWidget* pnlCustomPos;
    QComboBox* cbSize;
    TMUREdit* eSizeW;
    TMUREdit* eSizeH;
    QWidget* pnlCustomSize;
    TMUREdit* ePicNewFilename;
    TMURButton* btnBrowse2;
};

// Answers every message box shown meanwhile: keeps its text, ticks "Ikke vis senere" when
// asked to, and presses OK.
class MessageAnswers {
public:
    explicit MessageAnswers(QWidget& wizard, bool tick = false)
    {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this, &wizard, tick] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!box || box == &wizard || qobject_cast<QFileDialog*>(box))
                return;
            const auto* text = box->findChild<QLabel*>(QStringLiteral("lblMessage"));
            texts.push_back(text ? text->text() : QString());
            if (auto* never = box->findChild<QCheckBox*>(); never && tick)
                never->setChecked(true);
            box->done(1);
        });
        timer_.start();
    }
    std::vector<QString> texts;

private:
    QTimer timer_;
};

class WallpaperWizard : public ::testing::Test {
protected:
    WallpaperWizard()
        : data_("XDG_DATA_HOME", home_.File("data")),
          config_("XDG_CONFIG_HOME", home_.File("config")),
          backend_("GSETTINGS_BACKEND", "keyfile"), desktop_("XDG_CURRENT_DESKTOP", "GNOME")
    {
        DropDataFolderCache();
        QImage picture(320, 180, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, qRgb(x % 256, y, 120));
        picture_ = home_.File("foto.jpg");
        EXPECT_TRUE(picture.save(QString::fromStdString(picture_), "JPEG"));
    }
    ~WallpaperWizard() override { DropDataFolderCache(); }

    // A wizard shown as its entry point shows it, composing for a small screen.
    std::unique_ptr<TfrmWizardWallpaper> Open()
    {
        auto wizard = std::make_unique<TfrmWizardWallpaper>();
        wizard->SetScreenSize(kScreen);
        wizard->show();
        wizard->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(wizard.get()));
        return wizard;
    }

    static Controls P(TfrmWizardWallpaper& w) { return Controls(w); }
    static int Page(TfrmWizardWallpaper& w) { return w.Pagecontrol1().currentIndex(); }
    static TMURButton& Neste(TfrmWizardWallpaper& w)
    {
        return *w.findChild<TMURButton*>(QStringLiteral("btnNeste"));
    }
    static void Next(TfrmWizardWallpaper& w)
    {
        const int page = Page(w);
        QTest::mouseClick(&Neste(w), Qt::LeftButton);
        if (page < TfrmWizardWallpaper::kPageCount - 1) {
            EXPECT_EQ(Page(w), page + 1);
        }
    }

    static std::string Stored(const char* key)
    {
        return ReadStringSetting(kWallpaperSection, key, "<none>", DataFileKind::Wallpaper);
    }
    std::string Keyfile() const
    {
        return rvtest::ReadFile(home_.Path() / "config/glib-2.0/settings/keyfile");
    }
    std::filesystem::path Autostart() const
    {
        return home_.Path() / "config/autostart" / kAutostartFileName;
    }

    TempDir home_;
    ScopedEnv data_;
    ScopedEnv config_;
    ScopedEnv backend_;
    ScopedEnv desktop_;
    std::string picture_;
};

TEST(WallpaperTarget, BmpExtension)
{
    struct Case {
        const char* chosen;
        const char* target;
    };
    const Case cases[] = {
        {"/home/ola/ny.jpg", "/home/ola/ny.bmp"},        {"/home/ola/ny", "/home/ola/ny.bmp"},
        {"/home/ola/ny.BMP", "/home/ola/ny.BMP"},        {"/home/ola/ny.Bmp", "/home/ola/ny.Bmp"},
        {"/home/ola/ny.tar.gz", "/home/ola/ny.tar.bmp"}, {"/home/o.la/ny", "/home/o.la/ny.bmp"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WithBmpExtension(QString::fromUtf8(c.chosen)), QString::fromUtf8(c.target))
            << c.chosen;
}

// Every page with choices off the defaults, then "Fullfør": the picture is written and
// installed, the logon entry made, the use counted, the success confirmed, every choice stored
// and "BootLast" gone.
TEST_F(WallpaperWizard, FinishWritesInstallsCountsConfirmsAndStores)
{
    std::filesystem::create_directories(DataFilePath(DataFileKind::Folder));
    WriteIntSetting("Stats", "Wallpaper", 4, DataFileKind::Data);
    WriteStringSetting(kWallpaperSection, "BootLast", "01.01.2026", DataFileKind::Wallpaper);

    auto wizard = Open();
    TfrmWizardWallpaper& w = *wizard;
    const Controls p = P(w);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Veiviser"));

    // Page 1: no picture yet.
    EXPECT_EQ(Page(w), 0);
    EXPECT_FALSE(Neste(w).isEnabled());
    p.ePicFilename->setText(QString::fromStdString(picture_));
    EXPECT_TRUE(Neste(w).isEnabled());
    EXPECT_FALSE(p.imgPreview->pixmap().isNull());
    p.rgWallpaperPosition1->setChecked(true);
    Next(w);

    // Page 2: this month and year are chosen.
    const CivilDate today = DecodeDateInRange(Now());
    EXPECT_EQ(w.SelectedMonth(), today.month);
    EXPECT_EQ(w.SelectedYear(), today.year);
    ASSERT_EQ(p.cbFromMonth->count(), 12);
    EXPECT_EQ(p.cbFromMonth->itemText(2), QStringLiteral("Mars"));
    p.cbFromMonth->setCurrentIndex(2);
    p.eFromYear->setText(QStringLiteral("2026"));
    p.cbAutoSetOnBoot->setChecked(true);
    Next(w);

    p.cmbSkift->setCurrentIndex(2);
    p.cmbStil->setCurrentIndex(3);
    Next(w);

    p.cbIconFlaggdager->setChecked(false);
    p.cbInfoListe->setChecked(true);
    Next(w);

    p.cbPos->setCurrentIndex(5);
    p.ePosX->setText(QStringLiteral("100"));
    p.ePosY->setText(QStringLiteral("80"));
    p.cbSize->setCurrentIndex(4);
    p.eSizeW->setText(QStringLiteral("400"));
    p.eSizeH->setText(QStringLiteral("250"));
    Next(w);

    // Page 6: the default target is the stable file in the data folder.
    const std::string target = DataFilePath(DataFileKind::Folder) + kWizardWallpaperTargetName;
    EXPECT_EQ(p.ePicNewFilename->text().toStdString(), target);
    EXPECT_EQ(Neste(w).text(), QStringLiteral("&Fullfør"));

    // Each settings file is written once, with the bytes that the keys written one at a time
    // would have left.
    const std::string folder = DataFilePath(DataFileKind::Folder);
    std::filesystem::copy_file(folder + "Data.rvd", home_.File("Data.before"));
    std::filesystem::copy_file(folder + "Wallpaper.rvd", home_.File("Wallpaper.before"));
    rvtest::RenameCounter renames(folder);
    MessageAnswers answers(w, true);
    QTest::mouseClick(&Neste(w), Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), TfrmWizardMal::kCancelResult);
    ASSERT_EQ(answers.texts.size(), 1u);
    EXPECT_EQ(answers.texts[0], QString::fromUtf8(kWallpaperSuccessText));
    EXPECT_EQ(renames.Count("Data.rvd"), 1);
    EXPECT_EQ(renames.Count("Wallpaper.rvd"), 1);

    const QImage written(QString::fromStdString(target), "BMP");
    EXPECT_EQ(written.size(), kScreen);
    EXPECT_NE(Keyfile().find("picture-uri='file://" + target + "'"), std::string::npos)
        << Keyfile();
    EXPECT_TRUE(std::filesystem::exists(Autostart()));
    EXPECT_EQ(ReadIntSetting("Stats", "Wallpaper", 0, DataFileKind::Data), 5);

    const std::pair<const char*, std::string> keys[] = {
        {"Wallpaper", picture_}, {"Walpaper Position", "1"},
        {"Month", "3"},          {"Year", "2026"},
        {"Skift", "2"},          {"Stil", "3"},
        {"Icon Flag", "0"},      {"Icon Moon", "1"},
        {"Icon 12", "0"},        {"Info Legend", "1"},
        {"Info List", "1"},      {"Position", "5"},
        {"PositionX", "100"},    {"PositionY", "80"},
        {"Size", "4"},           {"SizeW", "400"},
        {"SizeH", "250"},        {"Wallpaper Target", target},
        {"OnBoot", "1"},         {"BootLast", "<none>"},
    };
    for (const auto& [key, value] : keys)
        EXPECT_EQ(Stored(key), value) << key;

    const std::string dataBefore = home_.File("Data.before");
    WriteIniValue(dataBefore, "Stats", "Wallpaper", "5");
    WriteIniValue(dataBefore, "Messages", kWallpaperSuccessKey, "1");
    EXPECT_EQ(rvtest::ReadFile(folder + "Data.rvd"), rvtest::ReadFile(dataBefore));
    const std::string wallpaperBefore = home_.File("Wallpaper.before");
    for (const auto& [key, value] : keys)
        if (std::string_view(key) != "BootLast")
            WriteIniValue(wallpaperBefore, kWallpaperSection, key, value);
    DeleteIniValue(wallpaperBefore, kWallpaperSection, "BootLast");
    // And the look the composer drew with, for the logon refresh to draw the same.
    WriteIniValue(wallpaperBefore, kWallpaperSection, "Mark Alpha", "255");
    WriteIniValue(wallpaperBefore, kWallpaperSection, "Header Color", "0");
    WriteIniValue(
        wallpaperBefore, kWallpaperSection, "Work Area",
        "0,0," + std::to_string(kScreen.width()) + "," + std::to_string(kScreen.height()));
    EXPECT_EQ(rvtest::ReadFile(folder + "Wallpaper.rvd"), rvtest::ReadFile(wallpaperBefore));
}

// The second run shows the first run's choices with today's month and year; finishing with
// the automatic update off removes the logon entry, and the confirmation that was silenced in
// the first run stays away.
TEST_F(WallpaperWizard, SecondRunShowsTheStoredChoices)
{
    {
        auto wizard = Open();
        const Controls p = P(*wizard);
        p.ePicFilename->setText(QString::fromStdString(picture_));
        Next(*wizard);
        p.cbFromMonth->setCurrentIndex(today().month % 12);
        p.eFromYear->setText(QStringLiteral("2031"));
        p.cbAutoSetOnBoot->setChecked(true);
        Next(*wizard);
        p.cmbSkift->setCurrentIndex(4);
        Next(*wizard);
        p.cbIconMoon->setChecked(false);
        Next(*wizard);
        p.cbPos->setCurrentIndex(3);
        p.cbSize->setCurrentIndex(2);
        Next(*wizard);
        MessageAnswers answers(*wizard, true);
        Next(*wizard);
        EXPECT_EQ(answers.texts.size(), 1u);
        EXPECT_TRUE(std::filesystem::exists(Autostart()));
    }

    auto wizard = Open();
    TfrmWizardWallpaper& w = *wizard;
    const Controls p = P(w);
    EXPECT_EQ(p.ePicFilename->text().toStdString(), picture_);
    EXPECT_EQ(p.ePicFilename->cursorPosition(), p.ePicFilename->text().size());
    EXPECT_EQ(w.SelectedMonth(), today().month);
    EXPECT_EQ(w.SelectedYear(), today().year);
    EXPECT_TRUE(p.cbAutoSetOnBoot->isChecked());
    EXPECT_EQ(p.cmbSkift->currentIndex(), 4);
    EXPECT_FALSE(p.cbIconMoon->isChecked());
    EXPECT_EQ(p.cbPos->currentIndex(), 3);
    EXPECT_EQ(p.cbSize->currentIndex(), 2);
    EXPECT_FALSE(p.pnlCustomPos->isVisibleTo(&w));
    EXPECT_TRUE(p.rgWallpaperPosition2->isChecked());

    for (int i = 0; i < 5; ++i) {
        if (i == 1)
            p.cbAutoSetOnBoot->setChecked(false);
        Next(w);
    }
    MessageAnswers answers(w);
    Next(w);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(answers.texts.empty());
    EXPECT_FALSE(std::filesystem::exists(Autostart()));
    EXPECT_EQ(Stored("OnBoot"), "0");
    EXPECT_EQ(ReadIntSetting("Stats", "Wallpaper", 0, DataFileKind::Data), 2);
}

// The logon refresh composes exactly what the wizard made: the same picture, pixel for pixel,
// although Data.rvd's wallpaper look and the live work area changed in between; and the month
// the wizard finished counts as done, so the first logon has nothing to do.
TEST_F(WallpaperWizard, RefreshComposesWhatTheWizardMade)
{
    std::filesystem::create_directories(DataFilePath(DataFileKind::Folder));
    WriteIntSetting("Diverse", "AlphaBlend", 150, DataFileKind::Data);
    WriteBoolSetting("Col", "a", true, DataFileKind::Data);
    WriteIntSetting("Col", "av", 40, DataFileKind::Data);

    auto wizard = Open();
    TfrmWizardWallpaper& w = *wizard;
    // A panel of 24 pixels along the top of the screen.
    w.SetScreenSize(kScreen, QRect(0, 24, kScreen.width(), kScreen.height() - 24));
    const Controls p = P(w);
    p.ePicFilename->setText(QString::fromStdString(picture_));
    Next(w);
    p.cbAutoSetOnBoot->setChecked(true);  // this month, the wizard's default
    Next(w);
    p.cmbStil->setCurrentIndex(4);  // "Fylt sirkel", blended at the alpha
    Next(w);
    p.cbInfoListe->setChecked(true);
    Next(w);
    p.cbSize->setCurrentIndex(1);
    Next(w);
    MessageAnswers answers(w);
    Next(w);
    ASSERT_FALSE(w.isVisible());
    const std::string target = p.ePicNewFilename->text().toStdString();
    const QImage made(QString::fromStdString(target), "BMP");
    ASSERT_EQ(made.size(), kScreen);
    EXPECT_EQ(Stored("BootLast"), FormatShortDate(Now()));

    const auto refresh = [] { return ApplyStoredWallpaper(false, Now(), [] { return kScreen; }); };
    EXPECT_EQ(refresh(), RefreshOutcome::MonthAlreadyDone);

    WriteIntSetting("Diverse", "AlphaBlend", 40, DataFileKind::Data);
    DeleteSetting(kWallpaperSection, "BootLast", DataFileKind::Wallpaper);
    std::filesystem::remove(target);
    ASSERT_EQ(refresh(), RefreshOutcome::Applied);
    const QImage refreshed(QString::fromStdString(target), "BMP");
    ASSERT_EQ(refreshed.size(), kScreen);
    int differing = 0;
    for (int y = 0; y < kScreen.height(); ++y)
        for (int x = 0; x < kScreen.width(); ++x)
            differing += made.pixel(x, y) != refreshed.pixel(x, y) ? 1 : 0;
    EXPECT_EQ(differing, 0) << "pixels that the refresh drew otherwise than the wizard";
}

// A target that cannot be written or may not be written (a file of the user that is no picture,
// a name that the logon refresh could not act on): the error is shown, the wizard stays on its
// last page, and nothing is installed, registered, counted or stored. A picture that cannot be
// read, and a target that is the picture itself: the same, and the picture is left as it was.
TEST_F(WallpaperWizard, FailuresAreShownAndNothingIsStored)
{
    std::filesystem::create_directories(home_.Path() / "a folder.bmp");
    rvtest::WriteFile(home_.Path() / "broken.jpg", "not a picture");
    rvtest::WriteFile(home_.Path() / "letter.bmp", "Dear ...");
    struct Case {
        std::string picture;
        std::string target;
        const char* message;
    };
    const Case cases[] = {
        {picture_, home_.File("a folder.bmp"), "finnes og er ikke et bilde"},
        {picture_, home_.File("letter.bmp"), "finnes og er ikke et bilde"},
        {picture_, "ny.bmp", "er ikke oppgitt med full sti"},
        {picture_, home_.File("ny.png"), "slutter ikke på .bmp, .jpg eller .jpeg"},
        {picture_, home_.File("missing/ny.bmp"), "Unable to write to"},
        {home_.File("broken.jpg"), home_.File("ny.bmp"), "not a JPEG picture"},
        {picture_, picture_, "kan ikke lagres over bildet du valgte"},
    };
    const std::string photo = rvtest::ReadFile(picture_);
    for (const Case& c : cases) {
        auto wizard = Open();
        TfrmWizardWallpaper& w = *wizard;
        P(w).ePicFilename->setText(QString::fromStdString(c.picture));
        P(w).cbAutoSetOnBoot->setChecked(true);
        for (int i = 0; i < 5; ++i)
            Next(w);
        P(w).ePicNewFilename->setText(QString::fromStdString(c.target));
        MessageAnswers answers(w);
        Next(w);
        EXPECT_TRUE(w.isVisible()) << c.target;
        EXPECT_EQ(Page(w), 5);
        ASSERT_EQ(answers.texts.size(), 1u) << c.target;
        EXPECT_TRUE(answers.texts[0].contains(QString::fromUtf8(c.message)))
            << answers.texts[0].toStdString();
        EXPECT_FALSE(std::filesystem::exists(DataFilePath(DataFileKind::Wallpaper))) << c.target;
        EXPECT_EQ(ReadIntSetting("Stats", "Wallpaper", 0, DataFileKind::Data), 0);
        EXPECT_FALSE(std::filesystem::exists(Autostart()));
        EXPECT_EQ(Keyfile().find("picture-uri"), std::string::npos);
        EXPECT_EQ(rvtest::ReadFile(picture_), photo);
    }
    EXPECT_EQ(rvtest::ReadFile(home_.Path() / "letter.bmp"), "Dear ...");
}

TEST_F(WallpaperWizard, PageValidationAndCustomPanels)
{
    auto wizard = Open();
    TfrmWizardWallpaper& w = *wizard;
    const Controls p = P(w);

    p.ePicFilename->setText(QString::fromStdString(picture_ + ".missing"));
    EXPECT_FALSE(Neste(w).isEnabled());
    EXPECT_EQ(p.ePicFilename->ColorEnabled(), kInvalidNameColor);
    EXPECT_TRUE(p.imgPreview->pixmap().isNull());
    QTest::mouseClick(&Neste(w), Qt::LeftButton);
    EXPECT_EQ(Page(w), 0);
    p.ePicFilename->setText(QString::fromStdString(picture_));
    EXPECT_NE(p.ePicFilename->ColorEnabled(), kInvalidNameColor);
    Next(w);

    p.cbFromMonth->setCurrentIndex(-1);
    EXPECT_FALSE(Neste(w).isEnabled());
    p.cbFromMonth->setCurrentIndex(0);
    EXPECT_TRUE(Neste(w).isEnabled());
    p.eFromYear->setText(QStringLiteral("1949"));
    EXPECT_FALSE(Neste(w).isEnabled());
    QTest::keyClick(p.udFromYear, Qt::Key_Up);
    EXPECT_EQ(p.eFromYear->text(), QStringLiteral("1951"));
    // The upper arrow counts up, the lower one down.
    QTest::mouseClick(p.udFromYear, Qt::LeftButton, {}, QPoint(p.udFromYear->width() / 2, 2));
    EXPECT_EQ(p.eFromYear->text(), QStringLiteral("1952"));
    QTest::mouseClick(p.udFromYear, Qt::LeftButton, {},
                      QPoint(p.udFromYear->width() / 2, p.udFromYear->height() - 3));
    EXPECT_EQ(p.eFromYear->text(), QStringLiteral("1951"));
    EXPECT_TRUE(Neste(w).isEnabled());
    for (int i = 0; i < 3; ++i)
        Next(w);

    // The lists are wide enough for their longest entry ("25% av oppløsningen") in the font.
    for (QComboBox* list : {p.cbPos, p.cbSize})
        EXPECT_GE(list->width(), list->sizeHint().width()) << list->objectName().toStdString();
    for (int i = 0; i < p.cbPos->count(); ++i) {
        p.cbPos->setCurrentIndex(i);
        EXPECT_EQ(p.pnlCustomPos->isVisible(), i == 5) << i;
    }
    for (int i = 0; i < p.cbSize->count(); ++i) {
        p.cbSize->setCurrentIndex(i);
        EXPECT_EQ(p.pnlCustomSize->isVisible(), i == 4) << i;
    }
    Next(w);

    p.ePicNewFilename->setText(QString());
    EXPECT_FALSE(Neste(w).isEnabled());
    p.ePicNewFilename->setText(QString::fromStdString(picture_));
    EXPECT_TRUE(Neste(w).isEnabled());
    EXPECT_NE(p.ePicNewFilename->ColorEnabled(), kInvalidNameColor);
    // A new file in a folder that exists is a good target; a missing folder or a folder's own
    // name is not.
    const struct {
        std::string name;
        bool good;
    } targets[] = {{home_.File("ny.bmp"), true},
                   {home_.File("mangler") + "/ny.bmp", false},
                   {home_.Path().string(), false}};
    for (const auto& t : targets) {
        p.ePicNewFilename->setText(QString::fromStdString(t.name));
        EXPECT_EQ(p.ePicNewFilename->ColorEnabled() != kInvalidNameColor, t.good) << t.name;
        EXPECT_TRUE(Neste(w).isEnabled());
    }
}

// "Bla gjennom..." on the first page opens a picture; on the last, it names the new wallpaper,
// which always gets ".bmp". The save dialog proposes the default target: before the data folder
// exists it lists the nearest folder that does (here the home folder) with the bare name, so
// what the user types lands where the dialog shows.
TEST_F(WallpaperWizard, FileDialogs)
{
    auto wizard = Open();
    TfrmWizardWallpaper& w = *wizard;
    const Controls p = P(w);

    FileDialogSeen seen;
    AnswerFileDialog(seen, QString::fromStdString(picture_));
    QTest::mouseClick(p.btnBrowse, Qt::LeftButton);
    EXPECT_EQ(seen.title, QStringLiteral("Velg skrivebordsbakgrunn"));
    ASSERT_EQ(seen.filters.size(), 2);
    EXPECT_TRUE(
        seen.filters[0].startsWith(QStringLiteral("Bakgrunn bildefiler (*.bmp *.jpg *.jpeg")));
    EXPECT_TRUE(seen.filters[0].contains(QStringLiteral("*.png")));
    EXPECT_EQ(p.ePicFilename->text().toStdString(), picture_);

    const QFileInfo target(p.ePicNewFilename->text());
    ASSERT_FALSE(target.dir().exists()) << "the data folder is made only when saving";
    seen = {};
    AnswerFileDialog(seen, QStringLiteral("ny.jpg"));
    QTest::mouseClick(p.btnBrowse2, Qt::LeftButton);
    EXPECT_EQ(seen.title, QStringLiteral("Lagre skrivebordsbakgrunn som..."));
    EXPECT_EQ(seen.filters, QStringList{QStringLiteral("Bakgrunn bildefiler (*.bmp)")});
    EXPECT_EQ(seen.folder.toStdString(), home_.Path().string());
    EXPECT_EQ(seen.proposed.toStdString(), target.fileName().toStdString());
    EXPECT_EQ(p.ePicNewFilename->text().toStdString(), home_.File("ny.bmp"));
}

// Escape closes the wizard with result 2 and writes nothing.
TEST_F(WallpaperWizard, EscapeWritesNothing)
{
    auto wizard = Open();
    P(*wizard).ePicFilename->setText(QString::fromStdString(picture_));
    Next(*wizard);
    QTest::keyClick(wizard.get(), Qt::Key_Escape);
    EXPECT_FALSE(wizard->isVisible());
    EXPECT_EQ(wizard->result(), TfrmWizardMal::kCancelResult);
    EXPECT_FALSE(std::filesystem::exists(DataFilePath(DataFileKind::Folder)));
    EXPECT_FALSE(std::filesystem::exists(home_.Path() / "config"));
}

// Pages 3 to 5 show the wallpaper as composed: the picture, and the calendar in its place.
TEST_F(WallpaperWizard, LivePreviewFollowsTheChoices)
{
    auto wizard = Open();
    TfrmWizardWallpaper& w = *wizard;
    const Controls p = P(w);
    WallpaperPreview& preview = w.LivePreview();
    p.ePicFilename->setText(QString::fromStdString(picture_));
    p.rgWallpaperPosition2->setChecked(true);
    Next(w);
    EXPECT_FALSE(preview.isVisible());
    Next(w);
    EXPECT_TRUE(preview.isVisible());
    QSignalSpy ready(&preview, &WallpaperPreview::Ready);
    ASSERT_TRUE(ready.wait(20000));
    ASSERT_FALSE(preview.Shown().isNull()) << preview.Error().toStdString();
    EXPECT_TRUE(preview.Error().isEmpty());

    // The calendar, a quarter of the screen, moves from the top right to the bottom left: both
    // places change.
    const QImage before = preview.Shown();
    Next(w);
    Next(w);
    p.cbPos->setCurrentIndex(3);
    ASSERT_TRUE(ready.wait(20000));
    const QImage after = preview.Shown();
    ASSERT_EQ(before.size(), after.size());
    const QPoint topRight(before.width() * 85 / 100, before.height() * 20 / 100);
    const QPoint bottomLeft(before.width() * 15 / 100, before.height() * 75 / 100);
    EXPECT_NE(before.pixel(topRight), after.pixel(topRight));
    EXPECT_NE(before.pixel(bottomLeft), after.pixel(bottomLeft));
    Next(w);
    EXPECT_FALSE(preview.isVisible());
}

}  // namespace
