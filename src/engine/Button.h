#pragma once

#include "engine/Handler.h"
#include "engine/TextField.h"
#include "engine/Texture.h"

namespace engine {

class Button;

/// Bubbles from a button after its own handlers have run.
struct Triggered {
    Button& button;
};

/// Triggers when a touch that began on it ends on it, unless a scroller took that touch or the button
/// was hidden, disabled or removed meanwhile. Its children lie above its art, or beneath it when added
/// with `addAt(child, 0)`, and a touch on them is a touch on the button. Without an up texture it
/// draws a plain plate, so that missing art never takes a way out.
class Button : public Chained<Button> {
public:
    /// Without a down texture the button shrinks a little while it is pressed.
    explicit Button(Texture up, Texture down = {});
    /// One of that size without any art, for children to draw.
    Button(double width, double height);

    /// A disabled button takes touches and does nothing. Its look is the screen's business.
    bool enabled = true;

    /// Adds a handler, for as long as the button lasts.
    Button& onTap(Callback handler);
    /// A text centred on the art.
    Button& label(std::string text, TextStyle style);
    /// Null without a label.
    TextField* labelField() const;

    /// The button keeps its size.
    void setTextures(Texture up, Texture down = {});

    /// The name of the up texture.
    std::string name() const override;

protected:
    void advance(double seconds) override;
    std::optional<Matrix> childEffect() const override;

private:
    class Art;

    void follow(const Touch& touch);
    bool usable() const;
    void release();
    void trigger();

    std::shared_ptr<Art> art_;
    Ref<TextField> label_;
    std::vector<Handler> taps_;
    bool held_ = false;
};

} // namespace engine
