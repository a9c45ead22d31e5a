#pragma once

#include "engine/Node.h"

namespace engine {

/// A filled rectangle with round corners: a radius of half its side makes a disc.
class RoundedShape : public Chained<RoundedShape> {
public:
    RoundedShape(double width, double height, double radius, Color color);

    RoundedShape& rimmed(double width, Color color);
};

/// A container that draws strokes of its own beneath its children. The strokes take no touches.
class Polyline : public Chained<Polyline> {
public:
    /// For the strokes begun after it.
    Polyline& pen(double width, Color color, double alpha = 1);
    Polyline& moveTo(double x, double y);
    Polyline& lineTo(double x, double y);
    void clear();
};

} // namespace engine
