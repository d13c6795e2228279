/*
 * Turns a QDateEdit into a drop-down picker. MakeDropDownDatePicker configures the popup
 * calendar's header, colours and width and installs a key filter. The filter, like any caller,
 * goes through OpenCalendar, which opens the popup by sending the edit a synthetic left-button
 * press on the arrow rectangle that the style reports.
 */
#include "controls/date_picker.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTextCharFormat>

#include <algorithm>

namespace rv {

namespace {

constexpr int kNamePadding = 12;  // pixels beside a weekday's name in its column

// Opens the calendar on Alt+Down and F4.
class CalendarKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // The keypad flag is dropped so that the keypad's Down arrow with Alt also counts; any
        // other extra modifier stops the match.
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        const bool open = (key->key() == Qt::Key_Down && mods == Qt::AltModifier) ||
                          (key->key() == Qt::Key_F4 && mods == Qt::NoModifier);
        if (!open)
            return false;
        // The filter is installed only on a QDateEdit, so the cast holds. Returning true keeps the
        // key from reaching the edit itself.
        OpenCalendar(*static_cast<QDateEdit*>(watched));
        return true;
    }
};

}  // namespace

void MakeDropDownDatePicker(QDateEdit& picker)
{
    picker.setCalendarPopup(true);
    QCalendarWidget& calendar = *picker.calendarWidget();
    calendar.setLocale(picker.locale());
    calendar.setHorizontalHeaderFormat(QCalendarWidget::LongDayNames);
    // Saturday takes Monday's plain format, so only Sunday keeps the weekend colouring.
    calendar.setWeekdayTextFormat(Qt::Saturday, calendar.weekdayTextFormat(Qt::Monday));
    // Wide enough for the longest name in every column.
    const QFontMetrics metrics(calendar.font());
    int widest = 0;
    // QLocale numbers the days 1 = Monday to 7 = Sunday, so the loop measures all seven names.
    for (int day = 1; day <= 7; ++day)
        widest = std::max(
            widest, metrics.horizontalAdvance(calendar.locale().dayName(day, QLocale::LongFormat)));
    // A longest name of 70 pixels gives a minimum width of 7 × (70 + 12) = 574 pixels.
    calendar.setMinimumWidth(7 * (widest + kNamePadding));
    // The filter is parented to the picker, so it is deleted along with it.
    picker.installEventFilter(new CalendarKeys(&picker));
}

void OpenCalendar(QDateEdit& picker)
{
    // A picker without a popup, or one that is read-only or disabled, ignores the request.
    if (!picker.calendarPopup() || picker.isReadOnly() || !picker.isEnabled())
        return;
    // Qt opens the calendar only from a press on the drop-down arrow; the press goes there.
    QStyleOptionComboBox option;
    option.initFrom(&picker);
    // The combo-box option stands in for the edit so that the style can report where it draws the
    // arrow.
    option.editable = true;
    option.subControls = QStyle::SC_All;
    const QRect arrow = picker.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                       QStyle::SC_ComboBoxArrow, &picker);
    const QPointF at = arrow.center();
    QMouseEvent press(QEvent::MouseButtonPress, at, picker.mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&picker, &press);
}

}  // namespace rv
