#pragma once

// Named pictures. Every picture the library draws is loaded by name from a module: module 0
// (nullptr) is the library itself, whose pictures are compiled in under ":/rvwiz/NAME"; an
// open bildpak (bildpak_qt.h) is the maker's picture library. The names and what each picture
// is are listed in resources/pictures.list and resources/bildpak/pictures.list.
//
// Each loader reads the named resource of the module and decodes it with the decoder of its
// format. A name that the module lacks fails with "Resource NAME not found"; data that the
// decoder cannot read fails with the decoder's message. Both throw PictureError.

#include <QImage>
#include <QString>

#include <stdexcept>
#include <string_view>

#include "storage/bildpak_qt.h"
#include "storage/vector_picture_qt.h"

namespace rv {

class PictureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// nullptr: the library's own pictures.
using PictureModule = const Bildpak*;

// A JPEG picture as an opaque image.
QImage LoadJpegResource(std::string_view name, PictureModule module = nullptr);
// A PNG picture, keeping its transparency.
QImage LoadPngResource(std::string_view name, PictureModule module = nullptr);
// An SVG picture as a vector picture whose size starts as the document's own.
VectorPicture LoadGraphicResource(std::string_view name, PictureModule module = nullptr);
// One of the library's own bitmaps (the moon symbols, the push-button glyphs, the menu arrow).
// Bitmaps have no alpha channel: the colour of the bottom-left pixel is their transparent
// colour, and every pixel of exactly that colour comes out fully transparent.
QImage LoadBitmapResource(std::string_view name);
// The same, or a null picture when it cannot be had: for glyphs that are decoration only.
QImage OptionalBitmapResource(std::string_view name) noexcept;

// Decodes picture data with the named format's decoder only; PictureError with the decoder's
// message when it cannot.
QImage DecodeResourcePicture(const QByteArray& data, const char* format);

// The resource path of a name in a module; empty when the name cannot be one (empty, or with a
// "/" that would reach outside the module).
QString PictureResourcePath(std::string_view name, PictureModule module);

}  // namespace rv
