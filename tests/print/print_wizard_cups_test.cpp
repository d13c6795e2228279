// The print wizard on a real CUPS queue: run by tests/scripts/print_wizard_cups.sh, which
// starts a scheduler of its own with a cups-pdf queue and checks the PDF the queue writes.
// Skipped without that queue.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QStackedWidget>
#include <QTest>

#include <cstdlib>

#include "print/print_wizard.h"
#include "print_test_support.h"

namespace {

class PrintWizardCups : public printtest::DataFolderTest {};

TEST_F(PrintWizardCups, PrintsTheSheetOnTheChosenQueue)
{
    const char* queue = std::getenv("RVWIZ_TEST_CUPS_QUEUE");
    if (!queue || !std::getenv("RVWIZ_TEST_CUPS_SERVER"))
        GTEST_SKIP() << "needs the cups-pdf queue of tests/scripts/print_wizard_cups.sh";
    const QString name = QString::fromUtf8(queue);
    const char* description = std::getenv("RVWIZ_TEST_CUPS_DESCRIPTION");

    rv::TfrmWizardPrint w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QComboBox& list = *w.findChild<QComboBox*>(QStringLiteral("cbSkrivere"));
    ASSERT_GE(list.count(), 2);
    EXPECT_EQ(list.itemText(list.count() - 1), QStringLiteral("PDF-fil…"));
    const int index = list.findText(name);
    ASSERT_GE(index, 0) << "the queue is not in the printer list";
    list.setCurrentIndex(index);
    if (description) {
        EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("lblPrinterComment"))->text(),
                  QString::fromUtf8(description));
    }
    while (w.Pagecontrol1().currentIndex() < w.Pagecontrol1().count() - 1)
        w.NextTab1().trigger();
    w.NextTab1().trigger();
    EXPECT_EQ(w.result(), 2);
    EXPECT_FALSE(w.isVisible());
    EXPECT_NE(ReadData().find("PrintM=1"), std::string::npos) << "the sheet is counted";
}

}  // namespace
