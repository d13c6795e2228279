#pragma once

// The panel icon: a rounded square in the colour of today's shift with the shift's letter.

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QString>

namespace rv {

// The colour used for a day whose shift kind has no colour switched on.
inline const QColor kNoShiftColor(0xd0, 0xd0, 0xd0);

// One picture of the icon, size × size pixels; the letter in black or white, whichever stands
// out more from the colour.
QImage DrawShiftIcon(const QColor& color, const QString& letter, int size);

// The icon at the sizes a panel asks for.
QIcon ShiftIcon(const QColor& color, const QString& letter);

}  // namespace rv
