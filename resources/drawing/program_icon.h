#pragma once

// The program's own icon, as the desktop shows it: a silver disc with its rainbow sheen and, from
// 32 pixels on, an index card of the catalogue behind it. Each size is laid out on its own pixel
// grid rather than scaled from another. Every shape is one SVG can hold (no conical gradient), so
// the same drawing made through QSvgGenerator looks like the pixel sizes.

#include <QImage>
#include <QPainter>

namespace spinfolio::drawing {

// Draws the icon filling a size × size square on a prepared painter.
void DrawProgramIcon(QPainter& painter, int size);
// The icon drawn on a transparent size × size canvas.
QImage ProgramIconImage(int size);

}  // namespace spinfolio::drawing
