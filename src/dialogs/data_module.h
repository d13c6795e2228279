#pragma once

// TDataModule1: the picture lists that dialogs share, one instance per dialog that needs them.
//   iPNGStil         one 16 x 16 picture per marking style (TStil order), drawn in the style
//                    lists of the print and wallpaper wizards;
//   iPNGlMoltekLogo  the 20 frames of 64 x 64 of the header band's logo animation.
// The pictures are the library's own resources (PNGSTIL0.., PNGLOGO00..), compiled in; the
// constructor throws PictureError if one cannot be read.

#include <QImage>
#include <QList>

namespace rv {

class TDataModule1 {
public:
    static constexpr int kStyleCount = 9;
    static constexpr int kLogoFrameCount = 20;

    TDataModule1();

    QList<QImage> iPNGStil;
    QList<QImage> iPNGlMoltekLogo;
};

}  // namespace rv
