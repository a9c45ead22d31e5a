#pragma once

#include "localserver/Backend.h"

#include <nlohmann/json.hpp>

/// What the gateway can do for a player. An action changes `call.player` and gives the members of its
/// answer, or throws `net::BadData` to refuse, and then nothing that it did is kept.
namespace localserver {

using net::Json;

struct Call {
    Backend& backend;
    Player& player;
    net::Field params;

    const Catalogue& catalogue() const { return backend.catalogue; }
    const Economy& economy() const { return backend.catalogue.economy; }
    /// The one that "room_id" names, if the player's level has opened it.
    const Room& room() const;
    /// Each player has their own in every room.
    double& jackpot(const Room& room) const;
};

/// Refuses the request unless the condition holds.
void require(bool condition, const char* reason);
/// Runs the action of that name, and adds "res_action" to its answer.
Json perform(const std::string& action, Call& call);

// User.cpp
Json getUser(Call& call);
Json updateNameAndImage(Call& call);
Json updatePreference(Call& call);

// Progress.cpp
Json collectLoginBonus(Call& call);
Json levelUp(Call& call);

// Machine.cpp
Json getMachineConfig(Call& call);
Json updateBuddies(Call& call);

// Spins.cpp
Json paidSpin(Call& call);
Json freeSpin(Call& call);
Json playBonusGame(Call& call);

// Gamble.cpp
Json setGamble(Call& call);
Json playGamble(Call& call);
Json claimGamble(Call& call);
/// Plays the lost round again, once it has been paid for.
Json retryGamble(Call& call);

// Purchases.cpp
Json validateGooglePlay(Call& call);
Json validateAppStore(Call& call);

// Gifts.cpp
Json listGifts(Call& call);
Json answerGift(Call& call);
Json convertCoins(Call& call);
Json setCoinConversion(Call& call);

// Friends.cpp
Json getFriendLevels(Call& call);
Json getFriendDetails(Call& call);

// Feeds.cpp
Json collectFeedReward(Call& call);

} // namespace localserver
