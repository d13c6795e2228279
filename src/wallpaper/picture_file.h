#pragma once

// Reading the user's picture and writing the composed one. The decoder follows the file name's
// extension, not the content: ".JPG" and ".JPEG" (any letter case) are JPEG, ".PNG" is PNG,
// ".WEBP" is WebP (where Qt has its reader), every other name is BMP. The result is always a plain 24-bit BMP, whatever the target's extension.

#include <stdexcept>
#include <string>
#include <string_view>

#include <QImage>

namespace rv {

class RowFeed;

// A picture that is missing, too large or not readable as its extension says.
class PictureReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class PictureCodec { Bmp, Jpeg, Png, Webp };

// The codec of a file name by its upper-cased extension (the text from the last "." of the
// name's last component).
PictureCodec CodecForFileName(std::string_view path) noexcept;

// The largest picture accepted, in pixels: 100 megapixels is far beyond any screen (an 8K
// screen has 33) and beyond most cameras, and decodes to 400 MB. A header that claims more is
// refused before anything is decoded.
inline constexpr qint64 kPictureMaxPixels = 100'000'000;
// The longest side accepted, in pixels: 65535 is the most a JPEG can have, far beyond any screen
// (a 16K screen is 15360 wide) or camera, and leaves room for stitched panoramas. A picture
// whose header claims more, such as 16 million by 5, is no photo anyone can show: at a screen's
// width it would be less than a pixel high.
inline constexpr int kPictureMaxSide = 65535;
// The largest picture file read: an uncompressed 32-bit BMP of the largest picture.
inline constexpr std::size_t kPictureFileLimit = std::size_t{400} << 20;

// The picture as Format_RGB32. Throws PictureReadError with the path and the reason when the
// file cannot be read (missing, not a regular file, above the file limit), claims more pixels
// or a longer side than the limits, is shorter than its header says (an uncompressed BMP) or
// damaged (a JPEG, jpeg_reader.h), or cannot be decoded. The path is the file name's bytes as the system takes
// them. A JPEG that is only needed to cover a smaller size (it will be shrunk to it) comes at
// a reduced size of at least `cover` (jpeg_reader.h); every other picture at its own size.
// With a feed, a JPEG's rows are handed to it as they are decoded (jpeg_reader.h); the caller
// calls its End.
QImage ReadPictureFile(const std::string& path, QSize cover = {}, RowFeed* feed = nullptr);

// The same for a picture already in memory; the path names it in messages.
QImage DecodePicture(const std::string& path, const QByteArray& bytes, PictureCodec codec,
                     QSize cover = {}, RowFeed* feed = nullptr);

// The picture as a 24-bit uncompressed BMP file (bottom-up rows, each padded to 4 bytes).
std::string EncodeBmp24(const QImage& picture);

// Writes EncodeBmp24 of the picture to the path atomically (a temporary file renamed over the
// target). False, with the target as it was, when the picture is empty or the write fails.
bool WriteBmp24File(const QImage& picture, const std::string& path) noexcept;

}  // namespace rv
