// rondavik-tray [--crew X]
// rondavik-tray --once [--at YYYY-MM-DDTHH:MM] [--crew X]
//
// The panel icon of today's shift, with reminders before work. With --once it needs no display:
// it sends the reminders that fell due in the half hour up to the moment (local time; default
// now) and were not sent yet, prints one line a reminder sent, records them in the data folder
// and exits 0, also when nothing was due; 1 when something was due and could not be sent (then
// nothing is recorded); 2 for a wrong command line or no crew.

#include <QApplication>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <optional>
#include <string>

#include "entry/load_steps.h"
#include "notifier.h"
#include "platform/screen_size.h"
#include "reminder_run.h"
#include "shiftplan/personal_schedule.h"
#include "storage/data_folder.h"
#include "storage/qt_translation_qt.h"
#include "storage/temporary_files.h"
#include "tray.h"

namespace {

// The name the resident program holds on the session bus, so that a second one steps aside.
constexpr char kTrayService[] = "no.tindvik.RondavikTray";

int Usage()
{
    std::fprintf(stderr,
                 "usage: rondavik-tray [--crew A..E]\n"
                 "       rondavik-tray --once [--at YYYY-MM-DDTHH:MM] [--crew A..E]\n");
    return 2;
}

struct Options {
    bool once = false;
    std::optional<rv::TDateTime> at;
    std::optional<rv::TrvSkift> crew;
};

bool ParseOptions(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--once") {
            options.once = true;
        } else if (arg == "--at" && i + 1 < argc) {
            options.at = rv::ParseMoment(argv[++i]);
            if (!options.at) {
                std::fprintf(stderr, "rondavik-tray: not a local date and time: %s\n", argv[i]);
                return false;
            }
        } else if (arg == "--crew" && i + 1 < argc) {
            rv::TrvSkift crew = rv::A_Skift;
            if (!rv::ParseCrewLetter(argv[++i], crew)) {
                std::fprintf(stderr, "rondavik-tray: not a crew (A..E): %s\n", argv[i]);
                return false;
            }
            options.crew = crew;
        } else if (arg == "/portable") {
            // Read by the load steps.
        } else {
            return false;
        }
    }
    return !options.at || options.once;
}

int RunOnce(int argc, char** argv, const Options& options)
{
    QCoreApplication app(argc, argv);
    std::optional<rv::TrvSkift> crew = options.crew;
    if (!crew)
        crew = rv::ReadOwnCrew();
    if (!crew) {
        std::fprintf(stderr,
                     "rondavik-tray: no crew: give --crew A..E or choose your own crew "
                     "in Rondavik\n");
        return 2;
    }
    rv::TNotifier notifier;
    const rv::ReminderRun run =
        rv::SendDueReminders(options.at ? *options.at : rv::Now(), *crew, notifier);
    for (const rv::Reminder& reminder : run.sent)
        std::printf("%s\n", rv::ReminderSummary(reminder).c_str());
    if (run.failed) {
        std::fprintf(stderr, "rondavik-tray: %s\n", qUtf8Printable(run.error));
        return 1;
    }
    return 0;
}

int RunResident(int argc, char** argv, const Options& options)
{
    if (std::getenv("QT_QPA_PLATFORM") == nullptr && rv::XDisplayReachable())
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QGuiApplication::setDesktopFileName(QStringLiteral("rondavik-tray"));
    const rv::TQtTranslation qtTexts;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected() && !bus.registerService(QLatin1String(kTrayService))) {
        std::fprintf(stderr, "rondavik-tray: already running\n");
        return 0;
    }
    rv::TTray tray(options.crew, [] { return rv::Now(); });
    tray.Start();
    return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv)
{
    rv::RemoveTemporariesOnSignals();
    Options options;
    if (!ParseOptions(argc, argv, options))
        return Usage();
    try {
        rv::RunLoadSteps(rv::ProcessArguments());
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "rondavik-tray: %s\n", failure.what());
    }
    try {
        return options.once ? RunOnce(argc, argv, options) : RunResident(argc, argv, options);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "rondavik-tray: %s\n", failure.what());
        return 1;
    }
}
