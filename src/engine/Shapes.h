#pragma once

#include "engine/Node.h"

namespace engine {

/// Clockwise, with the radius cut down to what fits.
std::vector<Point> roundedOutline(const Rect& area, double radius);

/// A filled rectangle with round corners: a radius of half its side makes a disc.
class RoundedShape : public Chained<RoundedShape> {
public:
    RoundedShape(double width, double height, double radius, Color color);

protected:
    Rect contentBounds() const override { return area_; }
    void draw(Painter& painter, const Placement& placement) const override;

private:
    Rect area_;
    Color color_;
    std::vector<Point> outline_;
};

/// A container that draws strokes of its own beneath its children. The strokes take no touches.
class Polyline : public Chained<Polyline> {
public:
    /// For the strokes begun after it.
    Polyline& pen(double width, Color color, double alpha = 1);
    Polyline& moveTo(double x, double y);
    Polyline& lineTo(double x, double y);

protected:
    void draw(Painter& painter, const Placement& placement) const override;

private:
    struct Pen {
        double width = 1;
        Color color = 0;
        double alpha = 1;
    };
    struct Stroke {
        Pen pen;
        std::vector<Point> points;
    };

    Pen pen_;
    std::vector<Stroke> strokes_;
};

} // namespace engine
