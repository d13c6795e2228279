#include <sys/stat.h>
#include <cstring>
#include <filesystem>

#include <gtest/gtest.h>
#include <QBuffer>
#include <QImage>

#include "support/temp_dir.h"
#include "wallpaper/picture_file.h"

namespace {

using namespace rv;
using rvtest::TempDir;

QImage Pattern(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(x * 255 / w, y * 255 / h, (x + y) % 256));
    return image;
}

std::string Encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format));
    return bytes.toStdString();
}

std::string ErrorOf(const std::string& path)
{
    try {
        ReadPictureFile(path);
    } catch (const PictureReadError& e) {
        return e.what();
    }
    return {};
}

TEST(PictureFile, CodecFollowsTheExtension)
{
    struct Case {
        const char* name;
        PictureCodec codec;
    };
    const Case cases[] = {
        {"/p/foto.jpg", PictureCodec::Jpeg},    {"/p/foto.JPG", PictureCodec::Jpeg},
        {"/p/foto.JpEg", PictureCodec::Jpeg},   {"/p/foto.jpeg", PictureCodec::Jpeg},
        {"/p/foto.bmp", PictureCodec::Bmp},     {"/p/foto.png", PictureCodec::Png},
        {"/p/foto.jpg.bmp", PictureCodec::Bmp}, {"/p/foto", PictureCodec::Bmp},
        {"/p.jpg/foto", PictureCodec::Bmp},     {"/p/.jpg", PictureCodec::Jpeg},
        {"foto.jpe", PictureCodec::Bmp},        {"/p/foto.WebP", PictureCodec::Webp},
        {"/p/foto.png.gif", PictureCodec::Bmp},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CodecForFileName(c.name), c.codec) << c.name;
}

TEST(PictureFile, ReadsByExtensionNotByContent)
{
    TempDir dir;
    const QImage picture = Pattern(64, 40);
    const std::string jpeg = Encoded(picture, "JPEG");
    const std::string bmp = Encoded(picture, "BMP");
    rvtest::WriteFile(dir.Path() / "a.JPEG", jpeg);
    rvtest::WriteFile(dir.Path() / "a.Bmp", bmp);
    rvtest::WriteFile(dir.Path() / "a.dat", bmp);  // any other extension is BMP
    rvtest::WriteFile(dir.Path() / "jpeg.bmp", jpeg);
    rvtest::WriteFile(dir.Path() / "bmp.jpg", bmp);
    rvtest::WriteFile(dir.Path() / "png.bmp", Encoded(picture, "PNG"));
    rvtest::WriteFile(dir.Path() / "a.Png", Encoded(picture, "PNG"));
    rvtest::WriteFile(dir.Path() / "a.webp", Encoded(picture, "WEBP"));
    rvtest::WriteFile(dir.Path() / "bmp.png", bmp);
    rvtest::WriteFile(dir.Path() / "noise.bmp", "BM\x01\x02 certainly not a bitmap");

    for (const char* ok : {"a.JPEG", "a.Bmp", "a.dat", "a.Png", "a.webp"}) {
        const QImage read = ReadPictureFile(dir.File(ok));
        EXPECT_EQ(read.size(), QSize(64, 40)) << ok;
        EXPECT_EQ(read.format(), QImage::Format_RGB32) << ok;
    }
    EXPECT_EQ(ReadPictureFile(dir.File("a.Bmp")), picture);

    EXPECT_NE(ErrorOf(dir.File("jpeg.bmp")).find("not a BMP picture"), std::string::npos);
    EXPECT_NE(ErrorOf(dir.File("bmp.jpg")).find("not a JPEG picture"), std::string::npos);
    EXPECT_NE(ErrorOf(dir.File("png.bmp")).find("not a BMP picture"), std::string::npos);
    EXPECT_NE(ErrorOf(dir.File("bmp.png")).find("not a PNG picture"), std::string::npos);
    EXPECT_NE(ErrorOf(dir.File("noise.bmp")).find(dir.File("noise.bmp")), std::string::npos);
    EXPECT_NE(ErrorOf(dir.File("missing.jpg")).find("File not found"), std::string::npos);
}

