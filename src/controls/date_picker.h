#pragma once

// A date edit with its calendar as a drop-down, as a desktop's date picker behaves: Alt+Down and
// F4 open the calendar as a click on its arrow does, the calendar's header shows the weekdays'
// full names in the edit's locale, and only Sundays stand out in red (Qt paints Saturdays red
// too; here a Saturday is a working day like any other).

class QDateEdit;

namespace rv {

void MakeDropDownDatePicker(QDateEdit& picker);

// Opens the picker's calendar, as Alt+Down does.
void OpenCalendar(QDateEdit& picker);

}  // namespace rv
