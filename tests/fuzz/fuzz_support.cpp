/*
 * Backs the fuzz targets with one temporary folder per process, made on the first call to Folder
 * and reused by every WriteInput, and with one offscreen QGuiApplication for the targets that need
 * Qt.
 */
#include "fuzz_support.h"

#include <unistd.h>
#include <QGuiApplication>
#include <cstdlib>
#include <fstream>
#include <memory>

namespace rvfuzz {

const std::string& Folder()
{
    static const std::string folder = [] {
        std::string pattern = "/tmp/rvwiz-fuzz-XXXXXX";
        if (const char* tmp = std::getenv("TMPDIR"); tmp && *tmp)
            pattern = std::string(tmp) + "/rvwiz-fuzz-XXXXXX";
        // mkdtemp fills in the six X characters in place; if no folder can be made, the process
        // stops.
        if (!::mkdtemp(pattern.data()))
            std::abort();
        return pattern;
    }();
    return folder;
}

std::string WriteInput(const std::string& name, std::string_view bytes)
{
    const std::string path = Folder() + "/" + name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

void EnsureGuiApplication()
{
    if (QGuiApplication::instance())
        return;
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // These are static because Qt keeps referring to argc and argv for the application's whole
    // life.
    static int argc = 1;
    static char name[] = "rvwiz-fuzz";
    static char* argv[] = {name, nullptr};
    // Lives to the end of the process, as the fuzzer's inputs do.
    static const auto* app = new QGuiApplication(argc, argv);
    (void)app;
}

}  // namespace rvfuzz
