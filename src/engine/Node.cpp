/*
 * Keeps the display tree in order: who owns whom, which stage a node is on, when its scope ends,
 * and how events climb. A child is linked first, then its whole subtree learns of the stage, and
 * only then do the callbacks run. Nodes that leave or are refused go to the stage's departed list,
 * so references to them outlast the call. Callbacks may change the tree at almost any point, hence
 * the copied lists and the repeated checks of parent, stage and `disposed_`, which is never reset.
 */
#include "engine/Node.h"

#include "engine/Stage.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

struct Node::Listener {
    std::type_index type;
    Lifetime life;
    std::function<void(const void*)> handler;
};

struct Node::Extras {
    std::vector<std::shared_ptr<Listener>> listeners;
    /// Children that were not taken, while there was no stage to keep them.
    std::vector<std::shared_ptr<Node>> refused;
    Scope scope;
};

std::shared_ptr<Node> adopt(Node* node) {
    return {node, [](Node* doomed) {
                try {
                    // By the time `~Node` runs, the derived parts are gone, so the clean-ups have
                    // to run before the delete.
                    doomed->endScope();
                } catch (...) {
                    // Without a stage `attempt` would throw the error on, which a deleter must not
                    // do, so it is dropped.
                    if (!doomed->home_.expired())
                        doomed->attempt([] { throw; });
                }
                delete doomed;
            }};
}

Node::Node() = default;

Node::~Node() {
    disposed_ = true;
    // A child that is also held elsewhere outlives this node and must not point back to it.
    for (const auto& child : children_)
        child->parent_ = nullptr;
    // The children go after the scope, whose clean-ups may use them, and out of their reach.
    const auto children = std::exchange(children_, {});
    extras_.reset();
}

Node::Extras& Node::extras() {
    if (!extras_) {
        extras_ = std::make_unique<Extras>();
        extras_->scope.owner_ = this;
        // A scope first asked for after the disposal is handed out closed.
        if (disposed_)
            extras_->scope.close();
    }
    return *extras_;
}

Scope& Node::scope() {
    return extras().scope;
}

bool Node::disposed() const {
    return disposed_;
}

bool Node::showing() const {
    for (const Node* node = this; node; node = node->parent_)
        if (!node->visible)
            return false;
    return stage_ != nullptr;
}

bool Node::contains(const Node* other) const {
    while (other && other != this)
        other = other->parent_;
    return other != nullptr;
}

void Node::attempt(const Callback& step) const {
    if (const auto home = home_.lock())
        home->faults_.attempt(step);
    else
        step();
}

void Node::animate() {
    // Off the stage only the flag is set, and `enter` enlists the node later. A second call does
    // nothing.
    if (!std::exchange(animated_, true) && stage_)
        stage_->enlist(*this);
}

void Node::insert(std::shared_ptr<Node> child, std::size_t index) {
    // `contains` is also true for the node itself, so this one test rules out every cycle.
    if (!child || child->contains(this))
        throw std::invalid_argument("A node can't take null, itself or an ancestor as a child");
    if (disposed_ || child->disposed_)
        return refuse(std::move(child));

    if (child->parent_)
        child->parent_->release(*child);
    // The index counts without the child, which has just been released. Moving A to 2 in A, B, C
    // leaves B, C and gives B, C, A. `add` passes the old size, 3, which is cut to 2.
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(std::min(index, children_.size())),
                     child);
    child->parent_ = this;
    // A move within one stage, or between parents that are on none, enters and announces nothing.
    if (child->stage_ == stage_)
        return;
    if (child->stage_) {
        child->stage_->departed_.push_back(child);
        child->leave();
    }
    if (stage_) {
        // The whole subtree has its stage before the first `onAddedToStage` runs.
        child->enter(*stage_);
        child->announce();
    }
}

void Node::addFixture(const std::shared_ptr<Node>& child) {
    add(child).fixture_ = true;
}

void Node::refuse(std::shared_ptr<Node> child) {
    const auto home = home_.lock();
    (home ? home->departed_ : extras().refused).push_back(std::move(child));
}

// The child must be in the list, as the search result is used unchecked. Only the link to the
// parent is cut; leaving the stage is up to the caller.
std::shared_ptr<Node> Node::release(const Node& child) {
    // From the top, where what comes and goes mostly lies.
    const auto found = std::find_if(children_.rbegin(), children_.rend(),
                                    [&](const auto& own) { return own.get() == &child; });
    auto released = std::move(*found);
    // The base of a reverse iterator lies one further on. For B in A, B, C it is C, and stepping
    // once more before taking it gives B.
    children_.erase(std::next(found).base());
    released->parent_ = nullptr;
    return released;
}

