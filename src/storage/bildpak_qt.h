#pragma once

// The maker's picture library bildpak: the binary resource file "bildpak.rcc" in the folder of
// the program's executable. Opening it registers its pictures for one set of loads; the
// returned handle unregisters them when it goes, so callers open, load and let it go:
//
//     if (const auto bildpak = OpenBildpak())
//         QImage picture = LoadJpegResource("WIZARD", bildpak.get());
//
// A missing, unreadable or damaged file yields no module and no message; the pictures that would
// have come from it stay empty. The file is read once and checked (ResourceFileFits) before Qt
// sees it, and Qt reads the module's own copy, so a file that is damaged, or replaced while it
// is open, can never make Qt read outside it.

#include <QString>

#include <memory>
#include <string>
#include <string_view>

namespace rv {

inline constexpr std::string_view kBildpakFileName = "bildpak.rcc";

class Bildpak {
public:
    ~Bildpak();
    Bildpak(const Bildpak&) = delete;
    Bildpak& operator=(const Bildpak&) = delete;

    // The resource path under which the module holds the named picture. Each open module has
    // a root of its own, so two modules open at once never see each other's pictures.
    QString ResourcePath(std::string_view name) const;

private:
    friend std::unique_ptr<Bildpak> OpenBildpak(const std::string& folder);
    Bildpak(std::string bytes, QString root);
    const unsigned char* Data() const;

    std::string bytes_;  // the file as it was read; Qt reads the pictures from here
    QString root_;
};

// Opens bildpak.rcc in the folder of the running program (ExecutableFolder()).
std::unique_ptr<Bildpak> OpenBildpak();
// Opens bildpak.rcc in the given folder (with or without a trailing "/").
std::unique_ptr<Bildpak> OpenBildpak(const std::string& folder);

}  // namespace rv
