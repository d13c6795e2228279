#pragma once

// Answering the next QFileDialog (Qt's own, not the native one) as a user does, from inside the
// modal loop of the code under test.
//
// A scripted QFileDialog::selectFile is not an answer: it leaves the name box alone while the
// box has the keyboard, and the box gets the keyboard when the platform reports the dialog's
// window active, a moment after exec() starts. Whether the script came before or after that
// depended on the machine's load; after it, a save dialog kept its proposed name and an open
// dialog with an empty name box refused to close. The answer here waits for the active dialog
// with the keyboard in its name box, and types.

#include <gtest/gtest.h>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>

namespace rvtest {

// What the file dialog showed when it was answered.
struct FileDialogSeen {
    QString name;  // the dialog's object name
    QString title;
    QStringList filters;
    QString folder;
    QString proposed;  // the name box's text before typing
};

// Once a file dialog is the active modal window with the keyboard in its name box, records what
// it shows in `seen`, types `typed` over the proposed name and presses Enter; an empty `typed`
// presses Escape instead. A dialog still open after that is rejected and the test fails, so a
// wrong answer cannot hang the test. `seen` must outlive the dialog.
inline void AnswerFileDialog(FileDialogSeen& seen, const QString& typed)
{
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, &seen, typed] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        const bool ready = QTest::qWaitFor(
            [&] { return box && dialog->isActiveWindow() && box->hasFocus(); }, 10000);
        if (!ready) {
            ADD_FAILURE() << "the file dialog never took the keyboard into its name box";
            dialog->reject();
            return;
        }
        seen = {dialog->objectName(), dialog->windowTitle(), dialog->nameFilters(),
                dialog->directory().absolutePath(), box->text()};
        if (typed.isEmpty()) {
            QTest::keyClick(box, Qt::Key_Escape);
        } else {
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(box, typed);
            QTest::keyClick(box, Qt::Key_Return);
        }
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the file dialog stayed open with " << box->text().toStdString();
            dialog->reject();
        }
    });
    poll->start();
}

}  // namespace rvtest
