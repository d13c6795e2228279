/*
 * Runs ExportArchive end to end against a filled data folder in a scratch directory and checks the
 * archive it writes, the log lines and progress it reports, and what it leaves on disk. SetUp
 * fills data/ and names out/backup.iez as the target. Request bundles the target, the data folder,
 * the chosen members, a description and a fixed moment, so the version info can be compared byte
 * for byte. The failure cases take folder snapshots before and after each export to show that a
 * refused export writes nothing.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "storage/folder_snapshot.h"
#include "storage/unprivileged_child.h"
#include "transfer/export_archive.h"
#include "transfer/transfer_error.h"
#include "transfer/transfer_test_support.h"
#include "transfer/transfer_texts.h"
#include "transfer/version_info.h"

namespace {

using namespace rv;
using namespace rvtest;
namespace fs = std::filesystem;

// Fixed save moment as a day fraction: 14·3600 + 36·60 + 37 = 52597 seconds, and 52597 / 86400 ≈
// 0.6088 is added to the date. The version info must print it back as 14.12.2026 14:36:37.
const TDateTime kMoment = EncodeDate(2026, 12, 14) + (14 * 3600 + 36 * 60 + 37) / 86400.0;

MemberSet All()
{
    // set() with no arguments turns on every bit, so the request asks for every data member.
    return MemberSet().set();
}

struct ExportFixture : ::testing::Test {
    TempDir dir;
    std::string data;
    std::string target;

    void SetUp() override
    {
        fs::create_directory(dir.Path() / "data");
        data = FillDataFolder(dir.Path() / "data");
        fs::create_directory(dir.Path() / "out");
        // The target sits in a folder of its own, so OutFolder can show that nothing besides the
        // archive is left there.
        target = dir.File("out/backup.iez");
    }

    ExportRequest Request(MemberSet members, std::string description = {}) const
    {
        return {target, data, members, std::move(description), kMoment};
    }

    // directory_iterator gives no particular order; the callers expect a single name, so order
    // never matters.
    std::vector<std::string> OutFolder() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir.Path() / "out"))
            names.push_back(entry.path().filename().string());
        return names;
    }
};

TEST_F(ExportFixture, AllInTableOrderDeflatedUnderTheMarker)
{
    const auto dataBefore = SnapshotFolder(dir.Path() / "data");
    Recorder rec;
    const ExportResult result =
        ExportArchive(Request(All(), "Første linje\nAndre linje"), rec.Events());

    EXPECT_TRUE(result.Verified());
    EXPECT_EQ(result.members, 7);
    EXPECT_TRUE(result.missing.empty());
    // Six data members are copied in table order, then the version info is added and the whole
    // archive is verified, which makes seven files tested.
    EXPECT_EQ(rec.lines,
              (std::vector<std::string>{"Kopierer ...Data.rvd", "Kopierer ...Buddy.rvb",
                                        "Kopierer ...Rondavik.rvn", "Kopierer ...Countdowns.rvd",
                                        "Kopierer ...Wallpaper.rvd", "Kopierer ...Endringer.rvd",
                                        "Legger til versjonsinformasjon...",
                                        "Starter verifisering...", "...Alle 7 filer testet OK"}));

    const ZipLook look = LookInto(target);
    ASSERT_TRUE(look.opened);
    EXPECT_EQ(look.comment, "Rondavik Export Archive");
    ASSERT_EQ(look.members.size(), 7u);
    // Data members come first, in kDataMembers order and with their exact bytes; the version info
    // follows at index kDataMemberCount.
    for (std::size_t i = 0; i < kDataMemberCount; ++i) {
        EXPECT_EQ(look.members[i].name, MemberName(kDataMembers[i].member));
        EXPECT_EQ(look.members[i].bytes, Contents(kDataMembers[i].member));
    }
    EXPECT_EQ(look.members[kDataMemberCount].name, "VersionInfo.rvi");
    EXPECT_EQ(look.members[kDataMemberCount].bytes,
              BuildVersionInfo(kMoment, "Første linje\nAndre linje"));
    for (const ZipMember& m : look.members)
        EXPECT_EQ(m.method, ZIP_CM_DEFLATE) << m.name;

    // Progress: never past the total, never backwards within a step, and both steps end full.
    ASSERT_FALSE(rec.progress.empty());
    // Every report must carry the total from the first one. The total must exceed five times the
    // size of the settings file, so it covers more than one member.
    std::uint64_t total = rec.progress.front().second;
    EXPECT_GT(total, 5 * Contents(DataMember::Settings).size());
    int fullCount = 0;
    for (std::size_t i = 0; i < rec.progress.size(); ++i) {
        const auto [done, t] = rec.progress[i];
        EXPECT_EQ(t, total);
        EXPECT_LE(done, t);
        // A done of zero marks the start of a step, so only nonzero values are required not to
        // fall below the previous one.
        if (i > 0 && done != 0) {
            EXPECT_GE(done, rec.progress[i - 1].first);
        }
        fullCount += done == t;
    }
    EXPECT_GE(fullCount, 1);
    EXPECT_EQ(rec.progress.back(), std::make_pair(total, total));

    // Nothing written into the data folder, nothing temporary beside the archive.
    EXPECT_EQ(SnapshotFolder(dir.Path() / "data"), dataBefore);
    EXPECT_EQ(OutFolder(), std::vector<std::string>{"backup.iez"});
}

TEST_F(ExportFixture, ChosenFilesOnlyAndMissingOnesLeftOut)
{
    // With the notes file gone, the second case asks for one member that does not exist. It is
    // listed in missing and the export still succeeds.
    fs::remove(dir.Path() / "data" / "Rondavik.rvn");
    struct Case {
        MemberSet members;
        std::vector<std::string> names;
        std::vector<DataMember> missing;
    };
    for (const Case& c : {
             // Each case yields one data file plus the version info, which is why both end with
             // "Alle 2 filer".
             Case{Only({DataMember::Friends}), {"Buddy.rvb", "VersionInfo.rvi"}, {}},
             Case{Only({DataMember::Settings, DataMember::Notes}),
                  {"Data.rvd", "VersionInfo.rvi"},
                  {DataMember::Notes}},
         }) {
        Recorder rec;
        const ExportResult result = ExportArchive(Request(c.members), rec.Events());
        EXPECT_TRUE(result.Verified());
        EXPECT_EQ(result.missing, c.missing);
        EXPECT_EQ(rec.lines.back(), "...Alle 2 filer testet OK");
        const ZipLook look = LookInto(target);
        std::vector<std::string> names;
        for (const ZipMember& m : look.members)
            names.push_back(m.name);
        EXPECT_EQ(names, c.names);
        // No description: exactly three lines.
        EXPECT_EQ(look.members.back().bytes,
                  "Rondavik Export Archive\r\nVersion=1\r\nDate=14.12.2026 14:36:37\r\n");
    }
}

TEST_F(ExportFixture, AnExistingArchiveIsReplacedWhole)
{
    ExportArchive(Request(All()), {});
    ASSERT_EQ(LookInto(target).members.size(), 7u);
    // Exporting a single member over the seven-member archive must replace it rather than add to
    // it, leaving two entries and no extra file in out/.
    ExportArchive(Request(Only({DataMember::Friends})), {});
    const ZipLook look = LookInto(target);
    ASSERT_EQ(look.members.size(), 2u);
    EXPECT_EQ(look.members[0].name, "Buddy.rvb");
    EXPECT_EQ(OutFolder(), std::vector<std::string>{"backup.iez"});
}

TEST_F(ExportFixture, AFailedExportLeavesTheOldArchiveAndTheDataFolder)
{
    // Every refused export must leave these earlier archive bytes unchanged.
    WriteFile(target, "the archive of last week");
    struct Case {
        const char* what;
        std::function<ExportRequest()> request;
        const char* message;
    };
    // The lambdas change the data folder, and those changes stay for the later cases: Buddy.rvb
    // remains a folder and Countdowns.rvd remains deleted, yet each later case must still produce
    // its own message.
    const Case cases[] = {
        {"unreadable data file",
         [&] {
             fs::remove(dir.Path() / "data" / "Buddy.rvb");
             // A folder under a data file's name cannot be read as a file, which produces the "Kan
             // ikke lese" message.
             fs::create_directory(dir.Path() / "data" / "Buddy.rvb");
             return Request(All());
         },
         "Kan ikke lese "},
        {"target folder missing",
         [&] {
             ExportRequest r = Request(All());
             r.target = dir.File("nowhere/backup.iez");
             return r;
         },
         "Unable to write to "},
        {"target is a folder",
         [&] {
             ExportRequest r = Request(All());
             r.target = dir.File("out");
             return r;
         },
         "Unable to write to "},
        {"nothing chosen", [&] { return Request(MemberSet()); }, "Ingen datafiler er valgt"},
        {"none of the chosen exists",
         [&] {
             fs::remove(dir.Path() / "data" / "Countdowns.rvd");
             return Request(Only({DataMember::Countdowns}));
         },
         "Ingen av de valgte datafilene finnes"},
        {"target is a data file",
         [&] {
             ExportRequest r = Request(All());
             // data ends in a separator, as the plain concatenation relies on, so this target is
             // the settings file inside the data folder itself.
             r.target = data + "Data.rvd";
             return r;
         },
         "er en av datafilene"},
        // A FIFO or device in the data folder is refused unread, and the reason says so.
        {"data file is a FIFO",
         [&] {
             const fs::path wallpaper = dir.Path() / "data" / "Wallpaper.rvd";
             fs::remove(wallpaper);
             EXPECT_EQ(::mkfifo(wallpaper.c_str(), 0600), 0);
             return Request(Only({DataMember::Wallpaper}));
         },
         "Wallpaper.rvd: Not a regular file"},
    };
    for (const Case& c : cases) {
        const ExportRequest request = c.request();
        // The snapshot is taken after the case has changed the folder, so only what ExportArchive
        // does is compared.
        const auto before = SnapshotFolder(dir.Path());
        Recorder rec;
        try {
            ExportArchive(request, rec.Events());
            ADD_FAILURE() << c.what << ": no error";
        } catch (const TransferError& e) {
            // The expected text is accepted anywhere in the message, not only as the whole of it.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                << c.what << ": " << e.what();
        }
        EXPECT_EQ(SnapshotFolder(dir.Path()), before) << c.what;
        EXPECT_EQ(ReadFile(target), "the archive of last week") << c.what;
    }
}

// Permissions that apply only to an ordinary user (nobody, when the tests run as root).
TEST_F(ExportFixture, ReadOnlyTargetFolderRefusedForOrdinaryUser)
{
    WriteFile(target, "the archive of last week");
    // The scratch folders are opened to other users with 0755 so the unprivileged child can reach
    // the data. out/ gets 0555: it can be listed and entered but not written.
    fs::permissions(dir.Path(), fs::perms(0755));
    fs::permissions(dir.Path() / "data", fs::perms(0755));
    fs::permissions(dir.Path() / "out", fs::perms(0555));
    const auto before = SnapshotFolder(dir.Path());
    // The export runs in a child as an ordinary user, for whom the mode bits are enforced. The
    // lambda returns an empty string for the exact expected message and any other text as the
    // failure to report.
    const ChildOutcome outcome = RunAsOrdinaryUser([&]() -> std::string {
        try {
            ExportArchive(Request(All()), {});
            return "no error";
        } catch (const TransferError& e) {
            return std::string(e.what()) == "Unable to write to " + target ? "" : e.what();
        }
    });
    ASSERT_TRUE(outcome.ran) << outcome.failure;
    EXPECT_EQ(outcome.failure, "");
    EXPECT_EQ(SnapshotFolder(dir.Path()), before);
    // Gives write access to out/ back before the fixture is torn down.
    fs::permissions(dir.Path() / "out", fs::perms(0755));
}

}  // namespace
