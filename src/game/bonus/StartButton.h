#pragma once

#include "engine/Button.h"
#include "game/core/Vocabulary.h"

namespace game {

/// The control that starts a play. It takes one press, and looks busy until it is armed again.
class StartButton : public Chained<StartButton, Button> {
public:
    struct Faces {
        Texture up, down, busy;
    };

    StartButton(Faces faces, Callback onPress);

    void arm();

private:
    Faces faces_;
};

} // namespace game
