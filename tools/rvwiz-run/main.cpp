// rvwiz-run LIBRARY EXPORT [TEXT]
// rvwiz-run --dialog LIBRARY EXPORT [START-TICK]
// rvwiz-run --dialog --unload LIBRARY EXPORT [START-TICK]
//
// Loads a shared library and calls one of its exports with the runner signature
// (window, instance, command-line text, show state), the way the logon entry calls
// WallpaperApplySilently. Exit 0 after the call; 2 when the library or the export is missing.
//
// With --dialog it calls a dialog export as a host without a window would (owner 0) and prints
// the modal result as "result=N"; ShowExportImportWiz also prints "importDone=B", ShowAbout
// gets START-TICK (default 0) as the host's start.
//
// With --unload it then closes the library as a host that unloads it would, prints whether it is
// still loaded ("loaded" or "unloaded"), and lives on until standard input ends, so that threads
// the library left behind get to run in the process.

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
                 "       rvwiz-run --dialog [--unload] LIBRARY EXPORT [START-TICK]\n");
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

int RunDialog(const char* libraryPath, const char* exportName, const char* tick, bool unload)
{
    void* library = nullptr;
    void* symbol = Resolve(libraryPath, exportName, &library);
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
    if (unload) {
        dlclose(library);
        const bool loaded = dlopen(libraryPath, RTLD_NOW | RTLD_NOLOAD) != nullptr;
        std::printf("%s\n", loaded ? "loaded" : "unloaded");
        std::fflush(stdout);
        while (std::getchar() != EOF) {
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "--dialog") == 0) {
        const bool unload = argc >= 3 && std::strcmp(argv[2], "--unload") == 0;
        const int first = unload ? 3 : 2;
        if (argc < first + 2 || argc > first + 3)
            return Usage();
        return RunDialog(argv[first], argv[first + 1],
                         argc == first + 3 ? argv[first + 2] : nullptr, unload);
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
