#pragma once

// A host window over a fresh data folder whose own crew is set, showing March 2027: the start of
// the tests that edit days and plan with the window.

#include <gtest/gtest.h>

#include <QTest>

#include <filesystem>
#include <memory>

#include "calendar/tdatetime.h"
#include "main_window.h"
#include "shiftplan/notes_library.h"
#include "shiftplan/personal_schedule.h"
#include "storage/data_folder.h"
#include "storage/settings.h"
#include "support/temp_dir.h"
#include "views/month_grid.h"

namespace rvtest {

class HostWindowTest : public ::testing::Test {
protected:
    explicit HostWindowTest(rv::TrvSkift own = rv::A_Skift) : own_(own) {}

    void SetUp() override
    {
        rv::DropDataFolderCache();
        // The notes file is the process's one: found afresh in this test's data folder.
        rv::ReleaseNotes();
        std::filesystem::create_directories(rv::DataFilePath(rv::DataFileKind::Folder));
        rv::WriteOwnCrew(own_);
        rv::WriteIntSetting("Oppstart", "Skift", own_, rv::DataFileKind::Data);
    }
    void TearDown() override
    {
        window_.reset();
        rv::ReleaseNotes();
        rv::DropDataFolderCache();
    }

    rv::TfrmHoved& Open()
    {
        window_ = std::make_unique<rv::TfrmHoved>(0, std::string());
        window_->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        window_->MonthGrid().SetShownDate(rv::EncodeDate(2027, 3, 1));
        return *window_;
    }

    static std::int32_t Day(int year, int month, int day)
    {
        return rv::WholeDays(rv::EncodeDate(year, month, day));
    }

    rv::TrvSkift own_;
    TempDir home_;
    ScopedEnv xdg_{"XDG_DATA_HOME", home_.Path().string()};
    std::unique_ptr<rv::TfrmHoved> window_;
};

}  // namespace rvtest
