#pragma once

#include "engine/Tween.h"

namespace engine {

/// The properties of a node that one tween moves, and from where to where.
class Tracks {
public:
    enum class Property { X, Y, ScaleX, ScaleY, Width, Height, Rotation, Alpha };

    void to(const Pose& pose);
    void by(const Pose& amounts);
    /// Puts the node there.
    void from(const Pose& pose, Node& node);
    void along(std::vector<Point> path);

    /// Reads the values that `from` has not given.
    void begin(const Node& node);
    /// 0 is the start and 1 the goal, exactly.
    void apply(Node& node, double progress) const;
    /// Gives up the properties that `newer` moves. True when that took the last one.
    bool yieldTo(const Tracks& newer);

private:
    struct Track {
        Property property;
        std::optional<double> start, goal;
        bool relative = false;
        bool onPath = false;
    };

    Track& track(Property property);
    Point pointAt(double progress) const;

    std::vector<Track> tracks_;
    std::vector<Point> path_;
    /// From the path's first point to each of them.
    std::vector<double> distances_;
};

} // namespace engine
