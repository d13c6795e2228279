#pragma once

// JPEG pictures through libjpeg-turbo's TurboJPEG interface. Its decoder can scale by n/8 inside
// the inverse DCT, at a fraction of the cost of a full decode followed by a resampling: a picture
// that will be shrunk to a size is decoded at the smallest scale that still covers that size,
// straight into the picture that the resampler reads.

#include <optional>
#include <string>

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace rv {

// The picture's size from its frame header, or nothing when the data is no JPEG the decoder
// can read.
std::optional<QSize> JpegHeaderSize(const QByteArray& bytes);

// The size a picture of fullSize is decoded at when it is to cover `cover`: the smallest of the
// decoder's scale factors of at most 1 whose result is at least as wide and as high as cover.
// The full size when cover is empty or larger than the picture.
QSize JpegDecodeSize(QSize fullSize, QSize cover);

// The picture decoded at JpegDecodeSize as Format_RGB32; a null image, with the decoder's
// message in error, when it cannot be decoded.
QImage DecodeJpeg(const QByteArray& bytes, QSize cover, std::string& error);

}  // namespace rv
