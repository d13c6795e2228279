#pragma once

// A picture file read on a thread of its own. The wallpaper composer starts one as it renders;
// a caller that knows the file and the screen before it has made its Qt application can start
// it earlier, so that the decode runs while the application starts.

#include <atomic>
#include <future>
#include <string>

#include <QImage>
#include <QSize>

#include "wallpaper/row_feed.h"

namespace rv {

class PictureRead {
public:
    // Starts reading the file as ReadPictureFile(path, cover) does. A picture read to cover a
    // size (a stretched one) hands its rows to Feed() as they are decoded. Started before the
    // Qt application exists, only a JPEG is read at once: Qt's image readers load plugins,
    // which is not safe while the application is being made, so any other picture waits for
    // AllowQt.
    PictureRead(std::string path, QSize cover);
    // Cancels the read if it is still going (a stretched JPEG stops at its next row; other
    // pictures are read to the end) and waits for it to end.
    ~PictureRead();
    PictureRead(const PictureRead&) = delete;
    PictureRead& operator=(const PictureRead&) = delete;

    const std::string& Path() const noexcept { return path_; }
    QSize Cover() const noexcept { return cover_; }
    RowFeed& Feed() noexcept { return feed_; }

    // The Qt application exists: the read may use Qt's image readers.
    void AllowQt() noexcept;

    // The picture once it is read; throws PictureReadError as ReadPictureFile does. Once only,
    // after AllowQt when the read was started before the application.
    QImage Get();

private:
    static constexpr int kQtNotYet = 0;
    static constexpr int kQtReady = 1;
    static constexpr int kCancelled = 2;

    QImage Read();

    std::string path_;
    QSize cover_;
    RowFeed feed_;
    std::atomic<int> qt_;
    std::future<QImage> picture_;  // last: the thread it runs on uses the members above
};

}  // namespace rv