// Headers that claim enormous pictures are refused from the header, before any allocation;
// 16000 x 16000 in a file of 2 KB would otherwise be decoded into 1 GB.
TEST(PictureFile, HostileHeadersAreRefused)
{
    TempDir dir;
    std::string bmp = Encoded(Pattern(8, 8), "BMP");
    const std::int32_t huge = 50000;
    std::memcpy(&bmp[18], &huge, 4);  // biWidth
    std::memcpy(&bmp[22], &huge, 4);  // biHeight
    rvtest::WriteFile(dir.Path() / "huge.bmp", bmp);
    EXPECT_NE(ErrorOf(dir.File("huge.bmp"))
                  .find("50000 x 50000 pixels is more than the limit of 100 megapixels"),
              std::string::npos)
        << ErrorOf(dir.File("huge.bmp"));

    // JPEGs whose frame header claims a square of the side given.
    for (const int side : {65000, 16000, 10001}) {
        std::string jpeg = Encoded(Pattern(16, 16), "JPEG");
        const std::size_t sof = jpeg.find("\xFF\xC0");
        ASSERT_NE(sof, std::string::npos);
        for (std::size_t at : {sof + 5, sof + 7}) {
            jpeg[at] = static_cast<char>(side >> 8);
            jpeg[at + 1] = static_cast<char>(side & 0xFF);
        }
        const std::string path = dir.File(std::to_string(side) + ".jpg");
        rvtest::WriteFile(path, jpeg);
        const std::string expected =
            std::to_string(side) + " x " + std::to_string(side) + " pixels";
        EXPECT_NE(ErrorOf(path).find(expected), std::string::npos) << ErrorOf(path);
    }
}

std::string DecodeError(const std::string& path, const std::string& bytes)
{
    try {
        DecodePicture(path, QByteArray::fromStdString(bytes), CodecForFileName(path));
    } catch (const PictureReadError& e) {
        return e.what();
    }
    return {};
}

// A BMP of the given size in its header (negative: top-down) over the rows of an 8 x 8 one.
std::string BmpClaiming(const QImage& image, std::int32_t width, std::int32_t height)
{
    std::string bmp = Encoded(image, "BMP");
    std::memcpy(&bmp[18], &width, 4);
    std::memcpy(&bmp[22], &height, 4);
    return bmp;
}

