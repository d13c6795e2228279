/*
 * Reads the picture on a std::async thread, feeding rows only when a cover size is given; the
 * destructor cancels the feed and waits before the feed itself is destroyed.
 */
#include "wallpaper/picture_read.h"

#include <utility>

#include "wallpaper/picture_file.h"

namespace rv {

PictureRead::PictureRead(std::string path, QSize cover)
{
    picture_ = std::async(std::launch::async, [this, path = std::move(path), cover] {
        try {
            QImage read = ReadPictureFile(path, cover, cover.isEmpty() ? nullptr : &feed_);
            feed_.End();
            return read;
        } catch (...) {
            // End also on failure, so a reader waiting on the feed wakes.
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
