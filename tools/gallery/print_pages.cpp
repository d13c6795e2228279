// The gallery pages of the print wizard: each of its five pages for a month calendar, the pages
// that a year calendar and "12 måneder" change, and the printer page with the sheet's preview.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QStackedWidget>

#include "gallery.h"
#include "print/print_wizard.h"

namespace gallery {

namespace {

using Setup = std::function<void(rv::TfrmWizardPrint&)>;

// The setup runs before any page change, so a choice made on the opening page shapes the pages
// that are reached; after it, NextTab1 is triggered page times. The prepare handles pending events
// once after the wizard is shown.
Sample WizardPage(const QString& label, int page, Setup setup = {})
{
    return {label,
            [page, setup] {
                auto w = std::make_unique<rv::TfrmWizardPrint>();
                w->resize(531, 363);
                if (setup)
                    setup(*w);
                for (int i = 0; i < page; ++i)
                    w->NextTab1().trigger();
                return std::unique_ptr<QWidget>(std::move(w));
            },
            [](QWidget&) { QApplication::processEvents(); }};
}

std::vector<Sample> MonthPages()
{
    // The number before the colon is 1-based, and the int argument counts page changes, so the
    // label "4:" passes 3.
    return {
        WizardPage(QStringLiteral("1: calendar type"), 0),
        WizardPage(QStringLiteral("2: first month and year"), 1),
        WizardPage(QStringLiteral("3: crew and mark style (Ren tekst)"), 2,
                   [](rv::TfrmWizardPrint& w) {
                       // The combo is looked up by object name and used directly, so it has to
                       // exist under that name.
                       w.findChild<QComboBox*>(QStringLiteral("cmbStil"))->setCurrentIndex(8);
                   }),
        WizardPage(QStringLiteral("4: symbols and legend"), 3),
        WizardPage(QStringLiteral("5: printer, copies and preview"), 4),
    };
}

std::vector<Sample> OtherPages()
{
    // Each setup checks a radio button on the opening page before any page change.
    const Setup year = [](rv::TfrmWizardPrint& w) {
        w.findChild<QRadioButton*>(QStringLiteral("rbKalenderStyleYear"))->setChecked(true);
    };
    const Setup twelve = [](rv::TfrmWizardPrint& w) {
        w.findChild<QRadioButton*>(QStringLiteral("rb12Month"))->setChecked(true);
    };
    return {
        WizardPage(QStringLiteral("1: year calendar chosen"), 0, year),
        WizardPage(QStringLiteral("2: year calendar"), 1, year),
        WizardPage(QStringLiteral("3: year calendar"), 2, year),
        WizardPage(QStringLiteral("4: year calendar"), 3, year),
        WizardPage(QStringLiteral("4: 12 months"), 3, twelve),
        WizardPage(QStringLiteral("5: year sheet preview"), 4, year),
    };
}

}  // namespace

// Both pages go in the print group, so they share print.png and its @2x twin.
void AddPrintPages(Registry& registry)
{
    const QString group = QStringLiteral("print");
    registry.Add({group, QStringLiteral("print_wizard"),
                  QStringLiteral("Print wizard, month calendar"), MonthPages});
    registry.Add({group, QStringLiteral("print_wizard_other"),
                  QStringLiteral("Print wizard, year calendar and 12 months"), OtherPages});
}

}  // namespace gallery
