// The data folder's one lock: taken again by the thread that holds it (under any spelling of
// the folder), waited for by other threads and processes, and refused with the user's text when
// another process keeps it.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <future>
#include <thread>

#include "storage/data_lock.h"
#include "support/lock_holder.h"
#include "support/temp_dir.h"

namespace {

using namespace std::chrono_literals;
using rv::DataBusyError;
using rv::DataLock;
namespace fs = std::filesystem;

class DataLockTest : public ::testing::Test {
protected:
    rvtest::TempDir dir_;
    std::string folder_ = dir_.Path().string() + "/";
};

TEST_F(DataLockTest, TheHoldingThreadTakesItAgainUnderAnySpelling)
{
    fs::create_directory_symlink(
        dir_.Path(), dir_.Path().parent_path() / (dir_.Path().filename().string() + "-link"));
    const std::string link = dir_.Path().string() + "-link";
    {
        const DataLock outer(folder_);
        ASSERT_TRUE(outer.Held());
        // Nested, as an import that writes settings takes it: no wait, no deadlock.
        for (const std::string& spelling : {folder_, dir_.Path().string(), link + "/"}) {
            const DataLock inner(spelling, 0ms);
            EXPECT_TRUE(inner.Held()) << spelling;
        }
        EXPECT_TRUE(fs::is_regular_file(dir_.Path() / ".Rondavik.lock"));
    }
    fs::remove(link);
    // Let go by the outermost holder: another process may have it at once.
    rvtest::LockHolder other(folder_);
    EXPECT_TRUE(other.Held());
}

TEST_F(DataLockTest, AnotherThreadWaitsUntilItIsLetGo)
{
    std::promise<void> taken;
    std::atomic<bool> holding = true;
    auto lock = std::make_unique<DataLock>(folder_);
    std::thread waiter([&] {
        taken.set_value();
        const DataLock mine(folder_);
        EXPECT_FALSE(holding) << "taken while the first thread held it";
    });
    taken.get_future().wait();
    // Another thread with a short wait is refused as another process would be.
    std::thread([&] { EXPECT_THROW(DataLock(folder_, 50ms), DataBusyError); }).join();
    holding = false;
    lock.reset();
    waiter.join();
}

TEST_F(DataLockTest, AnotherProcessHoldingItRefusesWithTheUsersText)
{
    rvtest::LockHolder other(folder_);
    ASSERT_TRUE(other.Held());
    try {
        const DataLock lock(folder_, 100ms);
        ADD_FAILURE() << "taken while another process held it";
    } catch (const DataBusyError& e) {
        EXPECT_STREQ(e.what(), "Rondavik-dataene brukes av et annet program. Prøv igjen.");
    }
    other.Release();
    const DataLock lock(folder_, 100ms);
    EXPECT_TRUE(lock.Held());
}

// Where no lock file can be made nothing is locked, and nothing is made: a missing folder stays
// missing, the writer that follows fails on its own.
TEST_F(DataLockTest, AFolderThatIsNotThereIsNotMade)
{
    const std::string missing = folder_ + "not/there/";
    const DataLock lock(missing);
    EXPECT_FALSE(lock.Held());
    EXPECT_FALSE(fs::exists(missing));
}

}  // namespace
