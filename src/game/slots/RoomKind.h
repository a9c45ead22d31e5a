#pragma once

#include "engine/Geometry.h"
#include "game/core/Balance.h"
#include "game/core/Numbers.h"
#include "game/core/Vocabulary.h"

#include <optional>
#include <vector>

namespace game {

/// A picture of a room's backdrop.
struct Scenery {
    std::string texture;
    Point position;
    double scaleY = 1;
};

/// The file names of a room's sounds. An empty one is not loaded.
struct RoomSounds {
    std::string reelSpinMusic, megaWinVoice, fiveOfAKind, bonusGame, freeSpin, jackpot, megaWin, outOfChips,
        reelMatch, applause, levelUp;
};

/// How a kind of room looks and sounds. The defaults are those of the general rooms.
struct RoomSkin {
    /// What the room's folder holds beside its background, its symbols and the pay table's ground.
    std::vector<std::string> artFiles;
    /// Built-in pictures, which are loaded with the room's own so that they are freed with them.
    std::vector<std::string> bars;
    RoomSounds sounds;
    /// Bottom first. What lies over the reels hides them outside their window.
    std::vector<Scenery> behindReels, overReels;
    /// The places of the line-number buttons, line 1 first.
    std::vector<Point> lineNumbers;
    /// Ends the texture names of the plus, minus and pay-table buttons.
    std::string buttonEnding = "_UI";
    /// Behind the picture of the loading view.
    bool loadingSparks = false;
    /// In the top bar, in place of the blank portrait.
    bool guestAvatar = true;

    NumberFormat balanceFormat = wholeText;
    /// Until the first spin.
    NumberFormat jackpotFormat = centsText;
    double winVolume = 0.5;

    Color megaWinAmountColor = 0xF2D7A4;
    /// Where the amount flies after a mega win. On its way to the win box it stays half visible, and the
    /// fanfare plays on.
    enum class WindDown { ToBalance, ToWinBox } windDown = WindDown::ToBalance;
};

/// What a kind of room offers, and where its buttons lead. The defaults are those of the general rooms.
struct RoomRules {
    bool gamble = true;
    /// The navigation id of the bonus game; empty opens none.
    std::string bonusGameId;
    /// For the story that its start posts; empty posts none.
    std::string bonusGameName;
    /// In place of the configuration's.
    std::optional<std::string> scatterSymbol;
    /// The entry's story waits for the mega-win art.
    bool postsEntryLate = false;

    std::string homeId = "backtomenuShow", paytableId = "showPaytable", levelUpId = "showLevelUp";
};

struct RoomKind {
    RoomSkin skin;
    RoomRules rules;
};

} // namespace game
