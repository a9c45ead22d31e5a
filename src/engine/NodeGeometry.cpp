// Where a node lies: its bounds, and the walks that draw the tree and find what is touched.

#include "engine/Node.h"
#include "engine/Painter.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A NaN in either coordinate means the node has no place: its parent's bounds leave it out, and
// paint skips it with all its children.
bool placed(const Node& node) {
    return !std::isunordered(node.x, node.y);
}

inline Matrix toParent(const Node& node) {
    Matrix m{.a = node.scaleX, .d = node.scaleY};
    if (node.rotation != 0) {
        const double cos = std::cos(node.rotation), sin = std::sin(node.rotation);
        m = {cos * node.scaleX, sin * node.scaleX, -sin * node.scaleY, cos * node.scaleY};
    }
    // The shift makes the pivot land on (x, y). With a scale of 2, a pivotX of 10 and an x of 100,
    // tx is 80, so local 10 comes out at 100.
    m.tx = node.x - m.a * node.pivotX - m.c * node.pivotY;
    m.ty = node.y - m.b * node.pivotX - m.d * node.pivotY;
    return m;
}

Matrix stageMatrix(const Node& node) {
    return node.parent() ? stageMatrix(*node.parent()) * node.matrix() : node.matrix();
}

} // namespace

Matrix Node::matrix() const {
    return toParent(*this);
}

Point Node::toStage(Point local) const {
    return stageMatrix(*this)(local);
}

Point Node::fromStage(Point onStage) const {
    return stageMatrix(*this).inverted()(onStage);
}

// Goes down the tree, with each child's box brought into this node's coordinates. Invisible
// children count too.
Rect Node::localBounds() const {
    Rect box = contentBounds();
    for (const auto& child : children_)
        if (placed(*child))
            box = box.united(child->bounds());
    return box;
}

Rect Node::bounds() const {
    return matrix()(localBounds());
}

Rect Node::stageBounds() const {
    return stageMatrix(*this)(localBounds());
}

// The width is taken along the node's own axis, before its scale and rotation: content 50 wide set
// to 100 gives a scaleX of 2. Without any width the scale stays as it was.
void Node::setWidth(double width) {
    if (const double own = localBounds().width; own > 0)
        scaleX = width / own;
}

void Node::setHeight(double height) {
    if (const double own = localBounds().height; own > 0)
        scaleY = height / own;
}

void Node::centrePivot() {
    const Point centre = localBounds().centre();
    pivotX = centre.x;
    pivotY = centre.y;
}

void Node::paint(Painter& painter, const Placement& outer) const {
    if (!visible || !(alpha > 0) || !placed(*this))
        return;
    // Opacity is capped at 1 before it is multiplied, so a child cannot come out more opaque than
    // its parent.
    Placement placement{outer.matrix * toParent(*this), outer.alpha * std::min(alpha, 1.0)};
    const std::optional<Rect> window = clip();
    if (window)
        painter.pushClip(*window);
    draw(painter, placement);
    if (!children_.empty()) {
        // Applied after the node's own drawing, so it moves the children alone.
        if (const auto effect = childEffect())
            placement.matrix = placement.matrix * *effect;
        for (const auto& child : children_)
            child->paint(painter, placement);
    }
    if (window)
        painter.popClip();
}

// Walks against the order of painting, so the topmost node wins. An untouchable node hides its
// whole subtree from touches.
Node* Node::pick(Point inParent, Point onStage) {
    if (!visible || !touchable)
        return nullptr;
    // The clip is in stage coordinates, which is why onStage goes down unchanged beside the local
    // point.
    if (const auto window = clip(); window && !window->contains(onStage))
        return nullptr;
    // At a NaN position or a scale of 0 this is NaN, which no rectangle contains.
    const Point local = matrix().inverted()(inParent);
    for (auto child = children_.rbegin(); child != children_.rend(); ++child)
        if (Node* const hit = (*child)->pick(local, onStage))
            return hit;
    return contentBounds().contains(local) ? this : nullptr;
}

} // namespace engine
