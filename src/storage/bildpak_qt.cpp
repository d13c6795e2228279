/*
 * Reads the picture library file into memory, checks it with ResourceFileFits, and registers the
 * module's own copy of those bytes with Qt's resource system under a root no other open module
 * shares. OpenBildpak builds the path, reads, checks, makes the module and then registers it,
 * returning null at the first step that fails. The destructor unregisters the same data pointer
 * and root.
 */
#include "storage/bildpak_qt.h"

#include <QResource>

#include <atomic>
#include <utility>

#include "storage/atomic_file.h"
#include "storage/data_folder.h"
#include "storage/resource_file.h"
#include "storage/utf8_qt.h"

namespace rv {

namespace {

std::atomic<unsigned> g_nextRoot{1};

}  // namespace

Bildpak::Bildpak(std::string bytes, QString root) : bytes_(std::move(bytes)), root_(std::move(root))
{}

Bildpak::~Bildpak()
{
    QResource::unregisterResource(Data(), root_);
}

const unsigned char* Bildpak::Data() const
{
    return reinterpret_cast<const unsigned char*>(bytes_.data());
}

QString Bildpak::ResourcePath(std::string_view name) const
{
    // With root "/bildpak/1" and name "WIZARD" this gives ":/bildpak/1/WIZARD".
    return u':' + root_ + u'/' + FromUtf8(name);
}

std::unique_ptr<Bildpak> OpenBildpak()
{
    return OpenBildpak(ExecutableFolder());
}

std::unique_ptr<Bildpak> OpenBildpak(const std::string& folder)
{
    if (folder.empty())
        return nullptr;
    std::string path = folder;
    if (path.back() != '/')
        path += '/';
    path += kBildpakFileName;
    std::string bytes;
    if (ReadWholeFile(path, bytes) != FileRead::Ok || !ResourceFileFits(bytes))
        return nullptr;
    // The atomic counter hands each open a new number, even across threads: the first gives
    // "/bildpak/1", the next "/bildpak/2".
    const QString root = QStringLiteral("/bildpak/%1").arg(g_nextRoot.fetch_add(1));
    // Made first, so that the bytes Qt is given are the ones the module keeps.
    std::unique_ptr<Bildpak> bildpak(new Bildpak(std::move(bytes), root));
    if (!QResource::registerResource(bildpak->Data(), root))
        return nullptr;
    return bildpak;
}

}  // namespace rv
