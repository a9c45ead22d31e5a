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
    void touch(const Touch& touch);
    /// Gives the present touch to `node`: whatever lies between it and the touched node gets `Cancelled`.
    void captureTouch(Node& node);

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
};

} // namespace engine
