#pragma once

#include "game/core/View.h"

namespace game {

/// Turns about its own position, at first the centre of the stage, while something loads.
class LoadingRing : public View {
public:
    explicit LoadingRing(App& app);
};

} // namespace game
