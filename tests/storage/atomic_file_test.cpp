#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <thread>

#include "storage/atomic_file.h"
#include "storage/folder_snapshot.h"
#include "storage/unprivileged_child.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using rv::WriteError;
using rv::WriteFileAtomically;
using rvtest::ReadFile;
using rvtest::SnapshotFolder;
using rvtest::TempDir;
using rvtest::WriteFile;

unsigned ModeOf(const std::string& path)
{
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

// The text of the refusal when the write throws it; "no error" otherwise.
std::string RefusalOf(const std::string& path, std::string_view bytes)
{
    try {
        WriteFileAtomically(path, bytes);
    } catch (const WriteError& e) {
        return e.what();
    }
    return "no error";
}

TEST(AtomicFile, CreatesWithUmaskAndReplacesKeepingMode)
{
    TempDir dir;
    const std::string path = dir.File("Data.rvd");
    const mode_t oldMask = ::umask(022);
    WriteFileAtomically(path, "first");
    ::umask(oldMask);
    EXPECT_EQ(ReadFile(path), "first");
    EXPECT_EQ(ModeOf(path), 0644u);

    ::chmod(path.c_str(), 0640);
    WriteFileAtomically(path, std::string(100000, 'x'));
    EXPECT_EQ(ReadFile(path), std::string(100000, 'x'));
    EXPECT_EQ(ModeOf(path), 0640u);
    // Nothing but the target is left in the folder.
    EXPECT_EQ(SnapshotFolder(dir.Path()).size(), 1u);
}

// The stepwise write: the finished temporary file can be read before it replaces the target,
// and one given up before Commit leaves the target and the folder as they were.
TEST(AtomicFile, PendingFileReplacesOnlyOnCommit)
{
    TempDir dir;
    const std::string path = dir.File("backup.iez");
    WriteFile(path, "old");
    const auto before = SnapshotFolder(dir.Path());
    {
        rv::PendingFile file(path);
        file.Write("new");
        file.Finish();
        EXPECT_EQ(ReadFile(file.TemporaryPath()), "new");
        EXPECT_EQ(ReadFile(path), "old");
    }
    EXPECT_EQ(SnapshotFolder(dir.Path()), before);

    rv::PendingFile file(path);
    file.Write("new");
    file.Commit();
    EXPECT_EQ(ReadFile(path), "new");
    EXPECT_EQ(SnapshotFolder(dir.Path()).size(), 1u);
}

TEST(AtomicFile, FollowsSymbolicLink)
{
    TempDir dir;
    fs::create_directory(dir.Path() / "real");
    WriteFile(dir.Path() / "real" / "Data.rvd", "old");
    fs::create_symlink("real/Data.rvd", dir.Path() / "Data.rvd");
    WriteFileAtomically(dir.File("Data.rvd"), "new");
    EXPECT_TRUE(fs::is_symlink(dir.Path() / "Data.rvd"));
    EXPECT_EQ(ReadFile(dir.Path() / "real" / "Data.rvd"), "new");
}

// Refusals that hold for root as well: the folder is missing, a file stands where a folder
// should be, or the target is a folder.
TEST(AtomicFile, RefusedWritesChangeNothing)
{
    TempDir dir;
    WriteFile(dir.Path() / "plain-file", "keep");
    fs::create_directory(dir.Path() / "Data.rvd");
    const std::string cases[] = {
        dir.File("missing-folder/Data.rvd"),
        dir.File("plain-file/Data.rvd"),
        dir.File("Data.rvd"),
        dir.File("folder-path/"),
        "",
    };
    const auto before = SnapshotFolder(dir.Path());
    for (const std::string& path : cases) {
        EXPECT_EQ(RefusalOf(path, "bytes"), "Unable to write to " + path);
        EXPECT_EQ(SnapshotFolder(dir.Path()), before) << path;
    }
}

// A read-only folder and a read-only file, with permissions that apply: run as an ordinary
// user (nobody, when the tests run as root).
TEST(AtomicFile, ReadOnlyFolderAndFileRefuseForOrdinaryUser)
{
    TempDir dir;
    fs::permissions(dir.Path(), fs::perms(0755));
    fs::create_directory(dir.Path() / "readonly");
    WriteFile(dir.Path() / "readonly" / "Data.rvd", "old");
    fs::permissions(dir.Path() / "readonly", fs::perms(0555));
    // A writable folder holding a file that may not be written: renaming over it would work,
    // the write must still be refused.
    fs::create_directory(dir.Path() / "open");
    WriteFile(dir.Path() / "open" / "Data.rvd", "old");
    fs::permissions(dir.Path() / "open" / "Data.rvd", fs::perms(0444));
    fs::permissions(dir.Path() / "open", fs::perms(0777));

    const auto before = SnapshotFolder(dir.Path());
    const rvtest::ChildOutcome outcome = rvtest::RunAsOrdinaryUser([&]() -> std::string {
        for (const char* name : {"readonly/Data.rvd", "readonly/New.rvd", "open/Data.rvd"}) {
            const std::string path = dir.File(name);
            const std::string got = RefusalOf(path, "new");
            if (got != "Unable to write to " + path)
                return std::string(name) + ": " + got;
        }
        return {};
    });
    ASSERT_TRUE(outcome.ran) << outcome.failure;
    EXPECT_EQ(outcome.failure, "");
    EXPECT_EQ(SnapshotFolder(dir.Path()), before);
}

// A FIFO (or a link to one) is no file to replace: it is written straight into when someone
// reads it and refused at once when nobody does. It stays a FIFO either way.
TEST(AtomicFile, FifoTargetIsWrittenIntoNotReplaced)
{
    TempDir dir;
    const std::string fifo = dir.File("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_symlink("fifo", dir.Path() / "link");

    std::string received;
    std::thread reader([&] { received = ReadFile(fifo); });
    // The reader may not have opened the FIFO yet: try until it has.
    std::string refusal;
    for (int i = 0; i < 500; ++i) {
        refusal = RefusalOf(dir.File("link"), "through the pipe");
        if (refusal == "no error")
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    reader.join();
    EXPECT_EQ(refusal, "no error");
    EXPECT_EQ(received, "through the pipe");
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_TRUE(fs::is_symlink(dir.Path() / "link"));

    EXPECT_EQ(RefusalOf(fifo, "nobody reads"), "Unable to write to " + fifo);
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_EQ(SnapshotFolder(dir.Path()).size(), 2u);
}

TEST(AtomicFile, ReadWholeFileTellsMissingFromUnreadable)
{
    TempDir dir;
    WriteFile(dir.Path() / "a", "bytes");
    std::string bytes = "stale";
    EXPECT_EQ(rv::ReadWholeFile(dir.File("a"), bytes), rv::FileRead::Ok);
    EXPECT_EQ(bytes, "bytes");
    EXPECT_EQ(rv::ReadWholeFile(dir.File("none"), bytes), rv::FileRead::Missing);
    EXPECT_EQ(bytes, "");
    EXPECT_EQ(rv::ReadWholeFile(dir.File("a/b"), bytes), rv::FileRead::Missing);
    EXPECT_EQ(rv::ReadWholeFile(dir.File(""), bytes), rv::FileRead::Failed);  // a folder

    // Only regular files, and none beyond the limit: a FIFO would block, a device never end.
    ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", dir.Path() / "zero");
    int error = 0;
    for (const char* name : {"fifo", "zero"}) {
        EXPECT_EQ(rv::ReadWholeFile(dir.File(name), bytes, &error), rv::FileRead::Failed) << name;
        EXPECT_EQ(rv::ReadErrorText(error), "Not a regular file") << name;
    }
    EXPECT_EQ(rv::ReadWholeFile(dir.File("a"), bytes, &error, 4), rv::FileRead::Failed);
    EXPECT_EQ(error, EFBIG);
    EXPECT_EQ(rv::ReadWholeFile(dir.File("a"), bytes, &error, 5), rv::FileRead::Ok);
}

TEST(AtomicFile, ReadWholeFileIntoTheCallersMemoryKeepsTheSameChecks)
{
    TempDir dir;
    WriteFile(dir.Path() / "a", "bytes");
    ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", dir.Path() / "zero");
    struct Case {
        const char* name;
        std::size_t limit;
        rv::FileRead result;
        int error;
        std::string bytes;
    };
    const Case cases[] = {
        {"a", 5, rv::FileRead::Ok, 0, "bytes"},
        {"none", 5, rv::FileRead::Missing, ENOENT, ""},
        {"a/b", 5, rv::FileRead::Missing, ENOTDIR, ""},
        {"", 5, rv::FileRead::Failed, EISDIR, ""},
        {"fifo", 5, rv::FileRead::Failed, rv::kNotRegularFile, ""},
        {"zero", 5, rv::FileRead::Failed, rv::kNotRegularFile, ""},
        {"a", 4, rv::FileRead::Failed, EFBIG, ""},
    };
    for (const Case& c : cases) {
        std::string memory;
        std::size_t asked = 99;
        const auto place = [&](std::size_t size) {
            asked = size;
            memory.assign(size, '?');
            return memory.data();
        };
        std::size_t length = 99;
        int error = 0;
        EXPECT_EQ(rv::ReadWholeFileInto(dir.File(c.name), place, length, &error, c.limit), c.result)
            << c.name;
        EXPECT_EQ(error, c.error) << c.name;
        EXPECT_EQ(memory.substr(0, length), c.bytes) << c.name;
        // Memory is only asked for once the file is known to be readable, and then its size.
        EXPECT_EQ(asked, c.result == rv::FileRead::Ok ? 5u : 99u) << c.name;
    }

    // No memory for the file: a failure, not a crash.
    std::size_t length = 99;
    int error = 0;
    EXPECT_EQ(rv::ReadWholeFileInto(
                  dir.File("a"), [](std::size_t) -> char* { return nullptr; }, length, &error),
              rv::FileRead::Failed);
    EXPECT_EQ(error, ENOMEM);
    EXPECT_EQ(length, 0u);
}

}  // namespace
