// The print wizard driven with QTest: its pages and captions, the page rules, the year and
// copies rules, the record that "Fullfør" hands to the renderer for a month run and a year run,
// "PDF-fil…" through the real save dialog into a real PDF, an error shown as a message, and the
// live preview. This program has no printers (CUPS points at a socket where nothing listens,
// see print_renderer_test.cpp), so the printer list holds only "PDF-fil…"; the run through a
// real CUPS queue is tests/scripts/print_wizard_cups.sh.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <optional>

#include "calendar/tdatetime.h"
#include "controls/mur_button.h"
#include "controls/mur_edit.h"
#include "controls/up_down.h"
#include "dialogs/frame_head.h"
#include "print/print_wizard.h"
#include "print/printer_choice.h"
#include "print/printer_target.h"
#include "print/sheet_preview.h"
#include "print_test_support.h"
#include "storage/color_value.h"
#include "support/file_dialog_answer.h"

namespace {

using rv::TfrmWizardPrint;
using rv::TMURCalSettings;

// Runs `act` on the first modal window other than `except` once it shows, then returns.
void OnNextModal(QWidget* except, std::function<void(QWidget&)> act)
{
    // The timer has no parent and polls every 20 ms. The dialog it waits for runs its own modal
    // event loop and blocks the caller, so the handler must be set up before the call that opens
    // the dialog. The timer's events are still delivered inside that nested loop. If no matching
    // modal ever shows, the timer keeps polling.
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, except, act] {
        QWidget* modal = QApplication::activeModalWidget();
        // `except` passes over the wizard itself when it runs under exec(), so the poll waits for
        // the dialog opened on top of it. A modal that is not yet visible is left for a later
        // tick.
        if (!modal || modal == except || !modal->isVisible())
            return;
        // The timer stops and is queued for deletion before `act` runs. `act` may click or accept
        // and so open further loops; stopping first means the same `act` cannot fire a second time
        // from inside them.
        timer->stop();
        timer->deleteLater();
        act(*modal);
    });
    timer->start();
}

// Runs `act` on the next message box once it shows, then returns.
void OnNextMessageBox(std::function<void(QMessageBox&)> act)
{
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        // qobject_cast gives null for any modal that is not a QMessageBox, such as the wizard
        // itself or a printer dialog, so only a message box ends the wait.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        // The same ordering as OnNextModal applies here: stop first so a second box opened by
        // `act` is not handled by this same callback.
        timer->stop();
        timer->deleteLater();
        act(*box);
    });
    timer->start();
}

// Clicks the button of a message box that has this text.
void ClickButton(QMessageBox& box, const QString& text)
{
    // The comparison includes the mnemonic ampersand, as in "&Åpne PDF-filen". If no button
    // matches, nothing is clicked and the box stays open. If several buttons match, each of them
    // is clicked.
    for (QAbstractButton* button : box.buttons())
        if (button->text() == text)
            button->click();
}

// A control of the form by its object name; fails the test when it is missing.
template <typename T>
T* Find(QWidget& form, const char* name)
{
    // EXPECT rather than ASSERT lets this run inside member initializers and functions that return
    // a value. A missing control is reported with its name and comes back as null, so the caller's
    // next use of it fails.
    T* control = form.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
}

// The wizard's controls that the tests drive, found by their names.
struct Controls {
    // `form` is declared before every Find member, and members are initialized in declaration
    // order. That is why the initializers below can use it, so `form` must stay the first field.
    explicit Controls(QWidget& w) : form(w) {}
    QWidget& form;
    QRadioButton* rbKalenderStyleMonth = Find<QRadioButton>(form, "rbKalenderStyleMonth");
    QRadioButton* rbKalenderStyleYear = Find<QRadioButton>(form, "rbKalenderStyleYear");
    QLabel* imgTypePreview = Find<QLabel>(form, "imgTypePreview");
    QLabel* lblFromPrompt = Find<QLabel>(form, "lblFromPrompt");
    QComboBox* cbFromMonth = Find<QComboBox>(form, "cbFromMonth");
    rv::TMUREdit* eFromYear = Find<rv::TMUREdit>(form, "eFromYear");
    rv::UpDown* udFrom = Find<rv::UpDown>(form, "udFrom");
    QLabel* lblMonthsPrompt = Find<QLabel>(form, "lblMonthsPrompt");
    QRadioButton* rb1Month = Find<QRadioButton>(form, "rb1Month");
    QRadioButton* rb3Month = Find<QRadioButton>(form, "rb3Month");
    QRadioButton* rb6Month = Find<QRadioButton>(form, "rb6Month");
    QRadioButton* rb12Month = Find<QRadioButton>(form, "rb12Month");
    QRadioButton* rb12Month2Ark = Find<QRadioButton>(form, "rb12Month2Ark");
    QComboBox* cmbSkift = Find<QComboBox>(form, "cmbSkift");
    QLabel* lblStilPrompt = Find<QLabel>(form, "lblStilPrompt");
    QComboBox* cmbStil = Find<QComboBox>(form, "cmbStil");
    QLabel* lblSymbolsPrompt = Find<QLabel>(form, "lblSymbolsPrompt");
    QLabel* imgSkille6 = Find<QLabel>(form, "imgSkille6");
    QCheckBox* cbIconFlaggdager = Find<QCheckBox>(form, "cbIconFlaggdager");
    QCheckBox* cbIconMoon = Find<QCheckBox>(form, "cbIconMoon");
    QCheckBox* cbIcon12Timers = Find<QCheckBox>(form, "cbIcon12Timers");
    QLabel* lblInfoPrompt = Find<QLabel>(form, "lblInfoPrompt");
    QCheckBox* cbInfoLegend = Find<QCheckBox>(form, "cbInfoLegend");
    QCheckBox* cbInfoSpecialDays = Find<QCheckBox>(form, "cbInfoSpecialDays");
    QComboBox* cbSkrivere = Find<QComboBox>(form, "cbSkrivere");
    QLabel* lblPrinterComment = Find<QLabel>(form, "lblPrinterComment");
    rv::TMUREdit* eAntKopier = Find<rv::TMUREdit>(form, "eAntKopier");
    QComboBox* cmbPaper = Find<QComboBox>(form, "cmbPaper");
};

