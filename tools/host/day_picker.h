#pragma once

// The days the user points at in a calendar view: the day under the mouse for its tool tip, its
// context menu and a double click, and a choice of several days made with Shift-click or by
// dragging (for a vacation). The chosen days are marked over the view by a see-through layer
// of their own, so the view itself is drawn as everywhere else (print, wallpaper). The view
// tells through DayGeometry where its days lie.

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class QWidget;

namespace rv {

struct DayRange {
    std::int32_t first = 0;
    std::int32_t last = 0;
    bool Contains(std::int32_t day) const { return first <= day && day <= last; }
    bool Single() const { return first == last; }
    friend bool operator==(const DayRange&, const DayRange&) = default;
};

struct DayGeometry {
    // The day (whole day number) under a point of the view, or nothing.
    std::function<std::optional<std::int32_t>(QPoint)> dayAt;
    // Where the view shows a day; empty when it does not show it.
    std::function<QRect(std::int32_t)> rectOf;
};

class DayPicker : public QObject {
    Q_OBJECT
public:
    DayPicker(QWidget& view, DayGeometry geometry);

    // The chosen days; nothing when none is chosen.
    std::optional<DayRange> Chosen() const { return chosen_; }
    void Choose(DayRange days);
    void ClearChoice();
    // The days a menu or a double click on the day acts on: the choice when it holds the day,
    // else the day alone (which then becomes the choice).
    DayRange ActOn(std::int32_t day);
    std::optional<std::int32_t> DayAt(QPoint at) const { return geometry_.dayAt(at); }
    QRect RectOf(std::int32_t day) const { return geometry_.rectOf(day); }

    // The text of a day's tool tip; none is shown while it is unset or gives an empty text.
    void SetTipText(std::function<QString(std::int32_t)> text) { tipText_ = std::move(text); }

Q_SIGNALS:
    // A context menu for the days, at a point of the screen.
    void MenuRequested(QPoint globalPos, rv::DayRange days);
    // A double click on a day.
    void Activated(rv::DayRange days);
    void ChoiceChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Press(QPoint at, bool extend);
    void Drag(QPoint at);

    QWidget& view_;
    DayGeometry geometry_;
    QWidget* layer_ = nullptr;
    std::optional<DayRange> chosen_;
    std::optional<std::int32_t> anchor_;
    bool dragging_ = false;
    std::function<QString(std::int32_t)> tipText_;
};

}  // namespace rv
