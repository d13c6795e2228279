/*
 * Tests ImportArchive and RestoreMembers on archives written by ExportArchive or assembled byte by
 * byte with RawZip. Each archive is opened, its Check result is inspected, and chosen members are
 * restored into a data folder under home/ that does not exist yet. The fixture exports from a
 * filled source folder with the same fixed moment as the export tests, so version texts match
 * kVersionText exactly. Each hostile case pairs a malformed archive with the ArchiveFault Check
 * must report, then shows that RestoreMembers and ReadData change nothing, comparing whole-folder
 * snapshots.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "shiftplan/changes_file.h"
#include "storage/folder_snapshot.h"
#include "support/make_change.h"
#include "transfer/export_archive.h"
#include "transfer/import_archive.h"
#include "transfer/raw_zip.h"
#include "transfer/restore.h"
#include "transfer/transfer_error.h"
#include "transfer/transfer_test_support.h"
#include "transfer/version_info.h"

namespace {

using namespace rv;
using namespace rvtest;
namespace fs = std::filesystem;

// The same moment as the export tests: 52597 seconds into 14 December 2026, which gives the Date
// line in kVersionText.
const TDateTime kMoment = EncodeDate(2026, 12, 14) + (14 * 3600 + 36 * 60 + 37) / 86400.0;
// The three CRLF lines an export writes when there is no description; cases append to these lines
// or alter them.
const std::string kVersionText =
    "Rondavik Export Archive\r\nVersion=1\r\nDate=14.12.2026 14:36:37\r\n";

struct ImportFixture : ::testing::Test {
    TempDir dir;
    std::string source;  // the data folder exported from
    std::string folder;  // the data folder restored into

    void SetUp() override
    {
        fs::create_directory(dir.Path() / "source");
        source = FillDataFolder(dir.Path() / "source");
        // The restore folder's path ends in a slash so member names can simply be appended. It is
        // not created here, so the first restore has to create it.
        folder = dir.File("home/Tindvik/Rondavik") + "/";
    }

    // Each call overwrites the same backup.iez in the scratch folder.
    std::string Export(MemberSet members, const std::string& description = {})
    {
        const std::string path = dir.File("backup.iez");
        ExportArchive({path, source, members, description, kMoment}, {});
        return path;
    }

    std::string Write(const std::string& name, const std::string& bytes)
    {
        WriteFile(dir.Path() / name, bytes);
        return dir.File(name);
    }
};

TEST_F(ImportFixture, AnExportedArchiveRestoresTheChosenMembers)
{
    // Only the first line of the description is expected back in info.description.
    ImportArchive archive(Export(MemberSet().set(), "Første linje\nAndre linje"));
    const ArchiveCheck& check = archive.Check();
    ASSERT_TRUE(check.Valid()) << check.reason;
    EXPECT_EQ(check.members, MemberSet().set());
    EXPECT_TRUE(check.hasVersionInfo);
    EXPECT_DOUBLE_EQ(check.info.saved, kMoment);
    EXPECT_EQ(check.info.description, "Første linje");

    Recorder rec;
    std::vector<std::size_t> linesAtPause;
    std::vector<bool> writtenAtPause;
    // The pause callback runs once for each chosen member. Recording the line count and whether
    // the notes file exists at each call shows where in the sequence it fires.
    const RestoreResult result = RestoreMembers(
        archive, Only({DataMember::Settings, DataMember::Notes}), folder, rec.Events(), [&] {
            linesAtPause.push_back(rec.lines.size());
            writtenAtPause.push_back(fs::exists(folder + "Rondavik.rvn"));
        });

    EXPECT_EQ(result.restored, 2);
    EXPECT_TRUE(result.failures.empty());
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"Gjenoppretter ...Data.rvd",
                                                   "Gjenoppretter ...Rondavik.rvn", "Fullført...",
                                                   " ...2 filer ble gjenopprettet."}));
    // The pause comes after each file's line and before it is written.
    EXPECT_EQ(linesAtPause, (std::vector<std::size_t>{1, 2}));
    EXPECT_EQ(writtenAtPause, (std::vector<bool>{false, false}));
    EXPECT_EQ(ReadFile(folder + "Data.rvd"), Contents(DataMember::Settings));
    EXPECT_EQ(ReadFile(folder + "Rondavik.rvn"), Contents(DataMember::Notes));
    // Names are sorted because directory order is unspecified.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    // Beside them only the lock and the backup of what was there (nothing).
    EXPECT_EQ(names, (std::vector<std::string>{".Rondavik.lock", "Data.rvd", "Rondavik.rvn",
                                               "Sikkerhetskopier"}));
    // The missing data folder was made, for the user alone.
    struct stat st {};
    ASSERT_EQ(::stat(folder.c_str(), &st), 0);
    // The mask drops the file-type bits, leaving only the read, write and search bits for owner,
    // group and others.
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    // Progress counts bytes of the restored members, so the total is the sum of the two file
    // sizes.
    const std::uint64_t total =
        Contents(DataMember::Settings).size() + Contents(DataMember::Notes).size();
    ASSERT_FALSE(rec.progress.empty());
    EXPECT_EQ(rec.progress.back(), std::make_pair(total, total));
    for (std::size_t i = 1; i < rec.progress.size(); ++i)
        EXPECT_GE(rec.progress[i].first, rec.progress[i - 1].first);
}

TEST_F(ImportFixture, OnlyTheMembersTheArchiveHoldsAreOffered)
{
    ImportArchive archive(Export(Only({DataMember::Notes})));
    ASSERT_TRUE(archive.Check().Valid());
    EXPECT_EQ(archive.Check().members, Only({DataMember::Notes}));
    Recorder rec;
    // All members are requested but only Notes is in the archive, so one file is restored, while
    // Settings is neither written nor readable from the archive.
    const RestoreResult result = RestoreMembers(archive, MemberSet().set(), folder, rec.Events());
    EXPECT_EQ(result.restored, 1);
    EXPECT_EQ(rec.lines.front(), "Gjenoppretter ...Rondavik.rvn");
    EXPECT_THROW(archive.ReadData(DataMember::Settings), TransferError);
    EXPECT_FALSE(fs::exists(folder + "Data.rvd"));
}

// The changes file travels with the others and arrives as it left; an archive without one
// leaves the folder's own alone.
TEST_F(ImportFixture, ChangesTravelAndArchivesWithoutThemLeaveTheOwnAlone)
{
    ChangeSet changes;
    // A vacation from 5 to 25 July inclusive (21 days) and a one-day extra night shift with a
    // text, so both a range and a single day carrying extra fields must survive the round trip.
    changes.Set(MakeChange(WholeDays(EncodeDate(2027, 7, 5)), WholeDays(EncodeDate(2027, 7, 25)),
                           ChangeKind::Vacation));
    Change extra =
        MakeChange(WholeDays(EncodeDate(2027, 3, 15)), WholeDays(EncodeDate(2027, 3, 15)),
                   ChangeKind::Extra, ShiftCode::Night);
    extra.text = "for Ola";
    changes.Set(extra);
    // The document also carries a comment line, and comparing the parsed documents checks that it
    // comes back too.
    const ChangesDocument sent{changes, {"# fra jobben"}};
    WriteFile(source + "Endringer.rvd", SerializeChangesFile(sent));

    ImportArchive archive(Export(Only({DataMember::Settings, DataMember::Changes})));
    ASSERT_TRUE(archive.Check().Valid()) << archive.Check().reason;
    EXPECT_EQ(archive.Check().members, Only({DataMember::Settings, DataMember::Changes}));
    Recorder rec;
    EXPECT_EQ(RestoreMembers(archive, MemberSet().set(), folder, rec.Events()).restored, 2);
    EXPECT_EQ(ParseChangesFile(ReadFile(folder + "Endringer.rvd"), "Endringer.rvd"), sent);

    // The restored changes file is kept as the folder's own copy before an archive without a
    // changes member is restored over the same folder.
    const std::string own = ReadFile(folder + "Endringer.rvd");
    ImportArchive without(Export(Only({DataMember::Settings, DataMember::Notes})));
    ASSERT_TRUE(without.Check().Valid()) << without.Check().reason;
    EXPECT_EQ(RestoreMembers(without, MemberSet().set(), folder, rec.Events()).restored, 2);
    EXPECT_EQ(ReadFile(folder + "Endringer.rvd"), own);
}

// Another writer: members stored or deflated, in any order, names in another letter case or
// with a folder part (as zip tools store a folder), unrelated members and folders beside them,
// regular files with their Unix modes, the marker inside a longer comment.
TEST_F(ImportFixture, AnArchiveOfAnotherToolImports)
{
    const std::string wallpaper = "[WallWizLast]\r\nCrew=3\r\n";
    // Of these five entries only wallpaper.rvd (lower case, under backup/) and Buddy.rvb
    // (regular-file mode 0100644) are data members. The version info uses a backslash folder and
    // upper case, and docs/ carries a directory mode.
    const std::string path =
        Write("other.iez",
              RawZip({Stored("readme.txt", "hello"), Deflated("backup/wallpaper.rvd", wallpaper),
                      WithUnixMode(Stored("docs/", ""), 0040755),
                      Stored("backup\\VERSIONINFO.RVI", kVersionText + "Description=Fra PC\r\n"),
                      WithUnixMode(Stored("Buddy.rvb", "venner"), 0100644)},
                     "Laget for hånd: Rondavik Export Archive (kopi)"));
    ImportArchive archive(path);
    const ArchiveCheck& check = archive.Check();
    ASSERT_TRUE(check.Valid()) << check.reason;
    // readme.txt and docs/ are skipped rather than refused, so Check reports just the two data
    // members.
    EXPECT_EQ(check.members, Only({DataMember::Friends, DataMember::Wallpaper}));
    EXPECT_EQ(check.info.description, "Fra PC");
    Recorder rec;
    const RestoreResult result = RestoreMembers(archive, MemberSet().set(), folder, rec.Events());
    EXPECT_EQ(result.restored, 2);
    // Restore lines follow the data-member table order, not the archive's order, in which
    // wallpaper came first.
    EXPECT_EQ(rec.lines[0], "Gjenoppretter ...Buddy.rvb");
    EXPECT_EQ(rec.lines[1], "Gjenoppretter ...Wallpaper.rvd");
    // Restored under the data file's own name, in the data folder itself.
    EXPECT_EQ(ReadFile(folder + "Wallpaper.rvd"), wallpaper);
    EXPECT_EQ(ReadFile(folder + "Buddy.rvb"), "venner");
    EXPECT_FALSE(fs::exists(folder + "readme.txt"));
    EXPECT_FALSE(fs::exists(folder + "backup"));
}

TEST_F(ImportFixture, HostileAndBrokenArchivesAreRefusedAndChangeNothing)
{
    // A path outside the scratch folder, made unique by the process id; no case may ever create
    // it.
    const std::string escapee = "/tmp/rvwiz-escape-" + std::to_string(::getpid());
    const RawMember version = Stored("VersionInfo.rvi", kVersionText);
    const RawMember settings = Deflated("Data.rvd", "[Col]\r\nbf=1\r\n");
    // badCrc has one CRC bit flipped, so its content contradicts its header and Check reports
    // Damaged. The same fault is expected for the bomb that declares 1000 bytes, while the bomb
    // that declares its real 2 GiB is refused as MemberTooLarge.
    RawMember badCrc = settings;
    badCrc.crc ^= 1;
    // A real export's bytes, cut in half below to make a truncated ZIP.
    const std::string good = ReadFile(Export(MemberSet().set()));
    const auto versionWith = [](const std::string& text) {
        return Stored("VersionInfo.rvi", text);
    };

    struct Case {
        const char* what;
        std::string bytes;
        ArchiveFault fault;
        // conversion is set where a Version or Date value could not be read as a number or date.
        // hasVersionInfo is set where the version info was accepted and a data member failed
        // afterwards.
        bool conversion = false;
        bool hasVersionInfo = false;
    };
    // The marker is case-sensitive: the lower-case comment below is refused as NoMarker, while the
    // other-tool test shows the marker may sit inside a longer comment.
    const std::string marker = "Rondavik Export Archive";
    // Names with a .. step, an absolute path or backslash separators are refused as escaping,
    // including sub/../../ which climbs out only after entering sub. DATA.RVD, backup/Data.rvd and
    // an exact copy all collide with Data.rvd, so names are compared without case or folder part.
    const std::vector<Case> cases = {
        {"../x", RawZip({version, settings, Stored("../x", "out")}, marker),
         ArchiveFault::EscapingName},
        {"/tmp/x", RawZip({version, settings, Stored(escapee, "out")}, marker),
         ArchiveFault::EscapingName},
        {"..\\Data.rvd", RawZip({version, Stored("..\\Data.rvd", "x")}, marker),
         ArchiveFault::EscapingName},
        {"sub/../../Data.rvd", RawZip({version, Stored("sub/../../Data.rvd", "x")}, marker),
         ArchiveFault::EscapingName},
        {"no comment", RawZip({version, settings}, ""), ArchiveFault::NoMarker},
        {"other comment", RawZip({version, settings}, "rondavik export archive"),
         ArchiveFault::NoMarker},
        {"no version info", RawZip({settings}, marker), ArchiveFault::NoVersionInfo},
        {"other first line",
         RawZip({versionWith("Rondavik Eksport\r\nVersion=1\r\nDate=14.12.2026\r\n"), settings},
                marker),
         ArchiveFault::FirstLine},
        {"version 2",
         RawZip(
             {versionWith("Rondavik Export Archive\r\nVersion=2\r\nDate=14.12.2026\r\n"), settings},
             marker),
         ArchiveFault::OtherVersion},
        {"version not a number",
         RawZip({versionWith("Rondavik Export Archive\r\nVersion=en\r\nDate=14.12.2026\r\n"),
                 settings},
                marker),
         ArchiveFault::VersionNotANumber, true},
        {"date in another format",
         RawZip({versionWith("Rondavik Export Archive\r\nVersion=1\r\nDate=12/14/2026 2:36 PM\r\n"),
                 settings},
                marker),
         ArchiveFault::DateNotReadable, true},
        {"version info too large",
         RawZip({versionWith(kVersionText + "Description=" + std::string(20000, 'x')), settings},
                marker),
         ArchiveFault::VersionInfoTooLarge},
        {"no data member",
         RawZip({version, Stored("Data.rvd.bak", "x"), Stored("Data.rvd/", "")}, marker),
         ArchiveFault::NoDataMember, false, true},
        {"stored twice", RawZip({version, settings, Stored("DATA.RVD", "x")}, marker),
         ArchiveFault::DuplicateName},
        {"stored twice, once in a folder",
         RawZip({version, settings, Stored("backup/Data.rvd", "x")}, marker),
         ArchiveFault::DuplicateName},
        {"exact twins", RawZip({version, settings, settings}, marker), ArchiveFault::DuplicateName},
        {"a symbolic link",
         RawZip({version, WithUnixMode(Stored("Data.rvd", "/etc/passwd"), 0120777)}, marker),
         ArchiveFault::NotRegularMember, false, true},
        {"the version info a symbolic link",
         RawZip({WithUnixMode(Stored("VersionInfo.rvi", kVersionText), 0120777), settings}, marker),
         ArchiveFault::NotRegularMember},
        {"a device", RawZip({version, WithUnixMode(Stored("Buddy.rvb", ""), 0020644)}, marker),
         ArchiveFault::NotRegularMember, false, true},
        {"a folder by its DOS attribute",
         RawZip({version,
                 [] {
                     RawMember m = Stored("Data.rvd", "");
                     // 0x10 is the DOS directory attribute, as the case name says, so the member
                     // counts as a folder even without a Unix mode.
                     m.attributes = 0x10;
                     return m;
                 }()},
                marker),
         ArchiveFault::NotRegularMember, false, true},
        {"an LZMA member",
         RawZip({version,
                 [] {
                     RawMember m = Stored("Data.rvd", "[Col]");
                     // ZIP method 14 is LZMA, as the case name says; it is refused as unsupported,
                     // while stored and deflated members import in the other-tool test.
                     m.method = 14;
                     return m;
                 }()},
                marker),
         ArchiveFault::UnsupportedMethod, false, true},
        {"corrupt CRC", RawZip({version, Stored("Buddy.rvb", "ok"), badCrc}, marker),
         ArchiveFault::Damaged, false, true},
        {"inflates to 2 GiB, and says so",
         RawZip({version, ZeroBomb("Rondavik.rvn", 2048, 0x80000000u)}, marker),
         ArchiveFault::MemberTooLarge, false, true},
        {"inflates to 2 GiB, says 1000 bytes",
         RawZip({version, ZeroBomb("Rondavik.rvn", 2048, 1000)}, marker), ArchiveFault::Damaged,
         false, true},
        {"a changes file that does not parse",
         RawZip({version, settings,
                 Deflated("Endringer.rvd", "Rondavik-endringer 1\n2027-07-05 fferie\n")},
                marker),
         ArchiveFault::Damaged, false, true},
        {"cut short", good.substr(0, good.size() / 2), ArchiveFault::NotZip},
        {"not a ZIP file", "[Col]\r\nbf=1\r\n", ArchiveFault::NotZip},
    };

    // A settings file of the user's is in place before any case runs, and it must come through
    // every case unchanged.
    fs::create_directories(folder);
    WriteFile(folder + "Data.rvd", "the user's settings");
    for (const Case& c : cases) {
        const std::string path = Write("hostile.iez", c.bytes);
        // The snapshot covers the whole scratch folder, so a write to the restore folder, to
        // source or next to hostile.iez would show up.
        const auto before = SnapshotFolder(dir.Path());
        ImportArchive archive(path);
        const ArchiveCheck& check = archive.Check();
        EXPECT_FALSE(check.Valid()) << c.what;
        EXPECT_EQ(check.fault, c.fault) << c.what << ": " << check.reason;
        EXPECT_FALSE(check.reason.empty()) << c.what;
        EXPECT_EQ(check.IsConversionFault(), c.conversion) << c.what;
        EXPECT_EQ(check.hasVersionInfo, c.hasVersionInfo) << c.what;
        EXPECT_TRUE(check.members.none()) << c.what;

        // Even when asked, nothing is restored.
        Recorder rec;
        const RestoreResult result =
            RestoreMembers(archive, MemberSet().set(), folder, rec.Events());
        EXPECT_EQ(result.restored, 0) << c.what;
        // ReadData refuses Settings even in cases where a well-formed settings member is in the
        // archive, because the archive failed Check.
        EXPECT_THROW(archive.ReadData(DataMember::Settings), TransferError) << c.what;
        EXPECT_EQ(SnapshotFolder(dir.Path()), before) << c.what;
        EXPECT_FALSE(fs::exists(escapee)) << c.what;
        EXPECT_FALSE(fs::exists(dir.Path() / "x")) << c.what;
    }
    EXPECT_EQ(ReadFile(folder + "Data.rvd"), "the user's settings");

    // A path that does not exist gives Unopenable rather than NotZip.
    ImportArchive missing(dir.File("no-such.iez"));
    EXPECT_EQ(missing.Check().fault, ArchiveFault::Unopenable);
}

// The reasons say what is wrong, in words a user can act on, and a name from the archive can
// never change the terminal they are printed on.
TEST_F(ImportFixture, ReasonsNameTheFaultWithControlCharactersEscaped)
{
    const RawMember version = Stored("VersionInfo.rvi", kVersionText);
    const RawMember settings = Stored("Data.rvd", "[Col]\r\n");
    const std::string marker = "Rondavik Export Archive";
    struct Case {
        const char* what;
        std::string path;
        std::string reason;
    };
    // A folder and a FIFO named like archives: both are refused by their file type, so the FIFO is
    // never opened and cannot block the test.
    fs::create_directory(dir.Path() / "folder.iez");
    ASSERT_EQ(::mkfifo(dir.File("fifo.iez").c_str(), 0600), 0);
    const std::vector<Case> cases = {
        {"a folder", dir.File("folder.iez"),
         "\"" + dir.File("folder.iez") + "\" er ikke en vanlig fil"},
        {"a FIFO, which is never opened", dir.File("fifo.iez"),
         "\"" + dir.File("fifo.iez") + "\" er ikke en vanlig fil"},
        {"exact twins", Write("twins.iez", RawZip({version, settings, settings}, marker)),
         "Arkivet har et medlem lagret mer enn én gang"},
        {"a link", Write("link.iez", RawZip({version, WithUnixMode(settings, 0120777)}, marker)),
         "\"Data.rvd\" i arkivet er ikke en vanlig fil, men en symbolsk lenke"},
        {"LZMA",
         Write("lzma.iez", RawZip({version,
                                   [&] {
                                       RawMember m = settings;
                                       // The reason names the method by the number the header
                                       // carries.
                                       m.method = 14;
                                       return m;
                                   }()},
                                  marker)),
         "\"Data.rvd\" bruker komprimeringsmetode 14, som ikke støttes"},
        {"a changes file that does not parse",
         Write("changes.iez",
               RawZip({version, Stored("Endringer.rvd",
                                       "Rondavik-endringer 1\n# ferien\n2027-07-05 fferie\n")},
                      marker)),
         "Endringer.rvd, linje 3: ukjent endring \u00ABfferie\u00BB"},
        {"a name that climbs out, with an escape sequence",
         Write("escape.iez",
               RawZip({version, settings, Stored("../\x1b]2;pwned\x07\xc2\x9b\x9b", "x")}, marker)),
         "Arkivet har et medlem som peker ut av mappen sin: "
         "\"../\\x1b]2;pwned\\x07\\xc2\\x9b\\x9b\""},
    };
    // Only the reason text is compared. In the escaping case, the control and high bytes of the
    // name come back as \x followed by two hex digits, while printable characters such as ] 2 ;
    // stay as they are.
    for (const Case& c : cases) {
        const ImportArchive archive(c.path);
        EXPECT_EQ(archive.Check().reason, c.reason) << c.what;
    }
}

}  // namespace
