#pragma once

#include "engine/AssetManager.h"
#include "game/core/MachineConfig.h"

namespace game {

/// What shows, popups and bonus games ask of the machine that is being played, whichever room it is.
struct MachineState {
    explicit MachineState(Loader& loader) : assets(loader), assets1(loader) {}

    /// The room's art and sounds.
    AssetManager assets;
    /// The mega-win art, while `MEGAWIN_ASSETS` is on.
    AssetManager assets1;
    MachineConfig machineConfig;
    /// The bets per line at the player's level, smallest first.
    std::vector<double> betpLine;
    /// The bonus-game credit of the last spin.
    double totalMinigameCredit = 0;
};

} // namespace game
