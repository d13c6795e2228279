// rvwiz-run LIBRARY EXPORT [TEXT]
//
// Loads a shared library and calls one of its exports with the runner signature
// (window, instance, command-line text, show state), the way the logon entry calls
// WallpaperApplySilently. Exit 0 after the call; 2 when the library or the export is missing.

#include <dlfcn.h>
#include <cstdint>
#include <cstdio>

namespace {

using RunnerEntry = int (*)(std::uintptr_t window, void* instance, const char* commandLine,
                            int showState);

constexpr int kShowNormal = 1;

int Usage()
{
    std::fprintf(stderr, "usage: rvwiz-run LIBRARY EXPORT [TEXT]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3 || argc > 4)
        return Usage();
    const char* libraryPath = argv[1];
    const char* exportName = argv[2];
    const char* text = argc == 4 ? argv[3] : "";

    void* library = dlopen(libraryPath, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        std::fprintf(stderr, "rvwiz-run: cannot load %s: %s\n", libraryPath, dlerror());
        return 2;
    }
    dlerror();
    void* symbol = dlsym(library, exportName);
    if (!symbol) {
        std::fprintf(stderr, "rvwiz-run: %s has no export %s\n", libraryPath, exportName);
        return 2;
    }
    auto entry = reinterpret_cast<RunnerEntry>(symbol);
    entry(0, library, text, kShowNormal);
    // The library stays loaded until the process ends; its unload steps run then. Unloading it
    // here would also unload Qt while its exit handlers are still registered.
    return 0;
}
