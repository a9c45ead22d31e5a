#pragma once

#include "engine/Image.h"
#include "engine/TextInput.h"
#include "game/core/Vocabulary.h"

namespace game {

/// The picture beneath a text input. The input lies on the stage's input layer, but is there only while
/// the bar is right beneath it and would take a touch: not in a zoom, and not under a message or a screen.
class InputBar : public Chained<InputBar, Image> {
public:
    /// `place` is the input's, on the stage.
    InputBar(Texture picture, Rect place, TextStyle style);

    /// It comes onto the stage with the bar, and is disposed with it.
    TextInput& input() { return *input_; }

private:
    void onAddedToStage() override;

    Ref<TextInput> input_;
};

} // namespace game
