#pragma once

#include "engine/Faults.h"
#include "engine/Node.h"

#include <string_view>

namespace engine {

class TextInput;

/// The top of the display tree, 1280 by 720, in three layers. It follows one touch at a time, and
/// keeps every node that left it alive until the frame ends.
class Stage {
public:
    explicit Stage(Faults& faults);
    ~Stage();

    /// The game.
    Node& content();
    /// Text inputs, above the game.
    Node& inputs();
    /// The device's own alerts and dialogs, above everything.
    Node& overlay();

    /// The topmost visible, touchable node whose content lies under the point, at alpha 0 too.
    Node* hitTest(Point point);
    /// The same among the game's nodes alone, whatever lies on the layers above them.
    Node* contentAt(Point point);
    /// A node that leaves the stage under the finger gets `Cancelled`; its ancestors keep the touch.
    void touch(const Touch& touch);
    /// Gives the present touch to `node`: whatever lies between it and the touched node gets `Cancelled`.
    void captureTouch(Node& node);
    /// Whether a node has captured the present touch.
    bool touchCaptured() const { return captured_; }

    /// The input that takes what is typed. It loses the focus by leaving the stage, or at a touch elsewhere.
    TextInput* focus() const;
    void setFocus(TextInput* input);
    void type(std::string_view text);
    void backspace();

    /// Advances the animated nodes.
    void advance(double seconds);
    void draw(Painter& painter) const;
    /// Lets go of the nodes that left.
    void endFrame();
    /// Disposes everything on it.
    void clear();

    int nodeCount() const;

private:
    friend class Node;

    using Nodes = std::vector<std::shared_ptr<Node>>;

    void enlist(Node& node);
    void forget(Node& node);
    void closeRanks();
    void retarget(Node* target);
    void cancelDropped();

    Faults& faults_;
    /// Owns nothing: the nodes watch it to learn that the stage has gone.
    std::shared_ptr<Stage> self_;
    Ref<Node> root_, content_, inputs_, overlay_;
    Nodes departed_;
    /// Null where one has left since the last step.
    std::vector<Node*> animated_;

    /// The node under the present touch, then its ancestors.
    Nodes touched_;
    /// Those that have lost the touch and are yet to be told.
    Nodes dropped_;
    Point finger_;
    bool captured_ = false;
    TextInput* focus_ = nullptr;
};

} // namespace engine
