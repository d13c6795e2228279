#pragma once

// Named pictures. Every picture the library draws is loaded by name from a module: module 0
// (nullptr) is the library itself, whose pictures are compiled in under ":/rvwiz/NAME"; an
// open bildpak (bildpak_qt.h) is the maker's picture library. The names and what each picture
// is are listed in resources/pictures.list and resources/bildpak/pictures.list.
//
// Each loader reads the named resource, decodes it with the decoder of its format and replaces
// what the picture held. A name that the module lacks fails with "Resource NAME not found"; data
// that the decoder cannot read fails with the decoder's message. Both throw PictureError.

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
void LoadJpegResource(QImage& picture, std::string_view name, PictureModule module);
// A PNG picture, keeping its transparency.
void LoadPngResource(QImage& picture, std::string_view name, PictureModule module);
// An SVG picture as a vector picture whose size starts as the document's own.
void LoadGraphicResource(PictureModule module, std::string_view name, VectorPicture& picture);
// One of the library's own bitmaps (the moon symbols, the push-button glyphs, the menu arrow).
// Bitmaps have no alpha channel: the colour of the bottom-left pixel is their transparent
// colour, and every pixel of exactly that colour comes out fully transparent.
void LoadBitmapResource(QImage& picture, std::string_view name);

// Decodes picture data with the named format's decoder only; PictureError with the decoder's
// message when it cannot.
QImage DecodeResourcePicture(const QByteArray& data, const char* format);

// The resource path of a name in a module; empty when the name cannot be one (empty, or with a
// "/" that would reach outside the module).
QString PictureResourcePath(std::string_view name, PictureModule module);

}  // namespace rv
