#pragma once

#include <QString>

class QPainter;

namespace rv {

// Draws a text in Arial 10 pt turned counter-clockwise by `angle` whole degrees, its top-left
// corner at (x, y), in the painter's current pen. The painter keeps the turned font's face and
// size afterwards, as callers that draw more text set their own font.
void DrawAngledText(QPainter& painter, int x, int y, const QString& text, int angle);

}  // namespace rv
