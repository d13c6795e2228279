/*
 * Loads the built-in translation at construction and installs it only if the load succeeded;
 * destruction removes it under the same flag, before the owned translator is freed.
 */
#include "storage/qt_translation_qt.h"

#include <QCoreApplication>
#include <QTranslator>

namespace rv {

namespace {

constexpr char kQtTranslation[] = ":/rvwiz/translations/qt_nb.qm";

}  // namespace

TQtTranslation::TQtTranslation() : translator_(std::make_unique<QTranslator>())
{
    loaded_ = translator_->load(QString::fromLatin1(kQtTranslation));
    if (loaded_)
        QCoreApplication::installTranslator(translator_.get());
}

TQtTranslation::~TQtTranslation()
{
    if (loaded_)
        QCoreApplication::removeTranslator(translator_.get());
}

}  // namespace rv
