#include "wallpaper/picture_read.h"

#include <utility>

#include <QCoreApplication>

#include "wallpaper/picture_file.h"

namespace rv {

PictureRead::PictureRead(std::string path, QSize cover)
    : path_(std::move(path)), cover_(cover),
      qt_(QCoreApplication::instance() ? kQtReady : kQtNotYet)
{
    picture_ = std::async(std::launch::async, [this] {
        try {
            QImage read = Read();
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
    qt_.store(kCancelled);
    qt_.notify_all();
    if (picture_.valid())
        picture_.wait();
}

void PictureRead::AllowQt() noexcept
{
    int expected = kQtNotYet;
    if (qt_.compare_exchange_strong(expected, kQtReady))
        qt_.notify_all();
}

QImage PictureRead::Get()
{
    return picture_.get();
}

QImage PictureRead::Read()
{
    RowFeed* feed = cover_.isEmpty() ? nullptr : &feed_;
    if (qt_.load() == kQtReady)
        return ReadPictureFile(path_, cover_, feed);
    try {
        return ReadPictureFile(path_, cover_, feed, QtReaders::NotYet);
    } catch (const PictureNeedsQt&) {
        // A picture only Qt's readers read waits for the application, then is read with them.
        for (int state = qt_.load(); state == kQtNotYet; state = qt_.load())
            qt_.wait(state);
        if (qt_.load() != kQtReady)
            throw;
        return ReadPictureFile(path_, cover_, feed);
    }
}

}  // namespace rv
