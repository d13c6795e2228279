#include <gtest/gtest.h>

#include "entry/load_steps.h"
#include "shiftplan/notes_library.h"
#include "storage/data_folder.h"
#include "support/temp_dir.h"

namespace {

using namespace rv;

// The notes file path is fixed at load, after the portable marker, and dropped at unload.
TEST(NotesLoadSteps, PathFollowsThePortableMarker)
{
    const rvtest::ScopedEnv xdg("XDG_DATA_HOME", "/home/ola/.data");
    DropDataFolderCache();
    RunLoadSteps({"Rondavik", "/portable"});
    EXPECT_EQ(NotesFilePath(), ExecutableFolder() + "Rondavik.rvn");
    RunUnloadSteps();
    EXPECT_EQ(NotesFilePath(), "");

    RunLoadSteps({"Rondavik"});
    EXPECT_EQ(NotesFilePath(), "/home/ola/.data/Tindvik/Rondavik/Rondavik.rvn");
    RunUnloadSteps();
    EXPECT_EQ(NotesFilePath(), "");
}

}  // namespace
