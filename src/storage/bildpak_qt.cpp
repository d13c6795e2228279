#include "storage/bildpak_qt.h"

#include <QFileInfo>
#include <QResource>

#include <atomic>
#include <utility>

#include "storage/data_folder.h"
#include "storage/utf8_qt.h"

namespace rv {

namespace {

std::atomic<unsigned> g_nextRoot{1};

}  // namespace

TBildpak::TBildpak(QString file, QString root) : file_(std::move(file)), root_(std::move(root))
{}

TBildpak::~TBildpak()
{
    QResource::unregisterResource(file_, root_);
}

QString TBildpak::ResourcePath(std::string_view name) const
{
    return u':' + root_ + u'/' + FromUtf8(name);
}

std::unique_ptr<TBildpak> OpenBildpak()
{
    return OpenBildpak(ExecutableFolder());
}

std::unique_ptr<TBildpak> OpenBildpak(const std::string& folder)
{
    if (folder.empty())
        return nullptr;
    std::string path = folder;
    if (path.back() != '/')
        path += '/';
    path += kBildpakFileName;
    const QString file = FromUtf8(path);
    // Checked first so that a missing file costs nothing and says nothing.
    if (!QFileInfo(file).isFile())
        return nullptr;
    const QString root = QStringLiteral("/bildpak/%1").arg(g_nextRoot.fetch_add(1));
    if (!QResource::registerResource(file, root))
        return nullptr;
    return std::unique_ptr<TBildpak>(new TBildpak(file, root));
}

}  // namespace rv
