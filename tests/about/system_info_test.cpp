/*
 * Tests the parsing of /proc/cpuinfo and /proc/meminfo text into the processor name and memory
 * figures, and the formatting of those figures. It also tests that ReadSystemInfoTexts reads the
 * files it is given: it falls back from /etc to /usr/lib for os-release and leaves texts empty
 * when nothing can be read. One test reads this machine and checks only the shape of the texts.
 */
#include <gtest/gtest.h>

#include "about/os_name.h"
#include "about/system_info.h"
#include "support/temp_dir.h"

namespace {

using namespace rv;

// Two processors of an x86 machine, as the kernel lists them.
constexpr const char* kX86Cpuinfo =
    "processor\t: 0\n"
    "vendor_id\t: GenuineIntel\n"
    "cpu family\t: 6\n"
    "model name\t: Intel(R) Core(TM) i5-8250U CPU @ 1.60GHz  \n"
    "flags\t\t: fpu vme de pse\n"
    "\n"
    "processor\t: 1\n"
    "vendor_id\t: GenuineIntel\n"
    "model name\t: Intel(R) Core(TM) i5-8250U CPU @ 1.60GHz\n";

// The first model name is taken with its trailing blanks trimmed; a model name that is absent or
// empty falls back to vendor_id, and with neither present the result is empty.
TEST(ProcessorFromCpuinfo, FullNameElseVendor)
{
    struct Case {
        const char* text;
        const char* processor;
    };
    for (const Case c : {
             Case{kX86Cpuinfo, "Intel(R) Core(TM) i5-8250U CPU @ 1.60GHz"},
             Case{"processor\t: 0\nvendor_id\t: AuthenticAMD\nmodel\t\t: 1\n", "AuthenticAMD"},
             Case{"processor\t: 0\nvendor_id\t: AuthenticAMD\nmodel name\t: \n", "AuthenticAMD"},
             // An ARM board lists neither.
             Case{"processor\t: 0\nBogoMIPS\t: 48.00\nCPU implementer\t: 0x41\n", ""},
             Case{"", ""},
         })
        EXPECT_EQ(ProcessorFromCpuinfo(c.text), c.processor) << c.text;
}

TEST(MemoryFromMeminfo, TotalAndShareInUse)
{
    const auto memory = MemoryFromMeminfo(
        "MemTotal:       16314236 kB\nMemFree:         1000000 kB\n"
        "MemAvailable:    9298114 kB\nBuffers:          500000 kB\nCached:  4000000 kB\n");
    ASSERT_TRUE(memory);
    EXPECT_EQ(memory->totalBytes, 16314236ull * 1024);
    // In use is MemTotal minus MemAvailable; MemFree, Buffers and Cached are ignored when
    // MemAvailable is present.
    EXPECT_EQ(memory->loadPercent, 43u);  // 7016122 of 16314236 kB in use: 43.006 %
    // Total bytes are divided by 1024 and grouped by threes, with no-break spaces between the
    // groups.
    EXPECT_EQ(PhysicalMemoryText(memory->totalBytes), "16\u00a0314\u00a0236 KB");
    EXPECT_EQ(MemoryLoadText(memory->loadPercent), "43 %");

    // Without MemAvailable (kernels before 3.14) free, buffers and cache count as unused.
    const auto older =
        MemoryFromMeminfo("MemTotal: 1000 kB\nMemFree: 100 kB\nBuffers: 50 kB\nCached: 345 kB\n");
    ASSERT_TRUE(older);
    // Unused is 100 + 50 + 345 = 495 kB, so 505 of 1000 kB are in use; half a percent rounds up.
    EXPECT_EQ(older->loadPercent, 51u);  // 50.5 rounds up

    // Each of these lacks a usable total: empty text, no MemTotal, a zero total that would be
    // divided by, a non-number, a unit other than kB, or a number too large to hold.
    for (const char* bad : {"", "MemFree: 100 kB\n", "MemTotal: 0 kB\n", "MemTotal: lots\n",
                            "MemTotal: 1000 MB\n", "MemTotal: 99999999999999999999 kB\n"})
        EXPECT_EQ(MemoryFromMeminfo(bad), std::nullopt) << bad;
}

TEST(PhysicalMemoryText, WholeKilobytesInGroupsOfThree)
{
    struct Case {
        std::uint64_t bytes;
        const char* text;
    };
    for (const Case c : {
             // Bytes are divided by 1024 rounding down, so 1023 bytes show as 0 KB; UINT64_MAX /
             // 1024 is 18014398509481983.
             Case{1023, "0 KB"},
             Case{999 * 1024 + 1023, "999 KB"},
             Case{1000 * 1024, "1\u00a0000 KB"},
             Case{123456ull * 1024, "123\u00a0456 KB"},
             Case{1234567ull * 1024, "1\u00a0234\u00a0567 KB"},
             Case{UINT64_MAX, "18\u00a0014\u00a0398\u00a0509\u00a0481\u00a0983 KB"},
         })
        EXPECT_EQ(PhysicalMemoryText(c.bytes), c.text) << c.bytes;
}

TEST(ReadSystemInfoTexts, ReadsTheGivenFiles)
{
    const rvtest::TempDir dir;
    rvtest::WriteFile(dir.Path() / "usr-os-release", "PRETTY_NAME=\"Testix 1.0\"\n");
    rvtest::WriteFile(dir.Path() / "cpuinfo", kX86Cpuinfo);
    // 2048 kB total with 512 kB available leaves 1536 kB in use, which is 75 %; 2048 shows as "2
    // 048 KB" with a no-break space.
    rvtest::WriteFile(dir.Path() / "meminfo", "MemTotal: 2048 kB\nMemAvailable: 512 kB\n");

    // /etc/os-release missing: the one under /usr/lib stands in.
    SystemInfoFiles files{{dir.Path() / "etc-os-release", dir.Path() / "usr-os-release"},
                          dir.Path() / "cpuinfo",
                          dir.Path() / "meminfo"};
    SystemInfoTexts texts = ReadSystemInfoTexts(files);
    EXPECT_EQ(texts.os, "Testix 1.0  Version " + KernelRelease());
    EXPECT_EQ(texts.processor, "Intel(R) Core(TM) i5-8250U CPU @ 1.60GHz");
    EXPECT_EQ(texts.physicalMemory, "2\u00a0048 KB");
    EXPECT_EQ(texts.memoryInUse, "75 %");

    // Nothing readable: os-release's default name, the other texts empty.
    files = {{dir.Path() / "none"}, dir.Path() / "none", dir.Path() / "none"};
    texts = ReadSystemInfoTexts(files);
    // The kernel release still comes from the running system; only the name falls back.
    EXPECT_EQ(texts.os, "Linux  Version " + KernelRelease());
    EXPECT_EQ(texts.processor, "");
    EXPECT_EQ(texts.physicalMemory, "");
    EXPECT_EQ(texts.memoryInUse, "");
}

// This machine's values vary, so only the fixed parts of each text are checked.
TEST(ReadSystemInfoTexts, ReadsThisMachine)
{
    const SystemInfoTexts texts = ReadSystemInfoTexts();
    EXPECT_NE(texts.os.find("  Version "), std::string::npos) << texts.os;
    EXPECT_NE(texts.physicalMemory.find(" KB"), std::string::npos);
    EXPECT_NE(texts.memoryInUse.find(" %"), std::string::npos);
}

}  // namespace
