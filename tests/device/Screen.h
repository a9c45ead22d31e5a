#pragma once

#include "driver/Sight.h"
#include "engine/Runtime.h"

/// A stage without a game, on which to read and answer dialogs.
struct Screen {
    engine::Runtime runtime{{.assetFolder = engine::sharedFolder("assets")}};

    bool sees(std::string_view text) { return !driver::find(runtime.stage, text).empty(); }

    /// Throws when the text is not there.
    void tap(std::string_view text) {
        const engine::Point centre = driver::find(runtime.stage, text).at(0).area.centre();
        runtime.stage.touch({engine::Touch::Phase::Began, centre});
        runtime.stage.touch({engine::Touch::Phase::Ended, centre});
    }
};
