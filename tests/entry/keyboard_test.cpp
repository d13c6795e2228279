// Every dialog of the library by keyboard alone: each wizard page opens with the focus on its
// first control, Tab walks the page before the buttons, Return goes forward, and on every page
// of every dialog the buttons and the labels of inputs carry Alt letters of their own.

#include <gtest/gtest.h>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QImage>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "about/about_box_qt.h"
#include "controls/date_picker.h"
#include "controls/mur_button.h"
#include "controls/mur_edit.h"
#include "dialogs/wizard_template.h"
#include "notes/maintain_notes_qt.h"
#include "print/print_wizard.h"
#include "shiftplan/notes_library.h"
#include "storage/data_folder.h"
#include "support/access_keys.h"
#include "support/temp_dir.h"
#include "transfer/export_archive.h"
#include "transfer/transfer_wizard_qt.h"
#include "wallpaper/wallpaper_wizard.h"

namespace {

using namespace rv;
using rvtest::AccessKeyProblems;
using rvtest::ScopedEnv;
using rvtest::TempDir;

template <typename W = QWidget>
W& Child(QWidget& parent, const char* name)
{
    auto* w = parent.findChild<W*>(QString::fromLatin1(name));
    if (!w)
        ADD_FAILURE() << "no " << name;
    return *w;
}

void Show(QWidget& window)
{
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
}

class Keyboard : public ::testing::Test {
protected:
    Keyboard()
        : data_("XDG_DATA_HOME", home_.File("data")),
          config_("XDG_CONFIG_HOME", home_.File("config"))
    {
        DropDataFolderCache();
        std::filesystem::create_directories(DataFolder());
    }
    ~Keyboard() override { DropDataFolderCache(); }

    // The page's controls that Tab stops at, in Tab order.
    static QList<QWidget*> TabStops(TfrmWizardMal& w)
    {
        QWidget* page = w.Pagecontrol1().currentWidget();
        QList<QWidget*> stops;
        for (QWidget* x = w.nextInFocusChain(); x != &w; x = x->nextInFocusChain())
            if (page->isAncestorOf(x) && (x->focusPolicy() & Qt::TabFocus) == Qt::TabFocus &&
                x->isEnabled() && x->isVisible() && !x->focusProxy())
                stops << x;
        return stops;
    }

    // The checks of one page: the focus on its first control, Tab through its controls and then
    // into the button bar, and the letters.
    static void CheckPage(TfrmWizardMal& w, const char* wizard)
    {
        const int page = w.Pagecontrol1().currentIndex();
        SCOPED_TRACE(testing::Message() << wizard << " page " << page + 1);
        const QList<QWidget*> stops = TabStops(w);
        ASSERT_FALSE(stops.isEmpty());
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        // A chosen radio button stands for its group.
        auto* radio = qobject_cast<QRadioButton*>(stops.front());
        if (radio && !radio->isChecked())
            EXPECT_TRUE(qobject_cast<QRadioButton*>(focus) &&
                        qobject_cast<QRadioButton*>(focus)->isChecked())
                << rvtest::Name(*focus).toStdString();
        else
            EXPECT_EQ(focus, stops.front()) << rvtest::Name(*focus).toStdString() << " instead of "
                                            << rvtest::Name(*stops.front()).toStdString();

        // Tab from the first control: the page's controls, then a button of the bar.
        stops.front()->setFocus(Qt::TabFocusReason);
        QList<QWidget*> visited{QApplication::focusWidget()};
        for (int i = 0; i < 30; ++i) {
            QWidget* before = QApplication::focusWidget();
            QTest::keyClick(before, Qt::Key_Tab);
            QWidget* now = QApplication::focusWidget();
            ASSERT_NE(now, before) << "Tab stays in " << rvtest::Name(*now).toStdString();
            if (!w.Pagecontrol1().currentWidget()->isAncestorOf(now)) {
                EXPECT_TRUE(qobject_cast<TMURButton*>(now) &&
                            Child<QWidget>(w, "pnlKnapper").isAncestorOf(now))
                    << "after the page Tab went to " << rvtest::Name(*now).toStdString();
                break;
            }
            visited << now;
        }
        for (QWidget* stop : stops) {
            if (qobject_cast<QRadioButton*>(stop))
                continue;
            EXPECT_TRUE(visited.contains(stop) ||
                        (stop->focusProxy() && visited.contains(stop->focusProxy())))
                << "Tab passed over " << rvtest::Name(*stop).toStdString();
        }

        const QStringList problems = AccessKeyProblems(w);
        EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
        focus->setFocus(Qt::TabFocusReason);
    }