// Clicks a check box or radio button on its indicator, as a user does.
void Click(QAbstractButton* button)
{
    // x = 8 at half the height lands on the indicator at the button's left edge. A real mouse
    // click emits `clicked` as well as `toggled`, which setChecked does not do, so handlers tied
    // to user clicks run too.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

// Each test gets its own data folder from DataFolderTest, so settings the wizard saves in one test
// do not reach the next.
class PrintWizardTest : public printtest::DataFolderTest {
protected:
    // A wizard whose jobs are captured instead of printed and whose PDF question answers with
    // a fixed file.
    std::unique_ptr<TfrmWizardPrint> NewWizard()
    {
        auto w = std::make_unique<TfrmWizardPrint>();
        // The lambdas capture `this`, so a wizard from NewWizard must not outlive the fixture.
        // Jobs are only recorded here; no renderer or printer runs.
        w->SetJobPrinter([this](const rv::PrintRequest& job, QWidget&) { jobs_.push_back(job); });
        // `pdfAnswer_` is read when the wizard asks, not when the wizard is built. A test can
        // therefore change it after NewWizard, and an empty answer is treated as a cancelled
        // question, as CancellingTheFileQuestionKeepsTheWizardOpen relies on.
        w->SetPdfFileChooser([this](QWidget&) { return pdfAnswer_; });
        w->SetPdfWrittenNotice([this](const QString& file, QWidget&) { notices_.push_back(file); });
        return w;
    }

    // The page is moved with the wizard's own Neste and Forrige actions rather than by setting the
    // stack index. This makes the page-change handlers run, such as the preview drawing on page 4.
    static void GoToPage(TfrmWizardPrint& w, int page)
    {
        while (w.Pagecontrol1().currentIndex() < page)
            w.NextTab1().trigger();
        while (w.Pagecontrol1().currentIndex() > page)
            w.PreviousTab1().trigger();
        // The ASSERT in a void helper ends only GoToPage, not the test that called it.
        ASSERT_EQ(w.Pagecontrol1().currentIndex(), page);
    }

    // Types a text into the edit and leaves it.
    static void TypeAndLeave(TfrmWizardPrint& w, QLineEdit& edit, const QString& text)
    {
        // selectAll and Delete clear the old text first; otherwise the typed digits would be added
        // to it.
        edit.setFocus();
        edit.selectAll();
        QTest::keyClick(&edit, Qt::Key_Delete);
        // Keystrokes rather than setText, so the edit handles the input as typed text.
        QTest::keyClicks(&edit, text);
        // Moving the focus away is what runs the field's leave rule, the range clamp. It goes
        // first to the month list and then to the page control, so it ends away from the edit in
        // either case.
        Controls(w).cbFromMonth->setFocus();
        w.Pagecontrol1().setFocus();
        // This delivers the focus-out events before the caller reads the edit's text.
        QApplication::processEvents();
    }

    // One entry per job the wizard hands over; tests expect exactly one after "Fullfør".
    std::vector<rv::PrintRequest> jobs_;
    std::vector<QString> notices_;  // the PDF files the wizard said it wrote
    QString pdfAnswer_ = QStringLiteral("/tmp/captured.pdf");
};

// The wizard is shown so that visibility checks and the header icon reflect a laid-out window.
TEST_F(PrintWizardTest, OpensOnTheFirstPageWithItsCaptionsAndTodaysChoices)
{
    auto w = NewWizard();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Rondavik 4.0.1.125"));
    EXPECT_EQ(w->FrameHead1().Title(), QStringLiteral("Veiviser for utskrift."));
    const auto* icon = w->FrameHead1().findChild<QLabel*>(QStringLiteral("Image1"));
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->pixmap().isNull()) << "the header band shows the dialog's icon";
    // Five pages, 0 to 4; the other tests treat index 4 as the printer page with "Fullfør".
    ASSERT_EQ(w->Pagecontrol1().count(), 5);
    EXPECT_EQ(w->Pagecontrol1().currentIndex(), 0);
    EXPECT_EQ(w->Pagecontrol1().widget(4)->objectName(), QStringLiteral("TabSide5"));

    const struct {
        const char* name;
        const char* text;
    } captions[] = {
        {"rbKalenderStyleMonth", "&Månedskalender (1-12 måneder)"},
        {"rbKalenderStyleYear", "Å&rskalender"},
        {"rb1Month", "&1 måned"},
        {"rb3Month", "&3 måneder"},
        {"rb6Month", "&6 måneder"},
        {"rb12Month", "1&2 måneder"},
        {"cbIconFlaggdager", "&Flaggdager"},
        {"cbIconMoon", "&Månefaser"},
        {"cbIcon12Timers", "&12 timers skift"},
        {"cbInfoLegend", "Farge&koder"},
        {"btnPrinterSetup", "&Oppsett"},
        {"lblKalenderType", "Hvilken kalendertype vil du skrive ut?"},
        {"lblMonthsPrompt", "Hvor mange måneder skal skrives ut?"},
        {"lblSkiftPrompt", "Hvilket &skift skal planen gjelde for?"},
        {"lblStilPrompt", "Hvordan skal de forskjellige arbeidstidene &markeres?"},
        {"lblSymbolsPrompt", "Hvilke symboler vil du ha med i kalenderen?"},
        {"lblInfoPrompt", "Er det noe ekstra informasjon du vil ha med?"},
        {"lblPrinterPrompt", "Hvilken &skriver vil du bruke?"},
        {"lblAntKopier", "Antall &kopier:"},
    };
    // Each named widget must be a button or a label. Any other kind leaves `text` empty, and the
    // comparison then fails with the widget's name.
    for (const auto& c : captions) {
        auto* widget = w->findChild<QWidget*>(QString::fromLatin1(c.name));
        ASSERT_NE(widget, nullptr) << c.name;
        QString text;
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            text = button->text();
        else if (auto* label = qobject_cast<QLabel*>(widget))
            text = label->text();
        EXPECT_EQ(text, QString::fromUtf8(c.text)) << c.name;
    }
    for (const char* name :
         {"cbFromMonth", "eFromYear", "udFrom", "cmbSkift", "cmbStil", "cbSkrivere",
          "lblPrinterComment", "eAntKopier", "udAntKopier", "imgTypePreview"})
        EXPECT_NE(w->findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;

    // `today.month` counts from 1 while the month list counts from 0, so January is index 0.
    const rv::CivilDate today = rv::DecodeDate(rv::Today());
    EXPECT_EQ(Controls(*w).cbFromMonth->count(), 12);
    EXPECT_EQ(Controls(*w).cbFromMonth->currentIndex(), today.month - 1);
    EXPECT_EQ(Controls(*w).eFromYear->text(), QString::number(today.year));
    EXPECT_EQ(Controls(*w).cmbSkift->itemText(4), QStringLiteral("E-skift"));
    EXPECT_EQ(Controls(*w).cmbStil->count(), 9);
    EXPECT_EQ(Controls(*w).cmbStil->itemText(8), QStringLiteral("Ren tekst"));
    EXPECT_FALSE(Controls(*w).cmbStil->itemIcon(0).isNull());
    EXPECT_TRUE(Controls(*w).rb6Month->isChecked());
    EXPECT_EQ(Controls(*w).eAntKopier->text(), QStringLiteral("1"));
    EXPECT_FALSE(Controls(*w).imgTypePreview->pixmap().isNull());
    // The hidden choices keep their design values.
    EXPECT_FALSE(Controls(*w).rb12Month2Ark->isVisibleTo(w.get()));
    EXPECT_FALSE(Controls(*w).cbInfoSpecialDays->isChecked());
    EXPECT_EQ(Controls(*w).cmbPaper->currentIndex(), 0);
}

TEST_F(PrintWizardTest, TheStyleListStartsAtTheHostsMarkingStyle)
{
    // The wizard is never shown here: the style list's index is already set when the wizard is
    // built.
    const struct {
        const char* data;
        int index;
    } cases[] = {{"", 0},
                 {"[Oppstart]\nMark=8\n", 8},
                 {"[Oppstart]\nMark=3\n", 3},
                 {"[Oppstart]\nMark=9\n", 0},
                 {"[Oppstart]\nMark=-1\n", 0}};
    // In this table, Mark values 3 and 8 are taken as the index, while 9, -1 and an empty data
    // file all give index 0. With nine entries (0 to 8), this matches indexes outside the list
    // falling back to the first.
    for (const auto& c : cases) {
        WriteData(c.data);
        auto w = NewWizard();
        EXPECT_EQ(Controls(*w).cmbStil->currentIndex(), c.index) << c.data;
        // Index 8 is also checked by its text, the last entry "Ren tekst".
        if (c.index == 8) {
            EXPECT_EQ(Controls(*w).cmbStil->currentText(), QStringLiteral("Ren tekst"));
        }
    }
}

TEST_F(PrintWizardTest, AYearCalendarSwitchesOffTheMonthChoicesAndTheSymbols)
{
    auto w = NewWizard();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    const Controls p(*w);
    // The pixmap is kept so its cacheKey can show that choosing the year type replaced the sample
    // rather than leaving it unchanged.
    const QPixmap monthSample = p.imgTypePreview->pixmap();
    Click(p.rbKalenderStyleYear);
    ASSERT_TRUE(p.rbKalenderStyleYear->isChecked());
    EXPECT_NE(p.imgTypePreview->pixmap().cacheKey(), monthSample.cacheKey());

    GoToPage(*w, 1);
    EXPECT_EQ(p.lblFromPrompt->text(), QStringLiteral("Hvilket år skal &kalenderen gjelde for?"));
    EXPECT_FALSE(p.cbFromMonth->isVisible());
    // The month count cannot apply to a year: it is not shown.
    for (QWidget* off : std::initializer_list<QWidget*>{p.rb1Month, p.rb3Month, p.rb6Month,
                                                        p.rb12Month, p.lblMonthsPrompt})
        EXPECT_FALSE(off->isVisible()) << off->objectName().toStdString();
    EXPECT_TRUE(p.eFromYear->isEnabled());

    GoToPage(*w, 2);
    // The style list stays hidden-off for a year sheet, while the shift list stays usable.
    EXPECT_FALSE(p.cmbStil->isEnabled());
    EXPECT_FALSE(p.lblStilPrompt->isEnabled());
    EXPECT_TRUE(p.cmbSkift->isEnabled());

    GoToPage(*w, 3);
    // Boxes that cannot apply are unchecked as well as disabled, and each carries a tooltip giving
    // the reason.
    for (QCheckBox* box : {p.cbIconFlaggdager, p.cbIconMoon, p.cbIcon12Timers}) {
        EXPECT_FALSE(box->isEnabled()) << box->objectName().toStdString();
        EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
        EXPECT_FALSE(box->toolTip().isEmpty()) << box->objectName().toStdString();
    }
    EXPECT_TRUE(p.cbInfoLegend->isEnabled());
    // Settings() reads the form's current choices without "Fullfør", so a year sheet here reports
    // landscape and no symbols.
    const TMURCalSettings s = w->Settings();
    EXPECT_FALSE(s.ShowFlags || s.ShowMoon || s.ShowTwelveHour);
    EXPECT_TRUE(s.Landscape);
    EXPECT_EQ(s.CalendarType, rv::ctYearSheet);

    // Back to a month calendar: the month choices come back on page 2.
    GoToPage(*w, 0);
    // Switching back to the month type must bring back both the month list and the month-count
    // buttons, and restore the month-and-year prompt.
    Click(p.rbKalenderStyleMonth);
    GoToPage(*w, 1);
    EXPECT_TRUE(p.cbFromMonth->isVisible());
    EXPECT_TRUE(p.rb12Month->isVisible());
    EXPECT_TRUE(p.rb12Month->isEnabled());
    EXPECT_EQ(p.lblFromPrompt->text(),
              QStringLiteral("Hvilken &måned og år skal kalenderen begynne med?"));
}

// A 12-month sheet draws no symbols: its boxes stay in view, switched off, say why, and keep
// their state for a sheet of fewer months.
TEST_F(PrintWizardTest, TwelveMonthsSwitchOffTheSymbolsAndSayWhy)
{
    auto w = NewWizard();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    const Controls p(*w);
    GoToPage(*w, 3);
    // The moon box starts checked, so this click turns it off before the month count changes.
    Click(p.cbIconMoon);
    ASSERT_FALSE(p.cbIconMoon->isChecked());

    GoToPage(*w, 1);
    Click(p.rb12Month);
    GoToPage(*w, 3);
    EXPECT_TRUE(p.lblSymbolsPrompt->isVisible());
    EXPECT_FALSE(p.lblSymbolsPrompt->isEnabled());
    for (QCheckBox* box : {p.cbIconFlaggdager, p.cbIconMoon, p.cbIcon12Timers}) {
        EXPECT_TRUE(box->isVisible()) << box->objectName().toStdString();
        EXPECT_FALSE(box->isEnabled()) << box->objectName().toStdString();
        EXPECT_TRUE(box->toolTip().contains(QStringLiteral("12 måneder")))
            << box->objectName().toStdString();
    }
    EXPECT_TRUE(p.cbInfoLegend->isEnabled());
    EXPECT_TRUE(p.lblInfoPrompt->isVisible());

    // The disabled boxes keep their states in Settings: flags and 12-hour stay on, and the moon
    // stays off as clicked. A 12-month run therefore does not clear them.
    const TMURCalSettings s = w->Settings();
    EXPECT_EQ(s.Months, 12);
    EXPECT_TRUE(s.ShowFlags);
    EXPECT_FALSE(s.ShowMoon);
    EXPECT_TRUE(s.ShowTwelveHour);

    GoToPage(*w, 1);
    Click(p.rb3Month);
    GoToPage(*w, 3);
    // With 3 months the moon box is usable again, its tooltip is cleared, and it is still
    // unchecked as it was before 12 months was chosen.
    EXPECT_TRUE(p.cbIconMoon->isEnabled());
    EXPECT_TRUE(p.cbIconMoon->toolTip().isEmpty());
    EXPECT_FALSE(p.cbIconMoon->isChecked());
}

TEST_F(PrintWizardTest, AYearOutsideTheRangeBecomes2007WhenTheFieldIsLeft)
{
    auto w = NewWizard();
    w->show();
    // The rule runs when the field loses the keyboard, which only an active window gives.
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    GoToPage(*w, 1);
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {{"1900", "2007"}, {"1949", "2007"}, {"2101", "2007"}, {"", "2007"},
                 {"1950", "1950"}, {"2100", "2100"}, {"2031", "2031"}};
    // Per the table, 1950 and 2100 are both kept, so both bounds are inclusive. Anything outside
    // them, and an empty field, becomes 2007 rather than the nearest bound.
    for (const auto& c : cases) {
        TypeAndLeave(*w, *Controls(*w).eFromYear, QString::fromLatin1(c.typed));
        EXPECT_EQ(Controls(*w).eFromYear->text(), QString::fromLatin1(c.kept)) << c.typed;
    }
    // The arrows step within the range.
    Controls(*w).eFromYear->SetValue(2100);
    Controls(*w).udFrom->Step(1);
    EXPECT_EQ(Controls(*w).eFromYear->text(), QStringLiteral("2100"));
    Controls(*w).udFrom->Step(-1);
    EXPECT_EQ(Controls(*w).eFromYear->text(), QStringLiteral("2099"));

    // Copies stay within 1..50.
    GoToPage(*w, 4);
    // Copies are clamped to the nearest bound rather than reset: 99 becomes 50 and 0 becomes 1.
    TypeAndLeave(*w, *Controls(*w).eAntKopier, QStringLiteral("99"));
    EXPECT_EQ(Controls(*w).eAntKopier->text(), QStringLiteral("50"));
    TypeAndLeave(*w, *Controls(*w).eAntKopier, QStringLiteral("0"));
    EXPECT_EQ(Controls(*w).eAntKopier->text(), QStringLiteral("1"));
}

// The record for a month run and a year run, field by field as "Fullfør" fills it.
TEST_F(PrintWizardTest, FullforHandsTheRendererTheRecordOfTheChoices)
{
    // `months` indexes both `count` below and the expected months {1, 3, 6, 12}. `month` is the
    // month list's 0-based index, and `crew` and `stil` are list indexes.
    struct Run {
        bool year;
        int months;  // radio button index 0..3
        int crew;
        int stil;
        bool moon;
        bool legend;
        int copies;
        int month;
        const char* yearText;
    };
    // Run one is a 3-month sheet starting in November 2008 (index 10), with crew 2, style 5, no
    // moon, the legend and 3 copies. Run two is a 2010 year sheet starting in January, with crew 4
    // and 1 copy.
    const Run runs[] = {{false, 1, 2, 5, false, true, 3, 10, "2008"},
                        {true, 2, 4, 2, true, false, 1, 0, "2010"}};
    for (const Run& r : runs) {
        // Each run as the first: no choices of a run before.
        WriteData(
            "[Col]\nbf=1\nf=255\nbe=1\ne=65280\nbn=1\nn=16711680\nbr=0\nr=4210752\n"
            "[Oppstart]\nMark=2\n");
        jobs_.clear();
        notices_.clear();
        auto w = NewWizard();
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        const Controls p(*w);
        (r.year ? p.rbKalenderStyleYear : p.rbKalenderStyleMonth)->setChecked(true);
        GoToPage(*w, 1);
        p.cbFromMonth->setCurrentIndex(r.month);
        TypeAndLeave(*w, *p.eFromYear, QString::fromLatin1(r.yearText));
        QRadioButton* count[] = {p.rb1Month, p.rb3Month, p.rb6Month, p.rb12Month};
        // A year sheet hides the month-count buttons, so they are only set for a month run.
        if (!r.year)
            count[r.months]->setChecked(true);
        GoToPage(*w, 2);
        p.cmbSkift->setCurrentIndex(r.crew);
        if (!r.year)
            p.cmbStil->setCurrentIndex(r.stil);
        GoToPage(*w, 3);
        // The moon box starts checked and is disabled on a year sheet, so it is only cleared for a
        // month run that asks for no moon.
        if (!r.moon && !r.year)
            p.cbIconMoon->setChecked(false);
        p.cbInfoLegend->setChecked(r.legend);
        GoToPage(*w, 4);
        EXPECT_EQ(w->NextTab1().text(), QStringLiteral("&Fullfør"));
        ASSERT_TRUE(w->NextTab1().isEnabled());
        // Copies are typed on page 4 and the edit is then left, so the 1..50 clamp has run before
        // "Fullfør" reads the value.
        TypeAndLeave(*w, *p.eAntKopier, QString::number(r.copies));
        w->NextTab1().trigger();

        EXPECT_EQ(w->result(), 2);
        EXPECT_FALSE(w->isVisible());
        ASSERT_EQ(jobs_.size(), 1u);
        const TMURCalSettings& s = jobs_[0].settings;
        // The only printer entry is "PDF-fil…", so the job carries the file the chooser answered.
        EXPECT_EQ(jobs_[0].pdfFile, pdfAnswer_) << "the only entry is PDF-fil…";
        EXPECT_EQ(notices_, std::vector<QString>{pdfAnswer_}) << "the wizard says where it went";
        EXPECT_EQ(s.CalendarType, r.year ? rv::ctYearSheet : rv::ctMonthSheet);
        EXPECT_EQ(s.Crew, r.crew);
        EXPECT_TRUE(s.Weeknumbers);
        EXPECT_EQ(s.Stil, r.year ? 2 : r.stil) << "a year run keeps the host's style";
        EXPECT_EQ(s.GridLineWidth, 1);
        EXPECT_EQ(s.BackColor, 0xFFFFFFu);
        EXPECT_EQ(s.SecondColor, 0xFFFFFFu);
        EXPECT_EQ(s.ColorFormiddag, 255u);
        EXPECT_EQ(s.ColorEttermiddag, 65280u);
        EXPECT_EQ(s.ColorNatt, 16711680u);
        EXPECT_EQ(s.ColorFri, rv::kNoColor);
        EXPECT_EQ(s.ShowFlags, !r.year);
        EXPECT_FALSE(s.ShowNotes);
        EXPECT_EQ(s.ShowMoon, !r.year && r.moon);
        EXPECT_EQ(s.ShowTwelveHour, !r.year);
        EXPECT_EQ(s.FlagGlyphSize, 16);
        EXPECT_EQ(s.NotesGlyphSize, 16);
        EXPECT_EQ(s.MoonGlyphSize, 12);
        EXPECT_EQ(s.TwelveHourGlyphSize, 16);
        EXPECT_EQ(s.HeaderFontName, QStringLiteral("Times New Roman"));
        EXPECT_EQ(s.HeaderFontSize, 8);
        EXPECT_FALSE(s.DayFontName.isEmpty());
        const int months[] = {1, 3, 6, 12};
        // A year run never touches the count buttons, so the record keeps the default 6 months set
        // on the first page's rb6Month.
        EXPECT_EQ(s.Months, r.year ? 6 : months[r.months]);
        const int year = std::atoi(r.yearText);
        EXPECT_EQ(s.Year, year);
        // The start date is built from the year and list index plus 1 even for a year sheet. Run
        // one gives 1 November 2008, and run two gives 1 January 2010.
        EXPECT_EQ(s.StartDate, rv::EncodeDate(year, r.month + 1, 1));
        EXPECT_TRUE(s.Text1.Text.isEmpty());
        EXPECT_TRUE(s.Text2.Text.isEmpty());
        EXPECT_EQ(s.Contents, r.legend ? rv::kContentsLegend : 0);
        EXPECT_EQ(s.Printer.Name, QStringLiteral("PDF-fil…"));
        EXPECT_EQ(s.Printer.Paper, rv::kPaperA4);
        EXPECT_EQ(s.Copies, r.copies);
        EXPECT_EQ(s.Landscape, r.year);
        EXPECT_TRUE(s.Background.Picture.isEmpty());
        EXPECT_EQ(s.Background.Flag, 0);
    }
}

TEST_F(PrintWizardTest, WithoutPrintersPdfFileIsChosenAndFullforWaitsForAChoice)
{
    auto w = NewWizard();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    // With no printers, the list holds only the PDF entry, which is flagged `pdfFile`, and its
    // comment label is not empty.
    ASSERT_EQ(w->PrinterList().size(), 1u);
    EXPECT_TRUE(w->PrinterList()[0].pdfFile);
    EXPECT_EQ(Controls(*w).cbSkrivere->currentText(), QStringLiteral("PDF-fil…"));
    EXPECT_FALSE(Controls(*w).lblPrinterComment->text().isEmpty());

    // Neste never waits on page 2; Fullfør waits for a printer on the printer page.
    Controls(*w).cbSkrivere->setCurrentIndex(-1);
    GoToPage(*w, 4);
    EXPECT_FALSE(w->NextTab1().isEnabled());
    // Triggering the disabled action produces no job and leaves the wizard open.
    w->NextTab1().trigger();
    EXPECT_TRUE(jobs_.empty());
    EXPECT_TRUE(w->isVisible());
    Controls(*w).cbSkrivere->setCurrentIndex(0);
    EXPECT_TRUE(w->NextTab1().isEnabled());
}

// Oppsett opens the system's printer set-up dialog; confirmed, its printer and copies come into
// the printer page, and the printer list has the focus either way.
TEST_F(PrintWizardTest, OppsettTakesThePrinterAndCopiesOfTheSetUpDialog)
{
    auto w = NewWizard();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    GoToPage(*w, 4);
    const Controls p(*w);
    // Cancelling is tried first, so copies must still read 1 afterwards; then confirming must
    // bring in the 3 set in the dialog.
    for (const bool confirm : {false, true}) {
        // The focus is put on the copies edit before each run, so a focus on the printer list
        // afterwards is the wizard's doing.
        p.eAntKopier->setFocus();
        bool asked = false;
        OnNextModal(w.get(), [&](QWidget& modal) {
            auto* dialog = qobject_cast<QPrintDialog*>(&modal);
            ASSERT_NE(dialog, nullptr);
            asked = true;
            // The copies field of Qt's own printer dialog.
            if (auto* copies = dialog->findChild<QSpinBox*>(QStringLiteral("copies")))
                copies->setValue(3);
            if (confirm)
                static_cast<QDialog*>(dialog)->accept();
            else
                dialog->reject();
        });
        // The handler set up above must run inside the printer dialog's modal loop, which this
        // click starts.
        QTest::mouseClick(Find<rv::TMURButton>(*w, "btnPrinterSetup"), Qt::LeftButton);
        EXPECT_TRUE(asked);
        EXPECT_EQ(p.eAntKopier->text(), confirm ? QStringLiteral("3") : QStringLiteral("1"));
        EXPECT_EQ(p.cbSkrivere->currentText(), QStringLiteral("PDF-fil…"));
        EXPECT_EQ(w->focusWidget(), p.cbSkrivere);
    }
}

TEST_F(PrintWizardTest, CancellingTheFileQuestionKeepsTheWizardOpen)
{
    // An empty answer stands for a cancelled file question.
    pdfAnswer_.clear();
    auto w = NewWizard();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    GoToPage(*w, 4);
    w->NextTab1().trigger();
    EXPECT_TRUE(jobs_.empty());
    EXPECT_TRUE(w->isVisible());
    // The page control is checked as enabled, so the wizard can still be used after the question
    // is cancelled.
    EXPECT_TRUE(w->Pagecontrol1().isEnabled());
}

TEST_F(PrintWizardTest, APrintingErrorIsShownAndTheWizardClosesWithResult2)
{
    auto w = NewWizard();
    w->SetJobPrinter(
        [](const rv::PrintRequest&, QWidget&) { throw rv::PrintError("Skriveren svarer ikke"); });
    QString shown;
    bool busyWhileShown = false;
    OnNextModal(w.get(), [&](QWidget& box) {
        for (QLabel* label : box.findChildren<QLabel*>())
            shown += label->text();
        // The override cursor is read while the box is up, to check that the wait cursor has
        // already been removed.
        busyWhileShown = QApplication::overrideCursor() != nullptr;
        QTest::keyClick(&box, Qt::Key_Return);
    });
    // exec() blocks, so the page walk and the "Fullfør" trigger are queued to run once its event
    // loop is going.
    QTimer::singleShot(0, w.get(), [&] {
        GoToPage(*w, 4);
        w->NextTab1().trigger();
    });
    // Even after an error, the wizard closes with result 2.
    EXPECT_EQ(w->exec(), 2);
    EXPECT_TRUE(shown.contains(QStringLiteral("Skriveren svarer ikke"))) << shown.toStdString();
    EXPECT_FALSE(busyWhileShown) << "the wait cursor is gone before the message";
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // No stored failure is left behind once the message has been shown.
    EXPECT_EQ(w->Failure(), nullptr);
}

TEST_F(PrintWizardTest, EscapeClosesWithResult2WithoutPrinting)
{
    auto w = NewWizard();
    // Escape is pressed from page 2, a middle page, inside exec()'s loop.
    QTimer::singleShot(0, w.get(), [&] {
        GoToPage(*w, 2);
        QTest::keyClick(w.get(), Qt::Key_Escape);
    });
    EXPECT_EQ(w->exec(), 2);
    EXPECT_TRUE(jobs_.empty());
}

// "PDF-fil…" through the real save dialog and the real renderer: a name typed without ".pdf"
// gets it, and the file is a one-page PDF.
TEST_F(PrintWizardTest, PdfFileWritesTheSheetIntoTheFileOfTheSaveDialog)
{
    rvtest::TempDir out;
    // A plain wizard, not one from NewWizard: the real renderer and the real file chooser run.
    // Only the written notice is replaced, by ShowPdfWritten with an opener that records the file
    // and reports success.
    TfrmWizardPrint w;
    QStringList opened;
    w.SetPdfWrittenNotice([&](const QString& file, QWidget& owner) {
        TfrmWizardPrint::ShowPdfWritten(file, owner, [&](const QString& f) {
            opened << f;
            return true;
        });
    });
    rvtest::FileDialogSeen seen;
    // The answered name "vaktplan" has no extension; the checks below expect the file written as
    // "vaktplan.pdf".
    rvtest::AnswerFileDialog(seen, QString::fromStdString(out.File("vaktplan")));
    QString told;
    QTimer::singleShot(0, &w, [&] {
        GoToPage(w, 4);
        // The message that the file was written names it; its button opens it.
        OnNextMessageBox([&](QMessageBox& box) {
            told = box.informativeText();
            ClickButton(box, QStringLiteral("&Åpne PDF-filen"));
        });
        w.NextTab1().trigger();
    });
    EXPECT_EQ(w.exec(), 2);
    EXPECT_EQ(told, QString::fromStdString(out.File("vaktplan.pdf")));
    EXPECT_EQ(opened, QStringList{QString::fromStdString(out.File("vaktplan.pdf"))});
    EXPECT_EQ(seen.filters, QStringList{QStringLiteral("PDF-filer (*.pdf)")});
    EXPECT_EQ(seen.proposed, QStringLiteral("Rondavik.pdf"));
    const std::string pdf = rvtest::ReadFile(out.Path() / "vaktplan.pdf");
    // A real PDF starts with "%PDF-", and "/Count 1" in its page tree means exactly one page.
    EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
    EXPECT_NE(pdf.find("/Count 1"), std::string::npos);
    // A sheet written to a file is counted in the data file just as a printed one is.
    EXPECT_NE(ReadData().find("PrintM=1"), std::string::npos) << "the sheet is counted";
}

// A PDF file that no program opens: the user is told so, and where the file is.
TEST_F(PrintWizardTest, APdfFileThatCannotBeOpenedIsNamedForTheUser)
{
    // The owner widget is never shown; it only serves as the message boxes' parent.
    QWidget owner;
    QString told;
    OnNextMessageBox([&](QMessageBox& written) {
        // The second message comes once the first has gone.
        ClickButton(written, QStringLiteral("&Åpne PDF-filen"));
        // The handler for the second box is set up inside the first one's handler, because the
        // first timer is already stopped. The failure box only opens after the opener returns
        // false.
        OnNextMessageBox([&](QMessageBox& failed) {
            told = failed.informativeText();
            failed.accept();
        });
    });
    // ShowPdfWritten returns only after both boxes have closed, so `told` is set by the time of
    // the check.
    TfrmWizardPrint::ShowPdfWritten(QStringLiteral("/tmp/ark.pdf"), owner,
                                    [](const QString&) { return false; });
    EXPECT_EQ(told, QStringLiteral("/tmp/ark.pdf"));
}

// The next run opens with the printer, sheet type, month count and choices of the last one,
// and today's month and year; a year run keeps the month count for the month runs after it.
TEST_F(PrintWizardTest, TheNextRunOpensWithTheChoicesOfTheLast)
{
    {
        // The scope destroys the first wizard before the second is built, so the second reads only
        // what the first saved on "Fullfør".
        auto w = NewWizard();
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        const Controls p(*w);
        GoToPage(*w, 1);
        p.cbFromMonth->setCurrentIndex(0);
        TypeAndLeave(*w, *p.eFromYear, QStringLiteral("2030"));
        Click(p.rb3Month);
        GoToPage(*w, 2);
        p.cmbSkift->setCurrentIndex(3);
        p.cmbStil->setCurrentIndex(6);
        GoToPage(*w, 3);
        // Each click flips its box; in the next run, both the moon and the legend must be
        // unchecked.
        Click(p.cbIconMoon);
        Click(p.cbInfoLegend);
        GoToPage(*w, 4);
        TypeAndLeave(*w, *p.eAntKopier, QStringLiteral("4"));
        w->NextTab1().trigger();
        ASSERT_EQ(jobs_.size(), 1u);
    }
    auto w = NewWizard();
    const Controls p(*w);
    // The start month and year are not kept; they come from today's date.
    const rv::CivilDate today = rv::DecodeDate(rv::Today());
    EXPECT_TRUE(p.rbKalenderStyleMonth->isChecked());
    EXPECT_TRUE(p.rb3Month->isChecked());
    EXPECT_EQ(p.cbFromMonth->currentIndex(), today.month - 1);
    EXPECT_EQ(p.eFromYear->text(), QString::number(today.year));
    EXPECT_EQ(p.cmbSkift->currentIndex(), 3);
    EXPECT_EQ(p.cmbStil->currentIndex(), 6);
    EXPECT_TRUE(p.cbIconFlaggdager->isChecked());
    EXPECT_FALSE(p.cbIconMoon->isChecked());
    EXPECT_FALSE(p.cbInfoLegend->isChecked());
    EXPECT_EQ(p.eAntKopier->text(), QStringLiteral("4"));
    EXPECT_EQ(p.cbSkrivere->currentText(), QString::fromUtf8(rv::kPdfFileEntry));

    // A year run, then a month run: the year sheet and the 3 months come back.
    Click(p.rbKalenderStyleYear);
    GoToPage(*w, 4);
    w->NextTab1().trigger();
    auto next = NewWizard();
    EXPECT_TRUE(Controls(*next).rbKalenderStyleYear->isChecked());
    EXPECT_TRUE(Controls(*next).rb3Month->isChecked());
}

// The sample of each calendar type is drawn in the user's shift colours: a kind switched off
// is not marked, the sample's own colours do not show.
TEST_F(PrintWizardTest, TheTypeSamplesShowTheUsersShiftColours)
{
    // Morning magenta, afternoon orange, night off, days off teal (0x00BBGGRR).
    WriteData("[Col]\nbf=1\nf=16711935\nbe=1\ne=33023\nbn=0\nbr=1\nr=8421376\n");
    // Pixels of a mark colour's flat fill, which the samples lay at 85 %, 90 % or whole over
    // white (the soft edges of the red day numbers are no fill).
    const auto count = [](const QImage& image, QRgb colour) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = image.pixel(x, y);
                for (const int alpha : {85, 90, 100}) {
                    const auto laid = [alpha](int v) {
                        // Worked example at 85 %: a channel of 0 gives (0 + 255·15)/100 = 38, a
                        // channel of 128 gives (10880 + 3825)/100 = 147, and 255 stays 255. The
                        // division is integer division.
                        return (v * alpha + 255 * (100 - alpha)) / 100;
                    };
                    if (std::abs(qRed(c) - laid(qRed(colour))) +
                            std::abs(qGreen(c) - laid(qGreen(colour))) +
                            std::abs(qBlue(c) - laid(qBlue(colour))) <
                        8) {
                        ++n;
                        // The break makes a pixel count once even if it matches at more than one
                        // level.
                        break;
                    }
                }
            }
        return n;
    };
    auto w = NewWizard();
    const Controls p(*w);
    // One wizard, never shown, serves both types; checking the type button is enough to redraw the
    // sample.
    for (const bool year : {false, true}) {
        SCOPED_TRACE(year ? "year" : "month");
        (year ? p.rbKalenderStyleYear : p.rbKalenderStyleMonth)->setChecked(true);
        // The sample is read back as an image so its pixels can be counted.
        const QImage sample = p.imgTypePreview->pixmap().toImage();
        ASSERT_FALSE(sample.isNull());
        // More than 50 matching pixels means a real fill, not a stray anti-aliased edge.
        EXPECT_GT(count(sample, qRgb(255, 0, 255)), 50) << "the morning colour";
        EXPECT_GT(count(sample, qRgb(255, 128, 0)), 50) << "the afternoon colour";
        EXPECT_GT(count(sample, qRgb(0, 128, 128)), 50) << "the day-off colour";
        // The night kind is switched off in the data above, and two colours of the sample's own
        // palette must not appear at all.
        EXPECT_EQ(count(sample, qRgb(0xd3, 0x3a, 0x2c)), 0) << "the sample's night colour";
        EXPECT_EQ(count(sample, qRgb(0x2e, 0x86, 0xde)), 0) << "the sample's afternoon colour";
    }
}

