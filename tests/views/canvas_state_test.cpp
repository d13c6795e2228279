// The saved drawing state of a canvas: the wallpaper's steps get the whole state back, the
// printed page's only the font's face and size, the brush and the pen's colour and style.

#include <gtest/gtest.h>

#include <stdexcept>

#include "views/canvas_state.h"

namespace {

using rv::CanvasRestore;
using rv::CanvasState;
using rv::CanvasStateGuard;

CanvasState Before()
{
    CanvasState s;
    s.font.font = QFont(QStringLiteral("DejaVu Sans"), 10);
    s.font.color = Qt::darkGreen;
    s.penColor = Qt::black;
    s.penWidth = 2;
    s.penStyle = Qt::SolidLine;
    s.brushColor = Qt::white;
    s.brushStyle = Qt::NoBrush;
    return s;
}

// What a step does to the state before it ends.
void Scribble(CanvasState& s)
{
    s.font.font.setFamily(QStringLiteral("DejaVu Serif"));
    s.font.font.setPixelSize(40);
    s.font.font.setBold(true);
    s.font.color = Qt::red;
    s.SetBrushColor(Qt::blue);
    s.penColor = Qt::green;
    s.penStyle = Qt::DashLine;
    s.penWidth = 7;
}

TEST(CanvasState, GuardGivesBackWhatItsKindRestores)
{
    {
        CanvasState s = Before();
        {
            const CanvasStateGuard saved(s, CanvasRestore::kWhole);
            Scribble(s);
        }
        const CanvasState want = Before();
        EXPECT_EQ(s.font, want.font);
        EXPECT_EQ(s.penColor, want.penColor);
        EXPECT_EQ(s.penWidth, want.penWidth);
        EXPECT_EQ(s.penStyle, want.penStyle);
        EXPECT_EQ(s.brushColor, want.brushColor);
        EXPECT_EQ(s.brushStyle, want.brushStyle);
    }
    {
        CanvasState s = Before();
        {
            const CanvasStateGuard saved(s, CanvasRestore::kFaceSizeBrushPen);
            Scribble(s);
        }
        // Face and size (in points, as saved), brush, pen colour and style come back...
        EXPECT_EQ(s.font.font.family(), QStringLiteral("DejaVu Sans"));
        EXPECT_EQ(s.font.font.pointSize(), 10);
        EXPECT_EQ(s.brushColor, QColor(Qt::white));
        EXPECT_EQ(s.brushStyle, Qt::NoBrush);
        EXPECT_EQ(s.penColor, QColor(Qt::black));
        EXPECT_EQ(s.penStyle, Qt::SolidLine);
        // ...font style, font colour and pen width stay as the step left them.
        EXPECT_TRUE(s.font.font.bold());
        EXPECT_EQ(s.font.color, QColor(Qt::red));
        EXPECT_EQ(s.penWidth, 7);
    }
}

TEST(CanvasState, GuardRestoresWhenTheStepFails)
{
    CanvasState s = Before();
    try {
        const CanvasStateGuard saved(s);
        Scribble(s);
        throw std::runtime_error("step failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(s.font, Before().font);
    EXPECT_EQ(s.penWidth, 2);
}

}  // namespace
