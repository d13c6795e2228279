#pragma once

// Qt's own dialogs in Norwegian bokmål. Qt shows its file dialogs, its print dialog, the standard
// buttons of its message boxes and the edit menus of its fields in English unless a translation
// is installed, and Debian ships none for bokmål; the program carries its own, of the texts of
// those dialogs, built in as a Qt resource. While a TQtTranslation lives it is installed in the
// application; the dialogs of the desktop (a portal's or the platform theme's) speak the
// desktop's language on their own.

#include <memory>

class QTranslator;

namespace rv {

class TQtTranslation {
public:
    // Installs the translation in the running application (there must be one).
    TQtTranslation();
    ~TQtTranslation();
    TQtTranslation(const TQtTranslation&) = delete;
    TQtTranslation& operator=(const TQtTranslation&) = delete;

    // False when the built-in translation could not be read; Qt's texts stay English then.
    bool Loaded() const { return loaded_; }
    const QTranslator& Translator() const { return *translator_; }

private:
    std::unique_ptr<QTranslator> translator_;
    bool loaded_ = false;
};

}  // namespace rv
