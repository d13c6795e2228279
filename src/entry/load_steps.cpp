#include "entry/load_steps.h"

#include "calendar/moon_error_box_qt.h"
#include "shiftplan/notes_library.h"
#include "shiftplan/rotation.h"
#include "storage/data_folder.h"
#include "storage/folder_change.h"

namespace rv {

void RunLoadSteps(const std::vector<std::string>& processArguments)
{
    SetPortableMarker(HasPortableArgument(processArguments));
    try {
        // Before anything reads it: a change that a killed program left is finished or undone.
        RecoverDataFolder(DataFolder());
        FixNotesFilePath(DataFilePath(DataFileKind::Notes));
    } catch (const NoDataFolderError&) {
        FixNotesFilePath(std::string());  // no notes; writers say why
    }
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
