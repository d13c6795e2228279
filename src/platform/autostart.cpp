/*
 * Builds, writes or removes the XDG autostart entry for the logon refresh. CurrentLogonCommand
 * finds the shared library holding this code and an executable rvwiz-run. LogonEntryText quotes
 * both into an Exec line through QuoteExecArgument. SetLogonRefresh checks the command and hands
 * the text, or nothing, to PutAutostartEntry at the path AutostartFilePath names.
 */
#include "platform/autostart.h"

#include <dlfcn.h>
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "storage/atomic_file.h"
#include "storage/data_folder.h"

namespace rv {

namespace {

namespace fs = std::filesystem;

constexpr const char* kRunnerName = "rvwiz-run";
constexpr const char* kExportName = "WallpaperApplySilently";

bool IsExecutable(const fs::path& p)
{
    std::error_code ec;
    // The error_code form keeps a missing or unreadable path from throwing; such a path simply
    // counts as not executable.
    return fs::is_regular_file(p, ec) && access(p.c_str(), X_OK) == 0;
}

std::string LibraryOfThisCode()
{
    Dl_info info{};
    // dladdr on this function's own address names the file of the loaded object that contains it;
    // canonical then resolves symlinks.
    if (dladdr(reinterpret_cast<void*>(&LibraryOfThisCode), &info) == 0 || !info.dli_fname)
        return {};
    std::error_code ec;
    const fs::path p = fs::canonical(info.dli_fname, ec);
    return ec ? std::string{} : p.string();
}

}  // namespace

std::string AutostartFilePath()
{
    fs::path base;
    // A relative XDG_CONFIG_HOME is ignored, so a value such as "cfg" falls back to $HOME/.config.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && xdg[0] == '/')
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && home[0] != '\0')
        base = fs::path(home) / ".config";
    else
        return {};
    return (base / "autostart" / kAutostartFileName).string();
}

LogonCommand CurrentLogonCommand()
{
    LogonCommand command;
    command.libraryPath = LibraryOfThisCode();
    std::vector<fs::path> candidates;
    if (!command.libraryPath.empty()) {
        const fs::path folder = fs::path(command.libraryPath).parent_path();
        candidates.push_back(folder / kRunnerName);
        candidates.push_back(folder.parent_path() / "bin" / kRunnerName);
    }
    candidates.push_back(fs::path(ExecutableFolder()) / kRunnerName);
    if (const char* path = std::getenv("PATH")) {
        std::string_view rest = path;
        while (!rest.empty()) {
            const std::size_t colon = rest.find(':');
            const std::string_view dir = rest.substr(0, colon);
            // Empty and relative PATH entries are skipped: "/usr/bin::bin:/opt/x" yields /usr/bin
            // and /opt/x.
            if (!dir.empty() && dir[0] == '/')
                candidates.push_back(fs::path(dir) / kRunnerName);
            rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
        }
    }
    // The first executable wins, in the order: beside the library, ../bin from it, beside the
    // program, then PATH from left to right.
    for (const fs::path& c : candidates) {
        if (IsExecutable(c)) {
            std::error_code ec;
            const fs::path p = fs::canonical(c, ec);
            command.runnerPath = ec ? c.string() : p.string();
            break;
        }
    }
    return command;
}

std::string QuoteExecArgument(const std::string& argument)
{
    // Quoting rule: inside double quotes, '"', '`', '$' and '\' take a backslash.
    std::string quoted = "\"";
    for (char c : argument) {
        // Tabs and newlines count as control characters too, so a path holding one throws here and
        // SetLogonRefresh(true) fails.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            throw std::invalid_argument("An Exec argument cannot hold control characters");
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    quoted += '"';
    // Then the string rules of the file: every backslash doubled, and "%" doubled because a
    // single one starts a field code.
    std::string escaped;
    // Example: a$b becomes "a\$b" in the first pass and "a\\$b" here; 50% becomes "50%%".
    for (char c : quoted) {
        if (c == '\\')
            escaped += "\\\\";
        else if (c == '%')
            escaped += "%%";
        else
            escaped += c;
    }
    return escaped;
}

std::string LogonEntryText(const LogonCommand& command)
{
    // Runner and library are each quoted; the export name is a fixed word with none of the
    // reserved characters and is written as it is.
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Rondavik Wallpaper\n"
           "Comment=Oppdaterer kalenderbakgrunnen når en ny måned har begynt\n"
           "Exec=" +
           QuoteExecArgument(command.runnerPath) + " " + QuoteExecArgument(command.libraryPath) +
           " " + kExportName +
           "\n"
           "Terminal=false\n"
           "NoDisplay=true\n"
           "X-GNOME-Autostart-enabled=true\n";
}

void PutAutostartEntry(const std::string& path, const std::optional<std::string>& text)
{
    if (path.empty())
        throw std::runtime_error("No configuration folder for the autostart entry");
    std::error_code ec;
    if (!text) {
        // Removal errors land in ec and are dropped, so a missing entry is no error.
        fs::remove(path, ec);
        return;
    }
    // A failure to create the folder is ignored here; the atomic write that follows then fails
    // instead.
    fs::create_directories(fs::path(path).parent_path(), ec);
    WriteFileAtomically(path, *text);
}

void SetLogonRefresh(bool on, const LogonCommand& command)
{
    const std::string path = AutostartFilePath();
    // The check needs a path: with none, PutAutostartEntry throws its own runtime_error, for on
    // and off alike.
    if (on && !path.empty() && (command.runnerPath.empty() || command.libraryPath.empty()))
        throw std::runtime_error("Cannot find rvwiz-run and the library for the logon command");
    PutAutostartEntry(path,
                      on ? std::optional<std::string>(LogonEntryText(command)) : std::nullopt);
}

void SetLogonRefresh(bool on)
{
    // The runner and library are only searched for when turning on; off passes an empty command,
    // which no text uses.
    SetLogonRefresh(on, on ? CurrentLogonCommand() : LogonCommand{});
}

}  // namespace rv
