#pragma once

// JPEG pictures through libjpeg-turbo. Its decoder can scale by n/8 inside the inverse DCT, at a
// fraction of the cost of a full decode followed by a resampling: a picture that will be shrunk
// to a size is decoded at the smallest scale that still covers that size, straight into the
// picture that the resampler reads.
//
// A picture whose data is damaged is refused rather than shown in part: libjpeg would go on
// past a truncation or corrupt data and fill the rest of the picture with grey or garbage, and
// a header claiming a large picture over a few bytes of data would cost the whole decode for
// nothing. What libjpeg only notes about the file's framing (stray bytes between the segments,
// an unknown JFIF version, an odd ICC profile) keeps the picture: many cameras write such files
// and every viewer shows them.

#include <optional>
#include <string>

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace rv {

class RowFeed;

struct JpegHeader {
    QSize size;
    // False for the colour spaces the decoder does not turn into RGB (CMYK, YCCK).
    bool rgb = true;
};

// The picture's size and kind from its frame header, or nothing when the data is no JPEG the
// decoder can read, with the decoder's message in error when one is given.
std::optional<JpegHeader> ReadJpegHeader(const QByteArray& bytes, std::string* error = nullptr);

// The size a picture of fullSize is decoded at when it is to cover `cover`: the smallest of the
// decoder's scale factors n/8 of at most 1 whose result is at least as wide and as high as
// cover. The full size when cover is empty or larger than the picture.
QSize JpegDecodeSize(QSize fullSize, QSize cover);

// The picture decoded at JpegDecodeSize as Format_RGB32; a null image, with the decoder's
// message in error, when it cannot be decoded, its data is damaged or missing, or its colour
// space is not RGB-convertible. With a feed, the picture and each row as it is decoded are
// handed to it (Begin and Arrived; the caller calls End), and the decode stops when the feed is
// cancelled.
QImage DecodeJpeg(const QByteArray& bytes, QSize cover, std::string& error,
                  RowFeed* feed = nullptr);

}  // namespace rv
