// The rules for the paths of Wallpaper.rvd, which the logon refresh acts on unattended.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "storage/wallpaper_paths.h"
#include "support/temp_dir.h"

namespace {

using rvtest::WriteFile;

TEST(WallpaperPaths, TheTargetMustBeAPictureFileOfOurs)
{
    rvtest::TempDir dir;
    const std::string folder = dir.File("data") + "/";
    std::filesystem::create_directory(folder);
    WriteFile(dir.File("old.bmp"), "BM\x36\x00 a bitmap");
    WriteFile(dir.File("old.JPEG"), "\xFF\xD8\xFF\xE1 a photo");
    WriteFile(dir.File("letter.bmp"), "Dear ...");
    WriteFile(folder + "NyBakgrunn.bmp", "");  // cut short by a crash: still ours
    ASSERT_EQ(::mkfifo(dir.File("pipe.jpg").c_str(), 0600), 0);
    std::filesystem::create_symlink(dir.File("old.bmp"), dir.File("link.bmp"));
    std::filesystem::create_symlink(dir.File("letter.bmp"), dir.File("link-to-letter.jpg"));

    struct Case {
        std::string target;
        bool allowed;
    };
    const std::vector<Case> cases = {
        {dir.File("new.bmp"), true},
        {dir.File("new.JPG"), true},
        {dir.File("old.bmp"), true},
        {dir.File("old.JPEG"), true},
        {dir.File("link.bmp"), true},
        {folder + "NyBakgrunn.bmp", true},
        {folder + "NyBakgrunn.jpg", true},
        {dir.File("letter.bmp"), false},          // a file of the user, not a picture
        {dir.File("link-to-letter.jpg"), false},  // the same behind a link
        {dir.File("pipe.jpg"), false},            // never opened to wait for a writer
        {dir.File("data"), false},                // no picture extension, a folder
        {dir.File("new.png"), false},
        {dir.File("new.bmp.sh"), false},
        {"new.bmp", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rv::TargetRefusal(c.target, folder).empty(), c.allowed) << c.target;
    EXPECT_EQ(rv::PictureRefusal("/home/kari/foto.jpg"), "");
    EXPECT_EQ(rv::PictureRefusal("foto.jpg"), "Bildet \"foto.jpg\" er ikke oppgitt med full sti");
    EXPECT_EQ(rv::TargetRefusal(dir.File("letter.bmp"), folder),
              "Filen \"" + dir.File("letter.bmp") +
                  "\" finnes og er ikke et bilde; den blir ikke skrevet over");
}

// A file that cannot be written back as text is not rewritten: the import gets a refusal.
TEST(WallpaperPaths, AFileThatCannotBeRewrittenIsRefused)
{
    const std::string bytes("[WallWizLast]\r\nWallpaper Target=x.bmp\r\n\0", 40);
    const rv::CleanedWallpaperSettings cleaned = rv::CleanWallpaperPaths(bytes, "/data/");
    EXPECT_FALSE(cleaned.refusal.empty());
    EXPECT_TRUE(cleaned.lines.empty());
    const rv::CleanedWallpaperSettings good =
        rv::CleanWallpaperPaths("[WallWizLast]\r\nStil=3\r\n", "/data/");
    EXPECT_EQ(good.bytes, "[WallWizLast]\r\nStil=3\r\n");
    EXPECT_TRUE(good.lines.empty() && good.refusal.empty());
}

}  // namespace
