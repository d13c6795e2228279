/*
 * Switches the tray program's login autostart entry on and off. PanelEntryPath places the entry in
 * the folder of AutostartFilePath. PanelEntryText rewrites the packaged resource's Exec line to
 * the tray's quoted path, and SetPanelShown writes or removes the entry through PutAutostartEntry.
 * MakePanelAction builds the checkable action: its check comes from whether the entry file exists,
 * and toggling it calls these, starts the tray when switched on, and puts the check back on
 * failure.
 */
#include "panel_autostart.h"

#include <QAction>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QWidget>

#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "platform/autostart.h"
#include "storage/atomic_file.h"
#include "storage/data_folder.h"

namespace rv {

namespace fs = std::filesystem;

std::string PanelEntryPath()
{
    const std::string wallpaperEntry = AutostartFilePath();
    // Empty when AutostartFilePath is empty, with no folder to derive the entry from.
    return wallpaperEntry.empty() ? std::string()
                                  : FolderOf(wallpaperEntry) + "/" + kPanelEntryName;
}

std::string TrayProgramPath()
{
    return ExecutableFolder() + "rondavik-tray";
}

std::string PanelEntryText(const std::string& trayPath)
{
    QFile packaged(QStringLiteral(":/host/rondavik-tray.desktop"));
    if (!packaged.open(QIODevice::ReadOnly))
        throw std::runtime_error("The autostart entry of rondavik-tray is missing");
    std::string text;
    // Blank lines are dropped and each kept line ends with '\n'.
    for (const QByteArray& line : packaged.readAll().split('\n')) {
        if (line.isEmpty())
            continue;
        // Any line starting with Exec= is replaced whole, so its arguments from the resource do
        // not survive.
        text +=
            line.startsWith("Exec=") ? "Exec=" + QuoteExecArgument(trayPath) : line.toStdString();
        text += '\n';
    }
    return text;
}

void SetPanelShown(bool on, const std::string& trayPath)
{
    // Switching off passes nullopt, so PanelEntryText is not called and the resource is not read.
    PutAutostartEntry(PanelEntryPath(),
                      on ? std::optional<std::string>(PanelEntryText(trayPath)) : std::nullopt);
}

QAction* MakePanelAction(QWidget* parent)
{
    auto* action = new QAction(QStringLiteral("Vis i &panelet"), parent);
    action->setObjectName(QStringLiteral("actVisIPanelet"));
    action->setStatusTip(
        QStringLiteral("Dagens skift i panelet og påminnelser før vakt, "
                       "startet ved hver pålogging"));
    action->setCheckable(true);
    // The error_code overload makes a failed existence check count as unchecked instead of
    // throwing.
    std::error_code ec;
    const std::string path = PanelEntryPath();
    action->setChecked(!path.empty() && fs::exists(path, ec));
    QObject::connect(action, &QAction::triggered, parent, [action, parent](bool on) {
        try {
            const std::string tray = TrayProgramPath();
            SetPanelShown(on, tray);
            if (on)
                QProcess::startDetached(QString::fromStdString(tray), {});
        } catch (const std::exception& failure) {
            // Blocks the action's signals so putting the check back does not notify toggled
            // listeners as if the user had switched it.
            const QSignalBlocker quiet(action);
            action->setChecked(!on);
            QMessageBox::warning(parent, QStringLiteral("Rondavik"),
                                 QStringLiteral("Visningen i panelet kunne ikke endres: %1")
                                     .arg(QString::fromLocal8Bit(failure.what())));
        }
    });
    return action;
}

}  // namespace rv
