#pragma once

#include "engine/Texture.h"

#include <span>
#include <vector>

namespace engine {

class GlyphAtlas;
class Renderer;

/// Where a node is drawn, and how opaque, with everything that it inherits.
struct Placement {
    Matrix matrix;
    double alpha = 1;

    /// How much longer things come out, on average over both directions.
    double scale() const;
};

enum class Blend { Normal, Add };

/// A corner of a triangle, in pixels from the stage's top left.
struct Vertex {
    float x, y;
    struct Rgba {
        std::uint8_t red, green, blue, alpha;
    } color;
    float u, v;
};

/// What the nodes draw with. It gathers triangles until the page, the blend or the clip changes, each
/// of which costs a draw call, and drops what lies off the stage or outside the clip.
class Painter {
public:
    /// Without a renderer it batches and counts, and draws nothing.
    Painter(GlyphAtlas& glyphs, Renderer* renderer);

    /// Starts a frame with this many pixels to the stage unit.
    void begin(double density);
    /// Draws what is still gathered, and tells the frame's draw calls.
    int finish();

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

    /// Whether anything of this rectangle of the stage would be drawn.
    bool shows(const Rect& onStage) const { return clips_.back().intersects(onStage); }
    double density() const { return density_; }
    GlyphAtlas& glyphs() const { return glyphs_; }

private:
    void use(const std::shared_ptr<Page>& page, Blend blend);
    void flush();
    /// Leaves the points in `path_`, in pixels and without repeats. False when nothing of them shows.
    bool trace(std::span<const Point> points, const Matrix& matrix, double margin);
    /// Makes the white texel current, and gives a vertex that shows it in this colour.
    Vertex solid(Color color, double alpha);
    void addVertex(Vertex vertex, Point position, bool clear);
    /// Joins the grid of vertices that begins at `first`.
    void addPatches(const Folding& folding, int first);
    void addQuad(int a, int b, int c, int d);

    GlyphAtlas& glyphs_;
    Renderer* renderer_;
    double density_ = 1;
    std::vector<Rect> clips_{stageRect};
    std::vector<Point> path_;
    int drawCalls_ = 0;

    std::shared_ptr<Page> page_;
    Point texelSize_;
    Blend blend_ = Blend::Normal;
    Rect batchClip_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

} // namespace engine
