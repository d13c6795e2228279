// A stand-in library for the runner test: its export writes the arguments it received to the
// file named by RVWIZ_PROBE_OUT.

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" __attribute__((visibility("default"))) int ProbeEntry(std::uintptr_t window,
                                                                 void* instance,
                                                                 const char* commandLine,
                                                                 int showState)
{
    const char* out = std::getenv("RVWIZ_PROBE_OUT");
    if (!out)
        return 1;
    if (std::FILE* f = std::fopen(out, "w")) {
        std::fprintf(f, "window=%lu instance=%s text=%s show=%d\n",
                     static_cast<unsigned long>(window), instance ? "set" : "null", commandLine,
                     showState);
        std::fclose(f);
    }
    return 1;
}

// Dialog-shaped exports: the owner comes back in the result, and the import flag is set to 1.
extern "C" __attribute__((visibility("default"))) int ProbeDialog(std::uintptr_t owner)
{
    return static_cast<int>(owner) + 7;
}

extern "C" __attribute__((visibility("default"))) int ShowExportImportWiz(std::uintptr_t owner,
                                                                          unsigned char* importDone)
{
    *importDone = 1;
    return static_cast<int>(owner) + 2;
}
