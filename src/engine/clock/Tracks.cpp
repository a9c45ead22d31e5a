/*
 * Works out how a tween changes a node's properties. Poses and a path are gathered into one record
 * for each property, with a start, a goal or both. `begin` must then run once before `apply`: it
 * reads missing starts from the node and adds them to relative goals. `yieldTo` settles which of
 * two tweens keeps a property.
 */
#include "engine/clock/Tracks.h"

#include "engine/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

using Property = Tracks::Property;

template <class Visit>
void forEachValue(const Pose& pose, Visit visit) {
    const auto offer = [&](Property property, const std::optional<double>& value) {
        if (value)
            visit(property, *value);
    };
    offer(Property::X, pose.x);
    offer(Property::Y, pose.y);
    // The value for one axis wins over the common one: with scale 2 and scaleX 3, x gets 3 and y
    // gets 2.
    offer(Property::ScaleX, pose.scaleX ? pose.scaleX : pose.scale);
    offer(Property::ScaleY, pose.scaleY ? pose.scaleY : pose.scale);
    offer(Property::Width, pose.width);
    offer(Property::Height, pose.height);
    offer(Property::Rotation, pose.rotation);
    offer(Property::Alpha, pose.alpha);
}

/// The member in which a property ends up: a width is a scale.
double Node::*member(Property property) {
    // In the order of `Property`, whose value is the index, so both must change together.
    constexpr double Node::*members[] = {&Node::x,      &Node::y,      &Node::scaleX,   &Node::scaleY,
                                         &Node::scaleX, &Node::scaleY, &Node::rotation, &Node::alpha};
    return members[static_cast<int>(property)];
}

double read(const Node& node, Property property) {
    if (property == Property::Width)
        return node.scaleX * node.localBounds().width;
    if (property == Property::Height)
        return node.scaleY * node.localBounds().height;
    return node.*member(property);
}

void write(Node& node, Property property, double value) {
    if (property == Property::Width)
        node.setWidth(value);
    else if (property == Property::Height)
        node.setHeight(value);
    else
        node.*member(property) = value;
}

} // namespace

Tracks::Track& Tracks::track(Property property) {
    const auto found = std::ranges::find(tracks_, property, &Track::property);
    return found != tracks_.end() ? *found : tracks_.emplace_back(Track{property});
}

void Tracks::to(const Pose& pose) {
    forEachValue(pose, [this](Property property, double value) { track(property).goal = value; });
}

void Tracks::by(const Pose& amounts) {
    // The amounts stand as goals for now, until `begin` adds the start to them.
    to(amounts);
    forEachValue(amounts, [this](Property property, double) { track(property).relative = true; });
}

void Tracks::from(const Pose& pose, Node& node) {
    forEachValue(pose, [&](Property property, double value) {
        Track& moved = track(property);
        moved.start = value;
        // Read before the node is moved below: without a goal of its own, the property returns to
        // where it stands now.
        if (!moved.goal)
            moved.goal = read(node, property);
        write(node, property, value);
    });
}

void Tracks::along(std::vector<Point> path) {
    if (path.empty())
        return;
    path_ = std::move(path);
    distances_ = {0};
    for (std::size_t index = 1; index < path_.size(); ++index) {
        const Point step = path_[index] - path_[index - 1];
        distances_.push_back(distances_.back() + std::hypot(step.x, step.y));
    }
    track(Property::X).onPath = true;
    track(Property::Y).onPath = true;
}

void Tracks::begin(const Node& node) {
    for (Track& moved : tracks_) {
        if (!moved.start)
            moved.start = read(node, moved.property);
        if (moved.relative)
            *moved.goal += *moved.start;
    }
}

Point Tracks::pointAt(double progress) const {
    const double distance = std::max(progress, 0.0) * distances_.back();
    const auto next =
        static_cast<std::size_t>(std::ranges::upper_bound(distances_, distance) - distances_.begin());
    if (next == 0 || next == path_.size())
        return path_.back();
    // The next distance is strictly greater, so the divisor is never zero, even where points
    // repeat. With distances 0, 30 and 70, progress 0.5 is distance 35, and the share is 5 / 40 =
    // 0.125 of the second step.
    const double share = (distance - distances_[next - 1]) / (distances_[next] - distances_[next - 1]);
    return path_[next - 1] + (path_[next] - path_[next - 1]) * share;
}

void Tracks::apply(Node& node, double progress) const {
    const Point point = path_.empty() ? Point{} : pointAt(progress);
    for (const Track& moved : tracks_) {
        // Progress beyond 1 carries a value past its goal, while a point on a path stays at the
        // last one.
        if (moved.onPath)
            write(node, moved.property, moved.property == Property::X ? point.x : point.y);
        else
            write(node, moved.property, std::lerp(*moved.start, *moved.goal, progress));
    }
}

bool Tracks::yieldTo(const Tracks& newer) {
    const auto taken = std::erase_if(tracks_, [&](const Track& own) {
        return std::ranges::any_of(newer.tracks_, [&](const Track& other) {
            // Members are compared, not properties, so a newer width also takes over an older
            // scaleX.
            return member(other.property) == member(own.property);
        });
    });
    // One that had no tracks to begin with has lost nothing, and gets false.
    return taken > 0 && tracks_.empty();
}

} // namespace engine
