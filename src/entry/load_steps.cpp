#include "entry/load_steps.h"

#include "calendar/moon_error_box_qt.h"
#include "shiftplan/notes_store.h"
#include "shiftplan/rotation.h"
#include "storage/data_folder.h"

namespace rv {

void RunLoadSteps(const std::vector<std::string>& processArguments)
{
    SetPortableMarker(HasPortableArgument(processArguments));
    FixNotesFilePath(DataFilePath(DataFileKind::Notes));
    SetRotationReferenceDate(kRotationReferenceDay);
    InstallMoonErrorBox();
}

void RunUnloadSteps() noexcept
{
    ReleaseNotes();
    DropDataFolderCache();
    SetPortableMarker(false);
}

}  // namespace rv
