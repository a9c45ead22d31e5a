#pragma once

#include "engine/Geometry.h"
#include "engine/Scope.h"

#include <concepts>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

class Node;
class Painter;
class Stage;
struct Placement;

/// How a screen keeps a node that it comes back to. It is made from the reference that `add` and the
/// chained setters give, and stays safe to use after the node has been removed or disposed.
template <class T>
class Ref : public std::shared_ptr<T> {
public:
    using std::shared_ptr<T>::shared_ptr;
    Ref(std::shared_ptr<T> node) : std::shared_ptr<T>(std::move(node)) {}
    template <std::derived_from<T> U>
    Ref(U& node) : std::shared_ptr<T>(std::static_pointer_cast<U>(node.shared_from_this())) {}
};

/// Owns a new node so that, should it go without `dispose`, its scope ends while it is still whole.
std::shared_ptr<Node> adopt(Node* node);

template <class T, class... Arguments>
Ref<T> make(Arguments&&... arguments) {
    return std::static_pointer_cast<T>(adopt(new T(std::forward<Arguments>(arguments)...)));
}

/// A finger or the mouse. Every phase goes to the node on which the touch began, and bubbles from there.
struct Touch {
    enum class Phase { Began, Moved, Ended, Cancelled };
    Phase phase = Phase::Began;
    /// In stage coordinates.
    Point position;
};

/// A place in the display tree, and its plain container. It owns its children and draws them in order,
/// above its own content.
class Node : public std::enable_shared_from_this<Node> {
public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    /// Where the pivot lies in the parent. At NaN the node is neither drawn nor touched.
    double x = 0, y = 0;
    double pivotX = 0, pivotY = 0;
    double scaleX = 1, scaleY = 1;
    /// Radians, clockwise, never wrapped.
    double rotation = 0;
    double alpha = 1;
    bool visible = true;
    /// Off for a node is off for its children.
    bool touchable = true;

    /// The box around content and children, hidden ones included, in the node's own coordinates.
    Rect localBounds() const;
    /// The same in the parent's coordinates, and in the stage's.
    Rect bounds() const;
    Rect stageBounds() const;
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }
    /// These set the scale. A node without extent keeps its own.
    void setWidth(double width);
    void setHeight(double height);
    void centrePivot();

    Matrix matrix() const;
    Point toStage(Point local) const;
    Point fromStage(Point onStage) const;

    /// Takes the child from where it was and lays it on top. A disposed node takes no child, and is
    /// taken by none; the reference stays good until the frame ends all the same.
    template <class T>
    T& add(const std::shared_ptr<T>& child) {
        insert(child, children_.size());
        return *child;
    }
    /// 0 is the bottom.
    template <class T>
    T& addAt(const std::shared_ptr<T>& child, std::size_t index) {
        insert(child, index);
        return *child;
    }
    void toFront();
    /// Leaves the parent. Its timers and listeners stay, and it may be added again.
    void remove();
    /// Leaves the parent and ends its scope and those of all its descendants. Harmless twice, and from
    /// inside the node's own handlers. The descendants stay where they are within it.
    void dispose();
    void disposeChildren();

    bool disposed() const;
    Node* parent() const { return parent_; }
    const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
    /// Null while the node is not on one.
    Stage* stage() const { return stage_; }
    /// On the stage, with itself and every ancestor visible.
    bool showing() const;
    /// True for the node itself and for its descendants.
    bool contains(const Node* other) const;

    /// Ends at `dispose`.
    Scope& scope();

    /// Listens for events of one type raised on this node or a descendant, until the node is disposed.
    template <class Event>
    void on(std::function<void(const Event&)> handler) {
        on<Event>(scope(), std::move(handler));
    }
    /// The same, but no longer than `owner` lasts.
    template <class Event>
    void on(const Scope& owner, std::function<void(const Event&)> handler) {
        listen(typeid(Event), owner, [handler = std::move(handler)](const void* event) {
            handler(*static_cast<const Event*>(event));
        });
    }
    /// Bubbles through the ancestors that the node has at this moment, which stay alive meanwhile.
    /// What a listener throws goes to the stage's faults, and the next one still runs.
    template <class Event>
    void raise(const Event& event) {
        bubble(typeid(Event), &event);
    }

    /// What the driver knows the node by: its texture's name, and the text that it shows.
    virtual std::string name() const { return {}; }
    virtual std::string text() const { return {}; }
    /// In stage coordinates; drawing and touches of the node and its children stay inside.
    virtual std::optional<Rect> clip() const { return {}; }

