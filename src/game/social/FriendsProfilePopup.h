#pragma once

#include "game/social/ProfileCard.h"

namespace game {

/// A friend's card, which the friends popup adds at its own origin, over its list. A connection that is
/// lost is reported even when the card has closed by then.
class FriendsProfilePopup : public ProfileCard {
public:
    using ProfileCard::ProfileCard;

    /// The level is the one in `FBID_LEVEL`; the statistics come from the server.
    void drawPopup(const std::string& fbId, const std::string& name);

private:
    void renderPlayerStats(const std::string& fbId);
    void handleFriendProfile(const Field& data);

    Ref<Node> spinner_;
    Ref<TextField> totalWinnings_, roomsUnlocked_, totalSpins_;
};

} // namespace game
