#pragma once

// WallpaperPreview: a small picture of the composed wallpaper, for the wizard's pages. A request
// hands over a composer whose choices and moon list were set on the GUI thread; it renders on a
// worker thread of its own, where the composer reads the picture file and the legend's colours
// from Data.rvd (in a settings read scope of that thread), and the result, scaled down to the
// widget, is shown when it arrives. Requests that come while one renders replace each other:
// only the latest is rendered next, so dragging through choices never queues up work.

#include <memory>

#include <QImage>
#include <QString>
#include <QThreadPool>
#include <QWidget>

namespace rv {

class TCalDesktopWallpaper;

class WallpaperPreview : public QWidget {
    Q_OBJECT
public:
    explicit WallpaperPreview(QWidget* parent = nullptr);
    // Waits for a rendering in progress: the worker uses nothing of the widget but its queue.
    ~WallpaperPreview() override;

    // Renders the composer; the preview shows it once done.
    void Request(std::unique_ptr<TCalDesktopWallpaper> composer);
    // Shows nothing (no picture chosen).
    void Clear();

    // The picture shown, at the widget's size in device pixels; null while none.
    const QImage& Shown() const { return shown_; }
    // The reason the last rendering failed; empty after a success.
    const QString& Error() const { return error_; }
    // Whether a rendering runs or waits.
    bool Busy() const { return running_ || pending_ != nullptr; }

Q_SIGNALS:
    // A rendering ended and nothing waits (the picture or the error is shown).
    void Ready();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Start(std::shared_ptr<TCalDesktopWallpaper> composer);
    void Finished(int generation, const QImage& picture, const QString& error);

    QThreadPool worker_;
    std::shared_ptr<TCalDesktopWallpaper> pending_;
    bool running_ = false;
    int generation_ = 0;  // renderings started before the last Clear are not shown
    QImage shown_;
    QString error_;
};

}  // namespace rv
