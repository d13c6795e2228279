#pragma once

// A font with its colour, as the settings files store them together.

#include <QColor>
#include <QFont>

namespace rv {

struct GridFont {
    QFont font;
    QColor color{Qt::black};
    friend bool operator==(const GridFont&, const GridFont&) = default;
};

}  // namespace rv