protected:
    /// The extent of what the node itself draws; touches go by it.
    virtual Rect contentBounds() const { return {}; }
    virtual void draw(Painter&, const Placement&) const {}
    /// Runs inside the `add` that brings the node onto the stage, parents first.
    virtual void onAddedToStage() {}
    /// Runs once, after the scope has ended and before the children are disposed.
    virtual void onDispose() {}
    /// Runs every frame while the node is on the stage, visible or not, once it has called `animate`.
    virtual void advance(double /*seconds*/) {}
    void animate();
    /// Moves the children as they are drawn, and leaves their bounds and touches alone.
    virtual std::optional<Matrix> childEffect() const { return {}; }
    /// Adds a child that is a piece of the node itself, which `disposeChildren` spares.
    void addFixture(const std::shared_ptr<Node>& child);
    /// Reports what the step throws to the faults; on a node that never was on a stage it is thrown on.
    void attempt(const Callback& step) const;

private:
    friend class Stage;
    friend std::shared_ptr<Node> adopt(Node* node);

    struct Listener;
    struct Extras;
    static constexpr int noSlot = -1;

    void insert(std::shared_ptr<Node> child, std::size_t index);
    void listen(std::type_index type, const Scope& owner, std::function<void(const void*)> handler);
    void bubble(std::type_index type, const void* event);

    void notify(std::type_index type, const void* event);

    Extras& extras();
    std::shared_ptr<Node> release(const Node& child);
    void refuse(std::shared_ptr<Node> child);
    void enter(Stage& stage);
    void announce();
    void leave();
    void disposeTree(std::exception_ptr& failure);
    void endScope();

    void paint(Painter& painter, const Placement& outer) const;
    Node* pick(Point inParent, Point onStage);

    bool disposed_ = false;
    bool announced_ = false;
    bool animated_ = false;
    bool fixture_ = false;
    /// Its place among the stage's animated nodes.
    int slot_ = noSlot;
    std::vector<std::shared_ptr<Node>> children_;
    Node* parent_ = nullptr;
    Stage* stage_ = nullptr;
    /// The stage that it is on or was on last, which keeps what it lets go of until the frame ends.
    std::weak_ptr<Stage> home_;
    /// The scope and the listeners, which most nodes never need.
    std::unique_ptr<Extras> extras_;
};

/// Gives a node class the setters that chain: `add(image("lock")).at(x, y).untouchable()`.
template <class Self, class Base = Node>
class Chained : public Base {
public:
    using Base::Base;

    Self& at(double x, double y) {
        this->x = x;
        this->y = y;
        return self();
    }
    Self& at(Point position) { return at(position.x, position.y); }
    /// Makes the centre the pivot, so the node turns and scales about it, and puts it there.
    Self& centredAt(double x, double y) {
        this->centrePivot();
        return at(x, y);
    }
    Self& centredAt(Point position) { return centredAt(position.x, position.y); }
    Self& scaled(double scale) { return scaled(scale, scale); }
    Self& scaled(double across, double down) {
        this->scaleX = across;
        this->scaleY = down;
        return self();
    }
    Self& sized(double width, double height) {
        this->setWidth(width);
        this->setHeight(height);
        return self();
    }
    Self& rotated(double radians) {
        this->rotation = radians;
        return self();
    }
    Self& faded(double alpha) {
        this->alpha = alpha;
        return self();
    }
    Self& shown(bool visible) {
        this->visible = visible;
        return self();
    }
    Self& hidden() { return shown(false); }
    Self& untouchable() {
        this->touchable = false;
        return self();
    }

private:
    Self& self() { return static_cast<Self&>(*this); }
};

/// A container with nothing of its own.
class Group : public Chained<Group> {};

/// A container that shows, and lets touches reach, only what lies inside a rectangle of the stage.
class Clipped : public Chained<Clipped> {
public:
    explicit Clipped(Rect onStage) : window(onStage) {}

    Rect window;

    std::optional<Rect> clip() const override { return window; }
};

} // namespace engine
