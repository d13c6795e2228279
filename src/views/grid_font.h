#pragma once

// A font with its colour, as the settings files store them together.

#include <QColor>
#include <QFont>

namespace rv {

struct TGridFont {
    QFont font;
    QColor color{Qt::black};
    friend bool operator==(const TGridFont&, const TGridFont&) = default;
};

}  // namespace rv
