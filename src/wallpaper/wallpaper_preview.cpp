/*
 * Renders wallpaper previews on a single-thread pool and paints the result stretched to the
 * widget. Request starts a rendering at once or, while one runs, keeps only the newest composer in
 * pending_. Finished runs on the GUI thread and starts that waiting composer before showing
 * anything. A generation number is taken when a rendering starts and raised by Clear, so results
 * of renderings older than the last Clear are dropped.
 */
#include "wallpaper/wallpaper_preview.h"

#include <exception>

#include <QPainter>

#include "views/guarded.h"
#include "wallpaper/cal_desktop_wallpaper.h"

namespace rv {

namespace {

const QColor kFrameColour(98, 139, 208);
const QColor kEmptyColour(236, 240, 250);

}  // namespace

WallpaperPreview::WallpaperPreview(QWidget* parent) : QWidget(parent)
{
    worker_.setMaxThreadCount(1);
}

WallpaperPreview::~WallpaperPreview()
{
    // Drops the waiting composer first, so the wait covers only the task already running.
    pending_.reset();
    worker_.waitForDone();
}

void WallpaperPreview::Request(std::unique_ptr<TCalDesktopWallpaper> composer)
{
    // Shared ownership lets the task's lambda be copied, which QThreadPool::start needs for a
    // std::function.
    std::shared_ptr<TCalDesktopWallpaper> shared(std::move(composer));
    if (running_) {
        pending_ = std::move(shared);
        return;
    }
    Start(std::move(shared));
}

void WallpaperPreview::Clear()
{
    pending_.reset();
    ++generation_;
    shown_ = QImage();
    error_.clear();
    update();
}

void WallpaperPreview::Start(std::shared_ptr<TCalDesktopWallpaper> composer)
{
    running_ = true;
    const qreal ratio = devicePixelRatioF();
    // The target is in device pixels and at least 1x1: a 176x99 widget at ratio 1.5 asks for
    // 264x149.
    const QSize target = (QSizeF(size()) * ratio).toSize().expandedTo(QSize(1, 1));
    worker_.start([this, composer = std::move(composer), target, ratio, gen = generation_] {
        QImage picture;
        QString error;
        try {
            composer->Render();
            picture =
                composer->Result().scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            picture.setDevicePixelRatio(ratio);
        } catch (...) {
            error = FailureText(std::current_exception());
        }
        // Delivered on the GUI thread; dropped when the widget is gone by then.
        QMetaObject::invokeMethod(
            this, [this, gen, picture, error] { Finished(gen, picture, error); },
            Qt::QueuedConnection);
    });
}

void WallpaperPreview::Finished(int generation, const QImage& picture, const QString& error)
{
    running_ = false;
    if (pending_) {
        // The waiting request takes precedence: this result is dropped, and Ready waits for the
        // newer one.
        Start(std::exchange(pending_, nullptr));
        return;
    }
    if (generation != generation_)
        return;
    shown_ = picture;
    error_ = error;
    update();
    Q_EMIT Ready();
}

void WallpaperPreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect box = rect();
    if (shown_.isNull())
        painter.fillRect(box, kEmptyColour);
    else
        painter.drawImage(box, shown_);
    painter.setPen(kFrameColour);
    painter.drawRect(box.adjusted(0, 0, -1, -1));
}

}  // namespace rv
