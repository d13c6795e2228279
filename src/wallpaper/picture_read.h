#pragma once

// A picture file read on a thread of its own while the wallpaper composer draws: a stretched
// JPEG hands its rows to the composer as they are decoded (RowFeed).

#include <future>
#include <string>

#include <QImage>
#include <QSize>

#include "wallpaper/row_feed.h"

namespace rv {

class PictureRead {
public:
    // Starts reading the file as ReadPictureFile(path, cover) does. A picture read to cover a
    // size (a stretched one) hands its rows to Feed() as they are decoded. To be started once
    // the Qt application exists: Qt's image readers load plugins, which is not safe while the
    // application is being made on another thread.
    PictureRead(std::string path, QSize cover);
    // Cancels the read if it is still going (a stretched JPEG stops at its next row; other
    // pictures are read to the end) and waits for it to end.
    ~PictureRead();
    PictureRead(const PictureRead&) = delete;
    PictureRead& operator=(const PictureRead&) = delete;

    RowFeed& Feed() noexcept { return feed_; }

    // The picture once it is read; throws PictureReadError as ReadPictureFile does. Once only.
    QImage Get();

private:
    RowFeed feed_;
    std::future<QImage> picture_;  // last: the thread it runs on uses the feed
};

}  // namespace rv
