#pragma once

// TFrameHead: the header band of every dialog: a light gradient, the dialog's icon, the title
// in a recessed style label with a shadow, a hint line under it with its bulb, a picture and
// the maker's turning logo at the right end, and a line along the bottom. 56 pixels high; the
// logo and the right picture keep their distance from the right edge when the band is resized.
// The title keeps clear of the right picture: one too long for the room before it is drawn
// narrower, then smaller, in whatever face the title has.

#include <QImage>
#include <QWidget>

#include <memory>

namespace Ui {
class TFrameHead;
}

namespace rv {

class TFrameHead : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 56;

    explicit TFrameHead(QWidget* parent = nullptr);
    ~TFrameHead() override;

    QString Title() const;
    void SetTitle(const QString& title);
    QString Hint() const;
    void SetHint(const QString& hint);
    // The dialog's own 48 x 48 icon.
    void SetIcon(const QImage& icon);

    Ui::TFrameHead& Controls() { return *ui_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void FitTitle();

    std::unique_ptr<Ui::TFrameHead> ui_;
};

}  // namespace rv
