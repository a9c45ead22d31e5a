#pragma once

#include "engine/AssetManager.h"
#include "game/core/GameSetup.h"
#include "game/core/Shared.h"

namespace game {

struct XpProgress {
    double minimum = 0, maximum = 1, value = 0;
};

/// What other screens read and write of the lobby, which stays hidden beneath the rooms.
struct LobbyState {
    explicit LobbyState(Loader& loader) : assets(loader), leaderboardAssets(loader) {}

    /// Loaded from the lobby's start until logout.
    AssetManager assets;
    /// Holds the guest avatars from `LEADERBOARD_LOADED` on.
    AssetManager leaderboardAssets;
    GameSetup catalogue;

    SharedText chipsBlcTxt, xpTxt, levelNoTxt, playerNameTxt;
    /// The name in the leaderboard's own entry.
    SharedText selfPlayerName;
    Shared<XpProgress> progress;
    /// Puts the avatar `GUEST_IMAGE_ID` on the player card.
    Signal<> updateGuestImage;
    /// Takes the lock off the room of that name.
    Signal<const std::string&> roomUnlocked;
};

} // namespace game
