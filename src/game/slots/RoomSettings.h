#pragma once

#include "game/core/View.h"

namespace game {

/// The settings popup over a room, with a dimming of its own and its close cross, which disposes it all.
class RoomSettings : public View {
public:
    RoomSettings(App& app, Art art);

private:
    void hideSettings();

    Ref<Node> settings_, closeSettingsBtn_;
};

} // namespace game