// Shapes no screen can show and files shorter than their header are refused before the decoder
// allocates for them: a BMP of 72 bytes claiming 16,776,967 x 5 pixels took seconds to decode
// into 335 MB of rows the file does not have.
TEST(PictureFile, AbsurdShapesAndShortFilesAreRefused)
{
    QImage mono(8, 8, QImage::Format_Mono);
    mono.fill(1);
    const QImage rgb = Pattern(8, 8);
    std::string noLastPadding = BmpClaiming(Pattern(7, 7), 7, 7);
    noLastPadding.resize(noLastPadding.size() - 3);  // 7 x 3 bytes padded to 24
    const std::string jpeg = Encoded(Pattern(64, 64), "JPEG");
    const std::size_t scan = jpeg.find("\xFF\xDA");
    ASSERT_NE(scan, std::string::npos);
    struct Case {
        const char* name;
        std::string path, bytes;
        const char* error;  // empty: the picture is read
    };
    const Case cases[] = {
        {"16776967 x 5", "x.bmp", BmpClaiming(mono, 16'776'967, 5),
         "16776967 x 5 pixels is longer on a side than the limit of 65535 pixels"},
        {"5 x 70000", "x.bmp", BmpClaiming(mono, 5, 70'000), "longer on a side"},
        {"1-bit rows missing", "x.bmp", BmpClaiming(mono, 8, 80'000 / 8),
         "the file ends early: 8 x 10000 pixels take 39997 bytes, it holds 32"},
        {"24-bit rows missing", "x.bmp", BmpClaiming(rgb, 4000, 3000), "the file ends early"},
        {"top-down rows missing", "x.bmp", BmpClaiming(rgb, 8, -9), "the file ends early"},
        {"top-down whole", "x.bmp", BmpClaiming(rgb, 8, -8), ""},
        {"last row's padding missing", "x.bmp", noLastPadding, ""},
        {"jpeg cut short", "x.jpg", jpeg.substr(0, (scan + jpeg.size()) / 2),
         "Cannot read the picture x.jpg: Premature end of JPEG file"},
        // A header libjpeg refuses is not handed to Qt's reader, which answers vaguely or reads
        // on into a grey picture of the size the frame claims (a fuzzed grey JPEG cut in its
        // scan header, claiming 9232 x 9488, took seconds and 350 MB).
        {"jpeg cut in its scan header", "x.jpg", jpeg.substr(0, scan + 6),
         "Cannot read the picture x.jpg: Premature end of JPEG file"},
        {"jpeg cut before its frame", "x.jpg", jpeg.substr(0, 4), "Premature end of JPEG file"},
    };
    for (const Case& c : cases) {
        const std::string error = DecodeError(c.path, c.bytes);
        if (*c.error == '\0')
            EXPECT_EQ(error, "") << c.name;
        else
            EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
    }
}

// Only regular files are read: a FIFO would block the refresh for ever, a device never end.
TEST(PictureFile, NonRegularFilesAreRefused)
{
    TempDir dir;
    ASSERT_EQ(::mkfifo(dir.File("fifo.jpg").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", dir.Path() / "zero.bmp");
    for (const char* name : {"fifo.jpg", "zero.bmp"})
        EXPECT_NE(ErrorOf(dir.File(name)).find("Not a regular file"), std::string::npos)
            << name << ": " << ErrorOf(dir.File(name));
}

// A 48-megapixel photo needs 192 MB decoded, above Qt's default limit of 128 MB.
TEST(PictureFile, FortyEightMegapixelPhotoLoads)
{
    TempDir dir;
    QImage photo(8000, 6000, QImage::Format_RGB32);
    photo.fill(qRgb(90, 140, 200));
    ASSERT_TRUE(photo.save(QString::fromStdString(dir.File("photo.jpg")), "JPEG", 50));
    photo = QImage();
    const QImage read = ReadPictureFile(dir.File("photo.jpg"));
    EXPECT_EQ(read.size(), QSize(8000, 6000));
}

TEST(PictureFile, WritesA24BitBmp)
{
    TempDir dir;
    const QImage picture = Pattern(37, 11);  // rows of 111 bytes, padded to 112
    const std::string bytes = EncodeBmp24(picture);
    ASSERT_EQ(bytes.size(), 54u + 112u * 11u);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    auto u32 = [&](std::size_t at) {
        std::uint32_t v = 0;
        std::memcpy(&v, &bytes[at], 4);
        return v;
    };
    auto u16 = [&](std::size_t at) {
        std::uint16_t v = 0;
        std::memcpy(&v, &bytes[at], 2);
        return v;
    };
    EXPECT_EQ(u32(2), bytes.size());
    EXPECT_EQ(u32(10), 54u);
    EXPECT_EQ(u32(14), 40u);
    EXPECT_EQ(u32(18), 37u);
    EXPECT_EQ(u32(22), 11u);
    EXPECT_EQ(u16(28), 24u);
    EXPECT_EQ(u32(30), 0u);
    // The bottom row comes first, blue green red.
    const QRgb bottomLeft = picture.pixel(0, 10);
    EXPECT_EQ(static_cast<unsigned char>(bytes[54]), qBlue(bottomLeft));
    EXPECT_EQ(static_cast<unsigned char>(bytes[56]), qRed(bottomLeft));

    // Whatever the extension, the file is a BMP that reads back exactly.
    const std::string target = dir.File("NyBakgrunn.jpg");
    ASSERT_TRUE(WriteBmp24File(picture, target));
    EXPECT_EQ(rvtest::ReadFile(target), bytes);
    QImage back;
    ASSERT_TRUE(back.load(QString::fromStdString(target), "BMP"));
    EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), picture);
}

TEST(PictureFile, FailedWriteKeepsTheOldFile)
{
    TempDir dir;
    const QImage picture = Pattern(4, 4);
    EXPECT_FALSE(WriteBmp24File(picture, dir.File("no such folder/x.bmp")));
    EXPECT_FALSE(WriteBmp24File(picture, ""));
    EXPECT_FALSE(WriteBmp24File(QImage(), dir.File("x.bmp")));
    EXPECT_FALSE(std::filesystem::exists(dir.File("x.bmp")));

    // A folder where the file should be: refused, the folder stays.
    std::filesystem::create_directory(dir.Path() / "taken.bmp");
    EXPECT_FALSE(WriteBmp24File(picture, dir.File("taken.bmp")));
    EXPECT_TRUE(std::filesystem::is_directory(dir.Path() / "taken.bmp"));
}

}  // namespace
