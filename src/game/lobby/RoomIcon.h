#pragma once

#include "game/core/GameSetup.h"
#include "game/core/View.h"

namespace game {

/// One room at its position on the strip: its button, its lock, and the label that tells why it won't open.
class RoomIcon : public View {
public:
    /// Hears of a tap on a room that is open to the player.
    using Enter = std::function<void(const RoomInfo&, Node& icon)>;

    RoomIcon(App& app, RoomInfo room, Enter enter);

    /// A room above the player's level wears one until a level-up takes it off.
    void addLock();

private:
    void showLockLable();
    void hideLockLable(FrameAnimation& banner, TextField& text);

    RoomInfo room_;
    /// Null while no label is showing.
    Ref<Group> lockLable_;
};

} // namespace game
