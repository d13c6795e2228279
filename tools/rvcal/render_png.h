#pragma once

// Shared pieces of the commands that draw a calendar: the application to draw with, and for
// the render kinds that write a PNG picture the picture's size and the file.

#include <QImage>
#include <QSize>
#include <string>

namespace rvcal {

// Fonts and drawing need an application object; where no platform is named it draws
// off-screen, the same on every machine and without a display.
void EnsureOffscreenApplication();

// WIDTHxHEIGHT, each 1..10000; UsageError otherwise.
QSize ParseSize(const std::string& text);

// Writes the picture as a PNG file, replacing the file only when the whole picture is written;
// "Unable to write to PATH" otherwise.
void WritePng(const QImage& image, const std::string& path);

}  // namespace rvcal
