/*
 * Tests the parsing of os-release text and the composition of the OS line shown in the about box.
 * The Linux line joins an os-release name with a kernel release, and the Windows line joins a
 * table name with version numbers and a service-pack text. Reading the running kernel's release is
 * also checked.
 */
#include <gtest/gtest.h>

#include "about/os_name.h"

namespace {

using namespace rv;

TEST(OsReleaseValue, ReadsValuesAsTheShellDoes)
{
    struct Case {
        const char* text;
        const char* value;  // nullptr: not set
    };
    for (const Case c : {
             Case{"PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n",
                  "Debian GNU/Linux 12 (bookworm)"},
             Case{"PRETTY_NAME='Fedora Linux 39 (Workstation Edition)'",
                  "Fedora Linux 39 (Workstation Edition)"},
             Case{"PRETTY_NAME=Arch", "Arch"},
             Case{"PRETTY_NAME=\"Say \\\"hi\\\" \\$5 \\\\ \\` \\n\"", "Say \"hi\" $5 \\ ` \\n"},
             Case{"PRETTY_NAME='no \\escapes'", "no \\escapes"},
             Case{"PRETTY_NAME=bare\\ word", "bare word"},
             Case{"PRETTY_NAME=\"joined \"'pieces'", "joined pieces"},
             Case{"PRETTY_NAME=\"\"", ""},
             Case{"PRETTY_NAME=\"Windows line end\"\r\n", "Windows line end"},
             // Comments, blank lines, other keys and keys that only begin like it.
             Case{"# PRETTY_NAME=\"comment\"\n\n  \nNAME=\"Debian\"\nPRETTY_NAMES=x\n"
                  "PRETTY_NAME=\"Real\"\n",
                  "Real"},
             Case{"PRETTY_NAME=\"first\"\nPRETTY_NAME=\"last\"", "last"},
             // Broken lines are skipped, an earlier good value stays.
             Case{"PRETTY_NAME=\"good\"\nPRETTY_NAME=\"open quote\n", "good"},
             Case{"PRETTY_NAME=two words", nullptr},
             Case{"PRETTY_NAME = \"spaced\"", nullptr},
             Case{"NAME=\"Debian\"", nullptr},
             Case{"", nullptr},
         }) {
        // The key must match the whole name before '=', so PRETTY_NAMES and " = " with spaces
        // around it never match.
        const auto value = OsReleaseValue(c.text, "PRETTY_NAME");
        // The null case is compared with nullopt directly, since building
        // std::optional<std::string> from a null char pointer is undefined.
        if (c.value)
            EXPECT_EQ(value, std::optional<std::string>(c.value)) << c.text;
        else
            EXPECT_EQ(value, std::nullopt) << c.text;
    }
}

// The line is the name, two spaces, "Version" and the release.
TEST(LinuxOsLine, NameAndKernelRelease)
{
    EXPECT_EQ(LinuxOsLine("PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"", "6.1.0-18-amd64"),
              "Debian GNU/Linux 12 (bookworm)  Version 6.1.0-18-amd64");
    // os-release's own default when the name is missing or empty, or there is no file.
    EXPECT_EQ(LinuxOsLine("NAME=Debian", "6.1.0"), "Linux  Version 6.1.0");
    EXPECT_EQ(LinuxOsLine("PRETTY_NAME=", "6.1.0"), "Linux  Version 6.1.0");
    EXPECT_EQ(LinuxOsLine(std::nullopt, "6.1.0"), "Linux  Version 6.1.0");
    // An empty kernel release discards even a valid name, giving the same "Unknown  Version 0.0"
    // as a missing Windows version below.
    EXPECT_EQ(LinuxOsLine("PRETTY_NAME=Arch", ""), "Unknown  Version 0.0");
}

TEST(WindowsOsLine, NamesFromTheTable)
{
    using enum WindowsLine;
    struct Case {
        WindowsVersion version;
        const char* line;
    };
    for (const Case& c : {
             // A service-pack text that is only blanks is dropped; any other text is appended
             // after a newline with its spaces kept.
             Case{{Nt, 5, 1, "Service Pack 2"}, "Windows XP  Version 5.1\nService Pack 2"},
             Case{{Nt, 5, 1, "  "}, "Windows XP  Version 5.1"},
             Case{{Consumer, 4, 10, " A "}, "Windows 98 Second Edition  Version 4.10\n A "},
             Case{{Consumer, 4, 10, " B "}, "Windows 98  Version 4.10\n B "},
             Case{{Consumer, 4, 90, ""}, "Windows Millennium  Version 4.90"},
             Case{{Nt, 6, 0, ""}, "Windows Vista  Version 6.0"},
             // The consumer line's 4.0 is not NT 4.0; unknown versions keep their numbers.
             Case{{Consumer, 4, 0, ""}, "Windows 95  Version 4.0"},
             Case{{Nt, 6, 1, "Service Pack 1"}, "Unknown  Version 6.1\nService Pack 1"},
         })
        EXPECT_EQ(WindowsOsLine(c.version), c.line) << c.line;
    EXPECT_EQ(WindowsOsLine(std::nullopt), "Unknown  Version 0.0");
}

// Only non-emptiness is checked, since the release differs between machines.
TEST(KernelRelease, IsReadFromTheRunningSystem)
{
    EXPECT_FALSE(KernelRelease().empty());
}

}  // namespace
