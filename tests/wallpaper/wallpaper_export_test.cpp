#include <dlfcn.h>
#include <cstdint>

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace {

using rvtest::ScopedEnv;
using rvtest::TempDir;

using RunnerEntry = int (*)(std::uintptr_t, void*, const char*, int);

// The export as the runner calls it, from the built library: it returns 1 whatever the run
// does, and no failure escapes it.
TEST(WallpaperExport, ReturnsOneWhateverHappens)
{
    void* library = dlopen(RVWIZ_BUILD_DIR "/lib/librvwiz.so", RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    auto entry = reinterpret_cast<RunnerEntry>(dlsym(library, "WallpaperApplySilently"));
    ASSERT_NE(entry, nullptr);

    TempDir home;
    const ScopedEnv data("XDG_DATA_HOME", home.Path().string());
    const auto settings = home.Path() / "Tindvik/Rondavik/Wallpaper.rvd";
    std::filesystem::create_directories(settings.parent_path());
    rvtest::WriteFile(home.Path() / "foto.jpg", "not a picture");
    const std::string picture = "Wallpaper=" + home.File("foto.jpg") + "\n";

    const std::string cases[] = {
        "",                                                // no picture stored
        "[WallWizLast]\nOnBoot=1\nBootLast=not a date\n",  // ends with a date error
        "[WallWizLast]\n" + picture,                       // ends with a picture error
    };
    for (const std::string& text : cases) {
        rvtest::WriteFile(settings, text);
        EXPECT_EQ(entry(0, library, "", 1), 1) << text;
        EXPECT_EQ(rvtest::ReadFile(settings), text);
    }
    // The library stays loaded: Qt's exit handlers may still refer to it.
}

}  // namespace
