#pragma once

// A data folder of its own for each print test (XDG_DATA_HOME in a temporary folder), the
// folders of the built picture libraries, and a PDF sheet's bytes.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "storage/data_folder.h"
#include "support/temp_dir.h"

namespace printtest {

// bildpak.rcc as built beside the programs.
inline std::string BinFolder()
{
    return std::string(RVWIZ_BUILD_DIR) + "/bin/";
}

// A bildpak.rcc without "PRINT_MONTH_HEAD", built for these tests.
inline std::string PartialBildpakFolder()
{
    return std::string(RVWIZ_BUILD_DIR) + "/tests/print_partial_bildpak/";
}

class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        rv::SetPortableMarker(false);
        rv::DropDataFolderCache();
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { rv::DropDataFolderCache(); }

    std::filesystem::path DataPath() const { return folder_ / "Data.rvd"; }
    void WriteData(const std::string& text) { rvtest::WriteFile(DataPath(), text); }
    std::string ReadData() const { return rvtest::ReadFile(DataPath()); }

    rvtest::TempDir home_;
    rvtest::ScopedEnv xdg_{"XDG_DATA_HOME", home_.Path().string()};
    std::filesystem::path folder_ = home_.Path() / "Tindvik" / "Rondavik";
};

}  // namespace printtest
