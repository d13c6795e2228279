// Load-time and unload-time steps of librvwiz.so. They run once per process that loads the
// library, before dlopen() returns and when the library is unloaded.

#include "entry/load_steps.h"
#include "storage/data_folder.h"

namespace {

__attribute__((constructor)) void RvwizLoad()
{
    try {
        rv::RunLoadSteps(rv::ProcessArguments());
    } catch (...) {
        // A load step that fails leaves the defaults: not portable, reference 2004-01-01.
    }
}

__attribute__((destructor)) void RvwizUnload()
{
    rv::RunUnloadSteps();
}

}  // namespace
