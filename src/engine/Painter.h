#pragma once

#include "engine/Texture.h"

#include <span>

namespace engine {

/// Where a node is drawn, and how opaque, with everything that it inherits.
struct Placement {
    Matrix matrix;
    double alpha = 1;
};

enum class Blend { Normal, Add };

/// What the nodes draw with. It gathers triangles until the page, the blend or the clip changes, each
/// of which costs a draw call, and drops what lies off the stage or outside the clip.
class Painter {
public:
    /// Stretches the texture over `area` of the node's own coordinates.
    void quad(const Texture& texture, const Rect& area, const Placement& placement, Color tint = 0xFFFFFF,
              Blend blend = Blend::Normal);
    /// Fills a convex outline, with a smooth edge.
    void fill(std::span<const Point> outline, const Placement& placement, Color color);
    /// Strokes a polyline, with smooth edges and round joints.
    void stroke(std::span<const Point> points, double width, const Placement& placement, Color color);

    /// In stage coordinates, and within the clip before it.
    void pushClip(const Rect& clip);
    void popClip();
};

} // namespace engine