void Node::enter(Stage& stage) {
    stage_ = &stage;
    home_ = stage.self_;
    if (animated_)
        stage.enlist(*this);
    for (const auto& child : children_)
        child->enter(stage);
}

void Node::announce() {
    // A callback further up may have taken the node off the stage again.
    if (!stage_)
        return;
    // What a callback adds is announced by its own `insert`; the flag keeps this walk from doing
    // so twice.
    if (!std::exchange(announced_, true))
        stage_->faults_.attempt([this] { onAddedToStage(); });
    for (const auto& child : std::vector(children_))
        child->announce();
}

void Node::leave() {
    // The node must be on a stage. `home_` is left as it is, so the node can still report faults
    // and be kept there.
    std::exchange(stage_, nullptr)->forget(*this);
    announced_ = false;
    for (const auto& child : children_)
        child->leave();
}

void Node::toFront() {
    if (Node* const parent = parent_) {
        parent->children_.push_back(parent->release(*this));
        // `release` has cleared the link. The stage stayed the same, so there is nothing to enter
        // or leave.
        parent_ = parent;
    }
}

void Node::remove() {
    if (!parent_)
        return;
    const auto home = (home_.expired() ? parent_->home_ : home_).lock();
    auto self = parent_->release(*this);
    if (stage_)
        leave();
    // Without a stage to keep it, the node may die with `self` at the end of this call, so callers
    // that go on using it need an owner of their own.
    if (home)
        home->departed_.push_back(std::move(self));
}

void Node::dispose() {
    // Keeps the node alive past `remove`, until its whole tree is disposed.
    const auto self = weak_from_this().lock();
    remove();
    std::exception_ptr failure;
    disposeTree(failure);
    if (failure)
        attempt([&] { std::rethrow_exception(failure); });
}

void Node::disposeTree(std::exception_ptr& failure) {
    if (disposed_)
        return;
    // Whatever throws, everything below is disposed.
    for (const auto step : {&Node::endScope, &Node::onDispose}) {
        try {
            (this->*step)();
        } catch (...) {
            // The first failure is the one reported; later ones are dropped.
            failure = failure ? failure : std::current_exception();
        }
    }
    // Clean-ups may move children elsewhere, and those that no longer belong here are spared.
    for (const auto& child : std::vector(children_))
        if (child->parent_ == this)
            child->disposeTree(failure);
}

void Node::endScope() {
    // Set before the clean-ups run, so that a nested `dispose`, `listen` or `add` already finds
    // the node disposed.
    disposed_ = true;
    if (!extras_)
        return;
    // The listeners die with this local, after the scope has closed.
    const auto listeners = std::exchange(extras_->listeners, {});
    extras_->scope.close();
}

void Node::disposeChildren() {
    const auto self = weak_from_this().lock();
    // Each `dispose` erases from `children_`, so the loop needs a copy.
    const auto children = children_;
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if ((*child)->parent_ == this && !(*child)->fixture_)
            (*child)->dispose();
}

void Node::listen(std::type_index type, const Scope& owner, std::function<void(const void*)> handler) {
    if (disposed_ || !owner.alive())
        return;
    // The ended ones die with this copy, when the list is in order again.
    auto& listeners = extras().listeners;
    const auto before = listeners;
    std::erase_if(listeners, [](const auto& listener) { return !listener->life.alive(); });
    listeners.push_back(std::make_shared<Listener>(Listener{type, owner.lifetime(), std::move(handler)}));
}

void Node::notify(std::type_index type, const void* event) {
    if (!extras_)
        return;
    // A listener added by a handler misses the present event. One whose owner has ended is
    // skipped, and all the rest are once the node is disposed.
    for (const auto& listener : std::vector(extras_->listeners)) {
        if (listener->type != type || disposed_ || !listener->life.alive())
            continue;
        const auto held = listener->life.hold();
        attempt([&] { listener->handler(event); });
    }
}

void Node::bubble(std::type_index type, const void* event) {
    // A node that is still being constructed has no owner yet, hence the plain pointer beside it.
    std::vector<std::pair<Node*, std::shared_ptr<Node>>> chain;
    for (Node* node = this; node; node = node->parent_)
        chain.emplace_back(node, node->weak_from_this().lock());
    // The chain is fixed by now, so ancestors still hear the event if a handler removes or
    // disposes a node below them.
    for (const auto& [node, held] : chain)
        node->notify(type, event);
}

} // namespace engine
