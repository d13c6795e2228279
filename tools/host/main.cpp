// Rondavik [/portable] [--paths]
//
// The demo host: a shift calendar whose main window loads the dialogs library librvwiz.so and
// offers its dialogs, as the real host program does. With /portable the data lives beside the
// program. --paths prints where the library, bildpak.rcc and the restarter were looked for and
// exits (0 when all three are there).

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>
#include <system_error>

#include "entry/load_steps.h"
#include "first_start.h"
#include "host_arguments.h"
#include "host_files.h"
#include "main_window.h"
#include "own_crew_dialog.h"
#include "platform/screen_size.h"
#include "platform/tick_count.h"
#include "rvwiz_library.h"
#include "storage/data_folder.h"
#include "storage/qt_translation_qt.h"
#include "storage/settings.h"
#include "storage/temporary_files.h"

namespace {

bool Exists(const std::string& path)
{
    std::error_code error;
    return !path.empty() && std::filesystem::exists(path, error);
}

int PrintPaths()
{
    const std::string library = rv::FindRvwizLibrary();
    const std::string bildpak = rv::BildpakPath();
    const std::string restarter = rv::RestarterPath();
    auto line = [](const char* what, const std::string& path) {
        std::printf("%s: %s%s\n", what, path.empty() ? "(not found)" : path.c_str(),
                    !path.empty() && !Exists(path) ? " (missing)" : "");
    };
    line("library", library);
    line("bildpak", bildpak);
    line("restarter", restarter);
    std::string offered;
    if (rv::TRvwizLibrary lib; !library.empty() && lib.Load(library)) {
        for (int d = 0; d < rv::kHostDialogCount; ++d) {
            if (lib.Offers(static_cast<rv::HostDialog>(d)))
                offered += " " + std::string(rv::ExportName(static_cast<rv::HostDialog>(d)));
        }
        std::printf("dialogs:%s\n", offered.c_str());
    }
    return Exists(library) && Exists(bildpak) && Exists(restarter) ? 0 : 1;
}

bool Set(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value;
}

// The window search, the owner binding and the host's messages are X11 mechanisms: in a
// Wayland session the host runs through XWayland when no Qt platform was chosen. False, with
// the reason on standard error, when there is no display to show the window on: none named, or
// an X display that does not answer in time (Qt would wait for it for ever).
bool ChooseXcbWhenPossible()
{
    if (Set("QT_QPA_PLATFORM"))
        return true;
    if (rv::XDisplayReachable()) {
        qputenv("QT_QPA_PLATFORM", "xcb");
        return true;
    }
    if (Set("WAYLAND_DISPLAY"))
        return true;
    if (Set("DISPLAY"))
        std::fprintf(stderr, "Rondavik: the X display %s does not answer\n",
                     std::getenv("DISPLAY"));
    else
        std::fprintf(stderr, "Rondavik: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)\n");
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::uint32_t startTick = rv::TickCount();
    // An interrupted write leaves no temporary file behind.
    rv::RemoveTemporariesOnSignals();
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--paths") == 0)
            return PrintPaths();
    }
    try {
        // The same load steps as the library: portable marker, notes file, rotation.
        rv::RunLoadSteps(rv::ProcessArguments());
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "Rondavik: %s\n", failure.what());
    }
    if (!ChooseXcbWhenPossible())
        return 1;

    // WM_CLASS of every window is (Rondavik, TfrmHoved): the class the restarter looks for.
    QCoreApplication::setApplicationName(QStringLiteral("TfrmHoved"));
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("rondavik"));
    // Qt's own dialogs and the fields' edit menus in Norwegian, as the rest of the program.
    const rv::TQtTranslation qtTexts;

    try {
        // The own crew is asked first, so that the first settings stay one write of Data.rvd.
        // Without Data.rvd the window shows crew A, which the question offers.
        if (rv::IsFirstStart())
            rv::WriteFirstStartSettings(rv::AskOwnCrew(rv::A_Skift));
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "Rondavik: the first settings could not be written: %s\n",
                     failure.what());
    }

    const std::string library = rv::FindRvwizLibrary();
    if (library.empty())
        std::fprintf(stderr, "Rondavik: librvwiz.so not found beside the program\n");
    rv::TfrmHoved window(startTick, library);
    if (window.Library().Loaded() == false && !library.empty())
        std::fprintf(stderr, "Rondavik: %s\n", window.Library().Error().c_str());
    if (const auto day = rv::ShownDayArgument(QCoreApplication::arguments()))
        window.ShowDay(*day);
    window.show();
    return QApplication::exec();
}