    // Return goes forward from the focused control (or from the page where the focused edit
    // moves on with Return), and the next page is checked.
    static void ReturnGoesForward(TfrmWizardMal& w, const char* wizard, int to = -1)
    {
        const int page = w.Pagecontrol1().currentIndex();
        if (to < 0)
            to = page + 1;
        QWidget* focus = QApplication::focusWidget();
        auto* edit = qobject_cast<TMURCustomEdit*>(focus);
        QTest::keyClick(edit && edit->EnterAsTab() ? &w.Pagecontrol1() : focus, Qt::Key_Return);
        ASSERT_EQ(w.Pagecontrol1().currentIndex(), to) << wizard;
        CheckPage(w, wizard);
    }

    // A page's "Neste" (the template's or the wizard's own) reads "&Fullfør" on the last page.
    static void ExpectFinishCaption(TfrmWizardMal& w, const char* button = "btnNeste")
    {
        EXPECT_EQ(Child<TMURButton>(w, button).text(), QStringLiteral("&Fullfør"));
        EXPECT_TRUE(Child<TMURButton>(w, button).IsDefault());
    }

    TempDir home_;
    ScopedEnv data_;
    ScopedEnv config_;
};

TEST_F(Keyboard, PrintWizard)
{
    TfrmWizardPrint w;
    Show(w);
    CheckPage(w, "print");
    for (int page = 1; page < 5; ++page)
        ReturnGoesForward(w, "print");
    ExpectFinishCaption(w);

    // A year calendar: page 2 asks for the year alone, its label names the year field.
    TfrmWizardPrint year;
    Show(year);
    QTest::keyClick(&year, Qt::Key_R, Qt::AltModifier);
    QTRY_VERIFY(Child<QRadioButton>(year, "rbKalenderStyleYear").isChecked());
    ReturnGoesForward(year, "print, year");
    EXPECT_EQ(QApplication::focusWidget(), &Child<QWidget>(year, "eFromYear"));
}

TEST_F(Keyboard, WallpaperWizard)
{
    const std::string picture = home_.File("foto.jpg");
    ASSERT_TRUE(QImage(64, 36, QImage::Format_RGB32).save(QString::fromStdString(picture)));
    TfrmWizardWallpaper w;
    w.SetScreenSize(QSize(640, 360));
    Show(w);
    Child<QLineEdit>(w, "ePicFilename").setText(QString::fromStdString(picture));
    CheckPage(w, "wallpaper");
    for (int page = 1; page < 6; ++page) {
        if (page == 5) {
            // The custom position and size show their fields.
            for (const char* list : {"cbPos", "cbSize"}) {
                auto& box = Child<QComboBox>(w, list);
                box.setCurrentIndex(box.count() - 1);
            }
            CheckPage(w, "wallpaper, custom place");
        }
        ReturnGoesForward(w, "wallpaper");
    }
    ExpectFinishCaption(w);

    // The automatic update's letter ticks its box.
    TfrmWizardWallpaper again;
    again.SetScreenSize(QSize(640, 360));
    Show(again);
    Child<QLineEdit>(again, "ePicFilename").setText(QString::fromStdString(picture));
    ReturnGoesForward(again, "wallpaper");
    auto& update = Child<QCheckBox>(again, "cbAutoSetOnBoot");
    const bool was = update.isChecked();
    QTest::keyClick(&again, Qt::Key_O, Qt::AltModifier);
    QTRY_COMPARE(update.isChecked(), !was);
}

TEST_F(Keyboard, TransferWizardExport)
{
    // Every data file is there, so that every box of the export page can be ticked.
    for (const char* file :
         {"Data.rvd", "Buddy.rvb", "Rondavik.rvn", "Countdowns.rvd", "Wallpaper.rvd"})
        std::ofstream(DataFolder() + file) << "[Col]\n";
    TfrmWizImportExport w;
    Show(w);
    // It opens on its first choice, not on Avbryt.
    CheckPage(w, "export");
    ReturnGoesForward(w, "export");
    ReturnGoesForward(w, "export");
    ExpectFinishCaption(w, "btnNext");
    EXPECT_FALSE(Child<TMURButton>(w, "btnNext").isEnabled());
}

TEST_F(Keyboard, TransferWizardImport)
{
    for (const char* file : {"Data.rvd", "Rondavik.rvn"})
        std::ofstream(DataFolder() + file) << "[Col]\n";
    ExportRequest request;
    request.target = home_.File("arkiv.iez");
    request.dataFolder = DataFolder();
    request.members.set();
    request.moment = 46000.5;
    ASSERT_TRUE(ExportArchive(request, {}).Verified());

    TfrmWizImportExport w;
    Show(w);
    QTest::keyClick(&w, Qt::Key_I, Qt::AltModifier);
    QTRY_VERIFY(Child<QRadioButton>(w, "rbImport").isChecked());
    ReturnGoesForward(w, "import", TfrmWizImportExport::kImportArchive);
    w.ChooseArchive(QString::fromStdString(request.target));
    CheckPage(w, "import, archive chosen");
    ReturnGoesForward(w, "import");
}

TEST_F(Keyboard, NotesDialogAndAboutBox)
{
    TfrmMaintainNotes notes(nullptr);
    Show(notes);
    QStringList problems = AccessKeyProblems(notes);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();

    TMURAboutBox about(nullptr);
    Show(about);
    problems = AccessKeyProblems(about);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
}

// Up and Down step the number fields that have arrows beside them, within their range.
TEST_F(Keyboard, NumberFieldsStepWithUpAndDown)
{
    TfrmWizardPrint print;
    TfrmWizardWallpaper wallpaper;
    wallpaper.SetScreenSize(QSize(640, 360));
    struct Case {
        QWidget* wizard;
        const char* field;
        int from;
        int up;   // after Up
        int top;  // where Up stops
    };
    for (const Case& c :
         {Case{&print, "eFromYear", 2026, 2027, 2100}, Case{&print, "eAntKopier", 1, 2, 50},
          Case{&wallpaper, "eFromYear", 2026, 2027, 2100}}) {
        SCOPED_TRACE(c.field);
        Show(*c.wizard);
        auto& field = Child<TMURCustomEdit>(*c.wizard, c.field);
        field.SetValue(c.from);
        QTest::keyClick(&field, Qt::Key_Up);
        EXPECT_EQ(field.Value(), c.up);
        QTest::keyClick(&field, Qt::Key_Down);
        QTest::keyClick(&field, Qt::Key_Down);
        EXPECT_EQ(field.Value(), c.from - 1 > 0 ? c.from - 1 : 1);
        field.SetValue(c.top);
        QTest::keyClick(&field, Qt::Key_Up);
        EXPECT_EQ(field.Value(), c.top);
        c.wizard->hide();
    }
    // A field without arrows leaves the keys to the line edit.
    TMUREdit plain;
    plain.SetAllowed(TMURCustomEdit::acNumber);
    plain.SetValue(7);
    QTest::keyClick(&plain, Qt::Key_Up);
    EXPECT_EQ(plain.Value(), 7);
}

// The notes dialog's date pickers: Alt+Down and F4 open the calendar, which names the weekdays
// in full and paints Saturday as a working day, Sunday in red.
TEST_F(Keyboard, DatePickersOpenFromTheKeyboard)
{
    TfrmMaintainNotes notes(nullptr);
    Show(notes);
    auto& picker = Child<QDateEdit>(notes, "dtpAlleTilOgMed");
    picker.setEnabled(true);
    QCalendarWidget& calendar = *picker.calendarWidget();
    EXPECT_EQ(calendar.horizontalHeaderFormat(), QCalendarWidget::LongDayNames);
    EXPECT_EQ(calendar.weekdayTextFormat(Qt::Saturday).foreground(),
              calendar.weekdayTextFormat(Qt::Monday).foreground());
    EXPECT_EQ(calendar.weekdayTextFormat(Qt::Sunday).foreground().color(), QColor(Qt::red));
    auto* header = calendar.findChild<QTableView*>();
    ASSERT_NE(header, nullptr);
    QStringList names;
    for (int column = 0; column < header->model()->columnCount(); ++column)
        names << header->model()->data(header->model()->index(0, column)).toString();
    EXPECT_TRUE(names.contains(QStringLiteral("lørdag"))) << names.join(u' ').toStdString();

    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    for (const Case& c : {Case{Qt::Key_Down, Qt::AltModifier}, Case{Qt::Key_F4, Qt::NoModifier}}) {
        picker.setFocus();
        QTest::keyClick(&picker, c.key, c.modifiers);
        QWidget* popup = calendar.window();
        QTRY_VERIFY(popup->isVisible());
        EXPECT_NE(popup, &notes);
        popup->hide();
    }
    // Down alone steps the date, as before.
    const QDate before = picker.date();
    picker.setFocus();
    picker.setCurrentSection(QDateTimeEdit::DaySection);
    QTest::keyClick(&picker, Qt::Key_Down);
    EXPECT_EQ(picker.date(), before.addDays(-1));
    EXPECT_FALSE(calendar.window()->isVisible());
}

}  // namespace
