#include "wallpaper/jpeg_reader.h"

#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include <jpeglib.h>
// jerror.h after jpeglib.h: the message codes a warning is told apart by.
#include <jerror.h>

#include "wallpaper/large_buffer.h"
#include "wallpaper/row_feed.h"

namespace rv {

namespace {

// libjpeg reports a fatal error, or a warning that the picture's data is damaged, by jumping back
// to the function that called into it, with libjpeg's own message.
struct Trap {
    jpeg_error_mgr manager;  // first: libjpeg hands back a pointer to it
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// The warnings after which the rest of the picture would be grey or garbage.
bool DamagesThePicture(int code)
{
    switch (code) {
    case JWRN_HIT_MARKER:      // the scan's data ends early
    case JWRN_HUFF_BAD_CODE:   // corrupt entropy data
    case JWRN_ARITH_BAD_CODE:  // the same, arithmetic-coded
    case JWRN_JPEG_EOF:        // a truncated file
    case JWRN_MUST_RESYNC:     // a restart marker lost
    case JWRN_NOT_SEQUENTIAL:  // restart markers out of order
        return true;
    default: return false;
    }
}

[[noreturn]] void Stop(j_common_ptr info)
{
    auto* trap = reinterpret_cast<Trap*>(info->err);
    info->err->format_message(info, trap->message);
    std::longjmp(trap->jump, 1);
}

void Note(j_common_ptr info, int level)
{
    if (level < 0 && DamagesThePicture(info->err->msg_code))
        Stop(info);
    // Any other warning and every trace message are dropped: the library prints nothing.
}

struct Decoder {
    jpeg_decompress_struct info{};
    Trap trap{};

    Decoder()
    {
        info.err = jpeg_std_error(&trap.manager);
        trap.manager.error_exit = Stop;
        trap.manager.emit_message = Note;
    }
    ~Decoder() { jpeg_destroy_decompress(&info); }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
};

// Each function that calls into libjpeg holds its own setjmp and nothing with a destructor, so
// that the jump back skips nothing.

bool ReadHeader(Decoder& d, const QByteArray& bytes)
{
    if (setjmp(d.trap.jump))
        return false;
    jpeg_create_decompress(&d.info);
    jpeg_mem_src(&d.info, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&d.info, TRUE);
    return true;
}

// The byte order of Format_RGB32 (0xffRRGGBB in a 32-bit word); the decoder fills the unused
// byte with 0xFF.
constexpr J_COLOR_SPACE kRgb32Layout =
    Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;

bool SetOutput(Decoder& d, int eighths)
{
    if (setjmp(d.trap.jump))
        return false;
    d.info.scale_num = static_cast<unsigned int>(eighths);
    d.info.scale_denom = 8;
    d.info.out_color_space = kRgb32Layout;
    jpeg_calc_output_dimensions(&d.info);
    return true;
}

// The rows straight into the picture's pixels, `stride` bytes apart, each told to the feed
// when there is one; false when the feed's user cancels. The end of the file after the last
// row is not read: what follows the picture's data cannot change it.
bool ReadRows(Decoder& d, std::uint8_t* pixels, std::size_t stride, RowFeed* feed)
{
    if (setjmp(d.trap.jump))
        return false;
    jpeg_start_decompress(&d.info);
    while (d.info.output_scanline < d.info.output_height) {
        JSAMPROW row = pixels + std::size_t{d.info.output_scanline} * stride;
        if (jpeg_read_scanlines(&d.info, &row, 1) != 1)
            return false;
        if (feed) {
            feed->Arrived(static_cast<int>(d.info.output_scanline));
            if (feed->Cancelled())
                return false;
        }
    }
    return true;
}

bool IsRgb(J_COLOR_SPACE space)
{
    return space != JCS_CMYK && space != JCS_YCCK;
}

qint64 Scaled(int side, int eighths)
{
    return (qint64(side) * eighths + 7) / 8;
}

// The smallest n of the scales n/8 whose result covers `cover`; 8 (the full size) when none
// smaller does or cover is empty.
int ScaleEighths(QSize fullSize, QSize cover)
{
    if (cover.isEmpty())
        return 8;
    for (int n = 1; n < 8; ++n)
        if (Scaled(fullSize.width(), n) >= cover.width() &&
            Scaled(fullSize.height(), n) >= cover.height())
            return n;
    return 8;
}

}  // namespace

std::optional<JpegHeader> ReadJpegHeader(const QByteArray& bytes, std::string* error)
{
    Decoder d;
    if (bytes.isEmpty() || !ReadHeader(d, bytes) || d.info.image_width == 0 ||
        d.info.image_height == 0) {
        if (error)
            *error = d.trap.message[0] != '\0' ? d.trap.message : "no picture in the file";
        return std::nullopt;
    }
    return JpegHeader{
        QSize(static_cast<int>(d.info.image_width), static_cast<int>(d.info.image_height)),
        IsRgb(d.info.jpeg_color_space)};
}

QSize JpegDecodeSize(QSize fullSize, QSize cover)
{
    const int n = ScaleEighths(fullSize, cover);
    return QSize(static_cast<int>(Scaled(fullSize.width(), n)),
                 static_cast<int>(Scaled(fullSize.height(), n)));
}

QImage DecodeJpeg(const QByteArray& bytes, QSize cover, std::string& error, RowFeed* feed)
{
    Decoder d;
    if (bytes.isEmpty()) {
        error = "the file is empty";
        return {};
    }
    if (!ReadHeader(d, bytes)) {
        error = d.trap.message;
        return {};
    }
    if (!IsRgb(d.info.jpeg_color_space)) {
        error = "a CMYK picture";
        return {};
    }
    const QSize full(static_cast<int>(d.info.image_width), static_cast<int>(d.info.image_height));
    if (!SetOutput(d, ScaleEighths(full, cover))) {
        error = d.trap.message;
        return {};
    }
    QImage picture = LargeImage(
        QSize(static_cast<int>(d.info.output_width), static_cast<int>(d.info.output_height)));
    if (picture.isNull()) {
        error = "out of memory";
        return {};
    }
    // The pixels' address is taken before the feed shares the picture.
    std::uint8_t* pixels = picture.bits();
    if (feed)
        feed->Begin(picture);
    if (!ReadRows(d, pixels, static_cast<std::size_t>(picture.bytesPerLine()), feed)) {
        error = feed && feed->Cancelled()   ? "cancelled"
                : d.trap.message[0] != '\0' ? d.trap.message
                                            : "the picture data ends early";
        return {};
    }
    return picture;
}

}  // namespace rv
