// rvwiz-run LIBRARY EXPORT [TEXT]
// rvwiz-run --dialog LIBRARY EXPORT [START-TICK]
//
// Loads a shared library and calls one of its exports with the runner signature
// (window, instance, command-line text, show state), the way the logon entry calls
// WallpaperApplySilently. Exit 0 after the call; 2 when the library or the export is missing.
//
// With --dialog it calls a dialog export as a host without a window would (owner 0) and prints
// the modal result as "result=N"; ShowExportImportWiz also prints "importDone=B", ShowAbout
// gets START-TICK (default 0) as the host's start.

#include <dlfcn.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using RunnerEntry = int (*)(std::uintptr_t window, void* instance, const char* commandLine,
                            int showState);

using OwnerDialog = int (*)(std::uintptr_t owner);
using ImportDialog = int (*)(std::uintptr_t owner, unsigned char* importDone);
using AboutDialog = int (*)(std::uintptr_t owner, std::uint32_t startTick);

constexpr int kShowNormal = 1;

int Usage()
{
    std::fprintf(stderr,
                 "usage: rvwiz-run LIBRARY EXPORT [TEXT]\n"
                 "       rvwiz-run --dialog LIBRARY EXPORT [START-TICK]\n");
    return 2;
}

void* Resolve(const char* libraryPath, const char* exportName, void** handle = nullptr)
{
    void* library = dlopen(libraryPath, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        std::fprintf(stderr, "rvwiz-run: cannot load %s: %s\n", libraryPath, dlerror());
        return nullptr;
    }
    if (handle)
        *handle = library;
    dlerror();
    void* symbol = dlsym(library, exportName);
    if (!symbol)
        std::fprintf(stderr, "rvwiz-run: %s has no export %s\n", libraryPath, exportName);
    return symbol;
}

int RunDialog(const char* libraryPath, const char* exportName, const char* tick)
{
    void* symbol = Resolve(libraryPath, exportName);
    if (!symbol)
        return 2;
    if (std::strcmp(exportName, "ShowExportImportWiz") == 0) {
        unsigned char importDone = 0xAA;  // the dialog must overwrite it
        const int result = reinterpret_cast<ImportDialog>(symbol)(0, &importDone);
        std::printf("result=%d\nimportDone=%d\n", result, importDone);
    } else if (std::strcmp(exportName, "ShowAbout") == 0) {
        const auto start = static_cast<std::uint32_t>(std::strtoul(tick ? tick : "0", nullptr, 10));
        std::printf("result=%d\n", reinterpret_cast<AboutDialog>(symbol)(0, start));
    } else {
        std::printf("result=%d\n", reinterpret_cast<OwnerDialog>(symbol)(0));
    }
    std::fflush(stdout);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "--dialog") == 0) {
        if (argc < 4 || argc > 5)
            return Usage();
        return RunDialog(argv[2], argv[3], argc == 5 ? argv[4] : nullptr);
    }
    if (argc < 3 || argc > 4)
        return Usage();
    const char* libraryPath = argv[1];
    const char* exportName = argv[2];
    const char* text = argc == 4 ? argv[3] : "";

    void* library = nullptr;
    void* symbol = Resolve(libraryPath, exportName, &library);
    if (!symbol)
        return 2;
    auto entry = reinterpret_cast<RunnerEntry>(symbol);
    entry(0, library, text, kShowNormal);
    // The library stays loaded until the process ends; its unload steps run then. Unloading it
    // here would also unload Qt while its exit handlers are still registered.
    return 0;
}
