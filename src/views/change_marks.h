#pragma once

// How a changed day looks in every calendar that draws one (month grid, year planner, printed
// sheet, wallpaper): a small badge with the change's letter in the cell's top-right corner, and
// a hatch over days of time off. The legend under a calendar explains the letters it shows.

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <array>
#include <memory>

#include "shiftplan/change.h"
#include "shiftplan/schedule.h"

class QPainter;

namespace rv {

// The plain rotation for every crew: what a view shows until it is given the user's schedule.
std::shared_ptr<const Schedule> PlainSchedule();

// The badge's fill: one colour for the changes that work a shift, one for a shift given away,
// one for sickness, one for the other kinds of time off. The letter is white on each.
QColor ChangeBadgeColor(ChangeKind kind) noexcept;

// The side of a badge in a cell of this size: about a quarter of its smaller side, 8..18.
int ChangeBadgeSide(int cellWidth, int cellHeight) noexcept;

// The badge of the kind with its letter, filling box.
void DrawChangeBadge(QPainter& painter, const QRect& box, ChangeKind kind);

// Diagonal lines over area in the kind's badge colour, half transparent: a day of time off.
void DrawAbsencePattern(QPainter& painter, const QRect& area, ChangeKind kind);

// The legend of the kinds shown: for each, its badge (on the hatch for time off) and its name
// ("Ekstravakt", "Byttet bort", ...), in the kinds' order, left to right, a new line where the
// next entry does not fit. Returns the height used; 0 when no kind is shown. With paint false
// only measures.
int DrawChangeLegend(QPainter& painter, const QRect& area,
                     const std::array<bool, kChangeKindCount>& shown, const QFont& font,
                     const QColor& textColor, bool paint = true);

}  // namespace rv
