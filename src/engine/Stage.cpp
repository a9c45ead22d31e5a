/*
 * Holds the display tree, leads touches and typing into it, and steps its animated nodes. A touch
 * picks its target when it begins; touched_ then holds the chain from there up to the root, and
 * nodes that fall out of it pass through dropped_ to be told `Cancelled`. Since handlers may
 * change the tree at any moment, the lists are swapped out, copied or blanked rather than altered
 * under a running loop.
 */
#include "engine/Stage.h"

#include "engine/Painter.h"
#include "engine/TextInput.h"

#include <algorithm>

namespace engine {

namespace {

int countBelow(const Node& node) {
    int count = 0;
    for (const auto& child : node.children())
        count += 1 + countBelow(*child);
    return count;
}

bool among(const std::vector<std::shared_ptr<Node>>& nodes, const std::shared_ptr<Node>& node) {
    return std::ranges::find(nodes, node) != nodes.end();
}

} // namespace

Stage::Stage(Faults& faults)
    : faults_(faults),
      self_(this, [](Stage*) {}),
      root_(make<Node>()),
      content_(make<Node>()),
      inputs_(make<Node>()),
      overlay_(make<Node>()) {
    root_->enter(*this);
    // Later layers lie above earlier ones, so the order matters.
    for (const auto& layer : {content_, inputs_, overlay_})
        root_->add(layer);
}

Stage::~Stage() {
    clear();
    root_->leave();
    root_->dispose();
    // Nodes still waiting for a `Cancelled` are let go without it. self_ is reset last, so nodes
    // that watch it still find the stage while they are disposed.
    dropped_.clear();
    endFrame();
    self_.reset();
}

Node& Stage::content() {
    return *content_;
}

Node& Stage::inputs() {
    return *inputs_;
}

Node& Stage::overlay() {
    return *overlay_;
}

Node* Stage::hitTest(Point point) {
    return root_->pick(point, point);
}

Node* Stage::contentAt(Point point) {
    return content_->pick(point, point);
}

void Stage::touch(const Touch& touch) {
    if (touch.phase == Touch::Phase::Began) {
        // If the previous touch never ended, its nodes hear `Cancelled` before the new target is
        // sought, so the search sees whatever their handlers changed.
        retarget(nullptr);
        captured_ = false;
        Node* const target = hitTest(touch.position);
        if (focus_ && !focus_->contains(target))
            focus_ = nullptr;
        retarget(target);
    } else {
        // The node may have been moved to another parent since.
        retarget(touched_.empty() ? nullptr : touched_.front().get());
    }
    // Set after the retargeting, so a `Cancelled` sent above carries the finger's previous
    // position.
    finger_ = touch.position;

    // The loop below walks nodes taken out or copied, since a handler may change touched_. The
    // last phase reaches all of them. Otherwise a node that lost the touch to a capture meanwhile
    // is skipped, while one that just left the stage still hears this phase and gets its
    // `Cancelled` later.
    const bool last = touch.phase == Touch::Phase::Ended || touch.phase == Touch::Phase::Cancelled;
    for (const auto& node : last ? std::exchange(touched_, {}) : Nodes(touched_))
        if (last || among(touched_, node) || among(dropped_, node))
            node->notify(typeid(Touch), &touch);
}

void Stage::captureTouch(Node& node) {
    if (touched_.empty() || node.stage_ != this)
        return;
    // Set before the retargeting, so handlers of `Cancelled` already see the capture. With a chain
    // of button, row, list and root, capturing for the list cancels the button and the row.
    captured_ = true;
    retarget(&node);
}

void Stage::retarget(Node* target) {
    Nodes chain;
    for (Node* node = target; node; node = node->parent_)
        chain.push_back(node->shared_from_this());
    for (const auto& node : touched_)
        if (!among(chain, node))
            dropped_.push_back(node);
    // The new chain is in place before any handler runs, so a handler that captures or removes a
    // node works on the current state.
    touched_ = std::move(chain);
    cancelDropped();
}

void Stage::cancelDropped() {
    const Touch cancelled{Touch::Phase::Cancelled, finger_};
    // Emptied before the first call, so no node is told twice and drops caused by a handler go
    // into a fresh list.
    for (const auto& node : std::exchange(dropped_, {}))
        node->notify(typeid(Touch), &cancelled);
}

TextInput* Stage::focus() const {
    return focus_;
}

void Stage::setFocus(TextInput* input) {
    focus_ = input && input->stage() == this ? input : nullptr;
}

void Stage::type(std::string_view text) {
    if (focus_)
        faults_.attempt([&] { focus_->type(text); });
}

void Stage::backspace() {
    if (focus_)
        faults_.attempt([this] { focus_->backspace(); });
}

void Stage::enlist(Node& node) {
    node.slot_ = static_cast<int>(animated_.size());
    animated_.push_back(&node);
}

void Stage::forget(Node& node) {
    // Blanked, not erased: the other nodes' slots stay valid, and so does a pass of advance() that
    // is under way.
    if (node.slot_ != Node::noSlot)
        animated_[std::exchange(node.slot_, Node::noSlot)] = nullptr;
    if (focus_ == &node)
        focus_ = nullptr;
    // It is told later: no handler may run while the tree is being changed.
    if (const auto found = std::ranges::find(touched_, &node, &std::shared_ptr<Node>::get);
        found != touched_.end()) {
        dropped_.push_back(*found);
        touched_.erase(found);
    }
}

// Packs the list in place and keeps its order: a, null, b becomes a, b, and the slot of b goes
// from 2 to 1. The write position never overtakes the read position.
void Stage::closeRanks() {
    int count = 0;
    for (Node* const node : animated_) {
        if (node) {
            node->slot_ = count;
            animated_[count++] = node;
        }
    }
    animated_.resize(count);
}

void Stage::advance(double seconds) {
    cancelDropped();
    closeRanks();
    // Those that arrive meanwhile wait for the next frame.
    for (std::size_t slot = 0, count = animated_.size(); slot < count; ++slot) {
        // Read by index each time, because a node arriving during the pass may reallocate the
        // list; null means that the node has left.
        if (Node* const node = animated_[slot])
            faults_.attempt([node, seconds] { node->advance(seconds); });
    }
}

void Stage::draw(Painter& painter) const {
    root_->paint(painter, {});
}

void Stage::endFrame() {
    // A node that dies may remove others as it goes.
    while (!departed_.empty())
        std::exchange(departed_, {});
}

void Stage::clear() {
    // Only the children go; the layers stay, so the stage can be filled again.
    for (const auto& layer : {overlay_, inputs_, content_})
        layer->disposeChildren();
}

int Stage::nodeCount() const {
    return countBelow(*content_) + countBelow(*inputs_) + countBelow(*overlay_);
}

} // namespace engine
