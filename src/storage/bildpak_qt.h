#pragma once

// The maker's picture library bildpak: the binary resource file "bildpak.rcc" in the folder of
// the program's executable. Opening it registers its pictures for one set of loads; the
// returned handle unregisters them when it goes, so callers open, load and let it go:
//
//     if (const auto bildpak = OpenBildpak())
//         LoadJpegResource(picture, "WIZARD", bildpak.get());
//
// A missing or unreadable file yields no module and no message; the pictures that would have
// come from it stay empty.

#include <QString>

#include <memory>
#include <string>
#include <string_view>

namespace rv {

inline constexpr std::string_view kBildpakFileName = "bildpak.rcc";

class TBildpak {
public:
    ~TBildpak();
    TBildpak(const TBildpak&) = delete;
    TBildpak& operator=(const TBildpak&) = delete;

    // The resource path under which the module holds the named picture. Each open module has
    // a root of its own, so two modules open at once never see each other's pictures.
    QString ResourcePath(std::string_view name) const;
    const QString& FilePath() const { return file_; }

private:
    friend std::unique_ptr<TBildpak> OpenBildpak(const std::string& folder);
    TBildpak(QString file, QString root);

    QString file_;
    QString root_;
};

// Opens bildpak.rcc in the folder of the running program (ExecutableFolder()).
std::unique_ptr<TBildpak> OpenBildpak();
// Opens bildpak.rcc in the given folder (with or without a trailing "/").
std::unique_ptr<TBildpak> OpenBildpak(const std::string& folder);

}  // namespace rv
