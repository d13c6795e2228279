#include "wallpaper/picture_read.h"

#include <utility>

#include "wallpaper/picture_file.h"

namespace rv {

PictureRead::PictureRead(std::string path, QSize cover) : path_(std::move(path)), cover_(cover)
{
    picture_ = std::async(std::launch::async, [this] {
        try {
            QImage read = ReadPictureFile(path_, cover_, cover_.isEmpty() ? nullptr : &feed_);
            feed_.End();
            return read;
        } catch (...) {
            feed_.End();
            throw;
        }
    });
}

PictureRead::~PictureRead()
{
    feed_.Cancel();
    if (picture_.valid())
        picture_.wait();
}

QImage PictureRead::Get()
{
    return picture_.get();
}

}  // namespace rv
