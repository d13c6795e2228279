/*
 * Tests the autostart desktop entry that runs the wallpaper refresh at logon: how each Exec
 * argument is quoted, where the entry lives under the XDG configuration folder, that
 * desktop-file-validate accepts it, and that GLib reads back the exact runner and library paths.
 * ScopedEnv points the configuration folder at a temporary directory.
 */
#include <sys/wait.h>
#include <cstdlib>
#include <filesystem>

#include <gio/gio.h>
#include <gtest/gtest.h>

#include "platform/autostart.h"
#include "support/temp_dir.h"

namespace {

using namespace rv;
using rvtest::ScopedEnv;
using rvtest::TempDir;

TEST(Autostart, QuotingFollowsTheDesktopEntryRules)
{
    struct Case {
        const char* argument;
        const char* inFile;
    };
    // Each argument goes in double quotes. A quote, dollar, backquote or backslash gets an
    // Exec-rule backslash, and the key-file string rules double that backslash, so one backslash
    // in a path becomes four in the file. A percent sign is doubled, and a space needs nothing.
    const Case cases[] = {
        {"/usr/lib/librvwiz.so", R"("/usr/lib/librvwiz.so")"},
        {"/home/ola/mine ting/rvwiz-run", R"("/home/ola/mine ting/rvwiz-run")"},
        {"/a\"b", R"("/a\\"b")"},
        {"/a$HOME", R"("/a\\$HOME")"},
        {"/a`id`", R"("/a\\`id\\`")"},
        {"/a\\b", R"("/a\\\\b")"},
        {"/100%", R"("/100%%")"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QuoteExecArgument(c.argument), c.inFile) << c.argument;
    // A newline has no quoted form, so it is refused with invalid_argument.
    EXPECT_THROW(QuoteExecArgument("/a\nb"), std::invalid_argument);
}

// Runs desktop-file-validate through the shell with its error output merged into the captured
// text. Returns the tool's exit code, or -1 if the pipe could not be opened or the tool did not
// exit normally.
int RunValidate(const std::string& file, std::string& output)
{
    const std::string command = "desktop-file-validate '" + file + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return -1;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe))
        output += buffer;
    const int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The entry is valid, and what GLib reads back as the command line is exactly the runner, the
// library and the export, however odd the folders' names are.
TEST(Autostart, EntryIsValidAndRoundTrips)
{
    TempDir config;
    const ScopedEnv xdg("XDG_CONFIG_HOME", config.Path().string());
    const std::string expectedPath =
        (config.Path() / "autostart/rondavik-wallpaper.desktop").string();
    ASSERT_EQ(AutostartFilePath(), expectedPath);

    // The second pair puts a space in the runner's folder and every escaped character in the
    // library's, so both quoting layers are exercised. Each pass overwrites the same entry.
    const LogonCommand commands[] = {
        {"/usr/bin/rvwiz-run", "/usr/lib/x86_64-linux-gnu/librvwiz.so"},
        {"/home/ola/Mine programmer/bin/rvwiz-run", "/home/ola/$x `y` \"z\" 100% \\q/librvwiz.so"},
    };
    for (const LogonCommand& command : commands) {
        SetLogonRefresh(true, command);
        ASSERT_TRUE(std::filesystem::exists(expectedPath));

        std::string output;
        EXPECT_EQ(RunValidate(expectedPath, output), 0) << output;
        EXPECT_EQ(output, "") << output;

        // Read back the way a launcher does: the key file's string rules, then "%%" as a
        // literal "%", then the shell-like quoting of the Exec rules.
        GKeyFile* keyFile = g_key_file_new();
        ASSERT_TRUE(
            g_key_file_load_from_file(keyFile, expectedPath.c_str(), G_KEY_FILE_NONE, nullptr));
        gchar* name = g_key_file_get_string(keyFile, "Desktop Entry", "Name", nullptr);
        EXPECT_STREQ(name, "Rondavik Wallpaper");
        g_free(name);
        gchar* exec = g_key_file_get_string(keyFile, "Desktop Entry", "Exec", nullptr);
        ASSERT_NE(exec, nullptr);
        std::string commandLine;
        // Copies the Exec value but skips the second character of each "%%" pair, so "100%%"
        // becomes "100%".
        for (const char* p = exec; *p; ++p) {
            commandLine += *p;
            if (p[0] == '%' && p[1] == '%')
                ++p;
        }
        g_free(exec);
        g_key_file_free(keyFile);
        gint argc = 0;
        gchar** argv = nullptr;
        // g_shell_parse_argv removes the double quotes and backslashes, which must leave exactly
        // three words.
        ASSERT_TRUE(g_shell_parse_argv(commandLine.c_str(), &argc, &argv, nullptr)) << commandLine;
        ASSERT_EQ(argc, 3);
        EXPECT_EQ(std::string(argv[0]), command.runnerPath);
        EXPECT_EQ(std::string(argv[1]), command.libraryPath);
        EXPECT_STREQ(argv[2], "WallpaperApplySilently");
        g_strfreev(argv);
    }

    // Turning the refresh off deletes the entry, and a second call finds nothing and must not
    // throw.
    SetLogonRefresh(false);
    EXPECT_FALSE(std::filesystem::exists(expectedPath));
    SetLogonRefresh(false);  // removing a missing entry is fine
}

TEST(Autostart, DefaultConfigFolderAndMissingPieces)
{
    {
        // A relative XDG_CONFIG_HOME is ignored, and the path falls back to the .config folder
        // under HOME.
        const ScopedEnv xdg("XDG_CONFIG_HOME", "relative");
        const ScopedEnv home("HOME", "/home/kari");
        EXPECT_EQ(AutostartFilePath(), "/home/kari/.config/autostart/rondavik-wallpaper.desktop");
    }
    TempDir config;
    const ScopedEnv xdg("XDG_CONFIG_HOME", config.Path().string());
    // An empty runner path throws before anything is written, so no entry is left behind.
    EXPECT_THROW(SetLogonRefresh(true, LogonCommand{"", "/x/librvwiz.so"}), std::runtime_error);
    EXPECT_FALSE(std::filesystem::exists(AutostartFilePath()));
}

}  // namespace