TEST_F(PrintWizardTest, ThePreviewDrawsThePrinterPagesSheetOnlyWhenItChanges)
{
    auto w = NewWizard();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    rv::SheetPreview& preview = w->Preview();
    // Nothing is drawn before the printer page.
    EXPECT_EQ(preview.Drawings(), 0) << "nothing is drawn before the printer page";
    GoToPage(*w, 4);
    // Reaching page 4 draws once, with no error reported.
    EXPECT_EQ(preview.Drawings(), 1);
    EXPECT_TRUE(preview.Error().isEmpty()) << preview.Error().toStdString();

    // The copies and the way back and forth change nothing on the sheet.
    TypeAndLeave(*w, *Controls(*w).eAntKopier, QStringLiteral("4"));
    GoToPage(*w, 3);
    GoToPage(*w, 4);
    EXPECT_EQ(preview.Drawings(), 1);

    GoToPage(*w, 0);
    // The year type changes the sheet, so returning to page 4 draws a second time.
    Click(Controls(*w).rbKalenderStyleYear);
    GoToPage(*w, 4);
    EXPECT_EQ(preview.Drawings(), 2);
    EXPECT_TRUE(preview.Error().isEmpty()) << preview.Error().toStdString();
}

TEST(SameSheet, ThePrinterAndCopiesChangeNothingOnTheSheet)
{
    // Two records that differ only in printer name and copies count as the same sheet.
    TMURCalSettings a;
    TMURCalSettings b = a;
    b.Printer.Name = QStringLiteral("kontor");
    b.Copies = 7;
    EXPECT_TRUE(rv::SameSheet(a, b));
    // Each change alters one field that affects the sheet, starting from the defaults.
    const std::function<void(TMURCalSettings&)> changes[] = {
        [](TMURCalSettings& s) { s.Crew = rv::B_Skift; },
        [](TMURCalSettings& s) { s.Stil = rv::stilTekst; },
        [](TMURCalSettings& s) { s.ShowMoon = true; },
        [](TMURCalSettings& s) { s.ColorFri = 5; },
        [](TMURCalSettings& s) { s.Months = 3; },
        [](TMURCalSettings& s) { s.StartDate = 1; },
        [](TMURCalSettings& s) { s.Contents = 2; },
        [](TMURCalSettings& s) { s.Landscape = true; },
        [](TMURCalSettings& s) { s.Printer.Paper = rv::kPaperA5; },
        [](TMURCalSettings& s) { s.DayFontSize = 30; },
    };
    // Each change starts from a fresh copy of the defaults, so only one field differs at a time,
    // and the index in the message names the change that failed.
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        TMURCalSettings c = a;
        changes[i](c);
        EXPECT_FALSE(rv::SameSheet(a, c)) << "change " << i;
    }
}

}  // namespace
