#pragma once

#include "engine/Handler.h"
#include "engine/TextField.h"

namespace engine {

/// One line of UTF-8 that the player edits, with a blinking caret. A tap gives it the stage's focus; a
/// line longer than the box slides so that its end shows. It belongs on the stage's input layer.
class TextInput : public Chained<TextInput> {
public:
    TextInput(double width, double height, TextStyle style);

    /// In characters; 0 is no limit.
    int maxLength = 0;
    /// What the driver finds it by.
    std::string id = "input";

    std::string name() const override { return id; }
    std::string text() const override;

    /// After every edit by the player. It replaces the handler before it.
    TextInput& onChange(Callback handler);

    void type(std::string_view text);
    void backspace();

protected:
    Rect contentBounds() const override { return box_; }
    void draw(Painter& painter, const Placement& placement) const override;
    void advance(double seconds) override;

private:
    bool focused() const;
    void takeFocus();
    void edit(std::string text);

    Rect box_;
    TextStyle style_;
    std::string text_;
    /// Seconds into the caret's blink.
    double blink_ = 0;
    Handler changed_;
};

} // namespace engine
