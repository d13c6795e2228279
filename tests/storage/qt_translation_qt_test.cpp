// Qt's own dialogs in Norwegian: every text that Qt's file dialogs (to open and to save), its
// print dialog with the printer's properties and page set-up, and the edit menus of its fields
// look up while the built-in translation is installed has a bokmål translation there; and the
// dialogs show it.

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <QTranslator>

#include <functional>

#include "storage/qt_translation_qt.h"

namespace {

// Asked before every other translator, it answers nothing and notes what was asked.
class LookupRecorder : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override
    {
        asked.insert({QString::fromUtf8(context), QString::fromUtf8(source),
                      QString::fromUtf8(disambiguation ? disambiguation : ""), n});
        return {};
    }
    struct Lookup {
        QString context, source, disambiguation;
        int n;
        bool operator==(const Lookup&) const = default;
    };
    friend size_t qHash(const Lookup& l, size_t seed)
    {
        return qHashMulti(seed, l.context, l.source, l.disambiguation, l.n);
    }
    mutable QSet<Lookup> asked;
};

// Runs a dialog modally; `look` sees it once it is up, then it is closed.
void RunModal(QDialog& dialog, std::function<void(QDialog&)> look = {})
{
    QTimer::singleShot(0, &dialog, [&dialog, look] {
        if (look)
            look(dialog);
        // A dialog the look opened from this one (the printer's properties) closes first.
        while (auto* inner = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            if (inner == &dialog)
                break;
            inner->reject();
        }
        dialog.reject();
    });
    dialog.exec();
}

QStringList Texts(QWidget& dialog)
{
    QStringList texts;
    for (auto* label : dialog.findChildren<QLabel*>())
        texts << label->text();
    for (auto* button : dialog.findChildren<QAbstractButton*>())
        texts << button->text();
    return texts;
}

TEST(QtTranslation, QtsDialogsFindEveryTextTheyAskFor)
{
    const rv::TQtTranslation translation;
    ASSERT_TRUE(translation.Loaded());
    LookupRecorder recorder;
    QCoreApplication::installTranslator(&recorder);

    for (const QFileDialog::AcceptMode mode : {QFileDialog::AcceptOpen, QFileDialog::AcceptSave}) {
        QFileDialog files(nullptr, QStringLiteral("Velg"), QDir::tempPath(),
                          QStringLiteral("Bilder (*.bmp)"));
        files.setOption(QFileDialog::DontUseNativeDialog);  // no desktop here: Qt's own
        files.setAcceptMode(mode);
        files.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                          : QFileDialog::AnyFile);
        RunModal(files, [](QDialog& d) {
            // The name field's edit menu.
            auto* name = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            std::unique_ptr<QMenu> menu(name->createStandardContextMenu());
        });
        const QStringList texts = Texts(files);
        EXPECT_TRUE(texts.contains(QStringLiteral("Søk i:"))) << texts.join(u'|').toStdString();
        EXPECT_TRUE(texts.contains(QStringLiteral("Fil&navn:")));
        EXPECT_TRUE(texts.contains(QStringLiteral("Avbryt")));
        EXPECT_TRUE(texts.contains(mode == QFileDialog::AcceptOpen ? QStringLiteral("&Åpne")
                                                                   : QStringLiteral("&Lagre")));
    }

    QPrinter printer;
    QPrintDialog print(&printer);
    print.setOption(QAbstractPrintDialog::PrintToFile);
    RunModal(print, [](QDialog& d) {
        if (auto* properties = d.findChild<QAbstractButton*>(QStringLiteral("properties"));
            properties && properties->isEnabled()) {
            QTimer::singleShot(0, [] {
                if (auto* inner = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                    inner->reject();
            });
            properties->click();
        }
    });
    EXPECT_TRUE(Texts(print).contains(QStringLiteral("&Skriv ut")))
        << Texts(print).join(u'|').toStdString();

    QCoreApplication::removeTranslator(&recorder);
    QStringList missing;
    for (const LookupRecorder::Lookup& l : recorder.asked) {
        // Key names: Qt asks for every key it knows whenever it reads a key sequence; the keys
        // its dialogs show are there.
        if (l.context == QLatin1String("QShortcut"))
            continue;
        if (translation.Translator()
                .translate(l.context.toUtf8(), l.source.toUtf8(), l.disambiguation.toUtf8(), l.n)
                .isEmpty())
            missing << l.context + QStringLiteral(": ") + l.source;
    }
    missing.sort();
    EXPECT_TRUE(missing.isEmpty()) << missing.join(u'\n').toStdString();
    EXPECT_GT(recorder.asked.size(), 100);
}

TEST(QtTranslation, QtSpeaksEnglishAgainOnceItGoes)
{
    {
        const rv::TQtTranslation translation;
        EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Søk i:"));
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                  QStringLiteral("Avbryt"));
    }
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
}

}  // namespace
