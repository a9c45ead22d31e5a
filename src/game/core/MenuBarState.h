#pragma once

#include "engine/AssetManager.h"
#include "game/core/Lmc.h"
#include "game/core/Shared.h"

namespace game {

/// What other screens use of the lobby's menu bar.
struct MenuBarState {
    explicit MenuBarState(Loader& loader) : assets(loader) {}

    /// The art that nearly every popup borrows, from the bar's loading until logout.
    AssetManager assets;
    /// The number on the gifts button's badge; 0 hides it.
    Shared<int> giftLen;
    /// The leaderboard, which lies above the lobby, keeps out of the way of the bar's popups.
    Shared<bool> popupOpen;
    /// The coins on the gifts popup's coin bar.
    SharedText coinBlxTxt;
    /// Changes of the conversion switch, which decides what an accepted gift brings, each in turn with the
    /// gift answers around it. The answers go alongside each other.
    Lmc::Queue coinRequests;
};

} // namespace game
