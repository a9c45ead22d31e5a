#pragma once

#include "game/core/View.h"

namespace game {

/// The rays behind a celebration, turning about their centre without end.
class Halo : public View {
public:
    /// `corner` is that of the unturned picture.
    Halo(App& app, Texture rays, Point corner);
};

} // namespace game
