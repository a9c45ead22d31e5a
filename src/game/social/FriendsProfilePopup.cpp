/*
 * Draws a friend's card at once from what is known, and fills in the statistics when the server
 * answers. The three value fields start empty under a loading ring, and the answer or its absence
 * removes the ring. The request belongs to the login rather than to the card, so it can end after
 * the card has closed.
 */
#include "game/social/FriendsProfilePopup.h"

#include "game/account/FacebookFriendsPic.h"
#include "game/core/GlobalVars.h"
#include "game/core/Lmc.h"
#include "game/core/LogError.h"
#include "game/layout/StoreVars.h"
#include "game/social/FriendLevels.h"
#include "game/social/ProfileStats.h"
#include "game/widgets/LoadingRing.h"
#include "game/widgets/PopupFrame.h"

namespace game {

void FriendsProfilePopup::drawPopup(const std::string& fbId, const std::string& name) {
    add(popupBadge(texture("Invite_Lobby_01")));
    Image& picture = drawCard("Friends_Base", name, levelOf(fbId, app.globals.FBID_LEVEL));
    FacebookFriendsPic(app).loadFacebookFriendsPic(fbId, picture, "large");
    // Row 0 stays empty, as the server's statistics are read without a "Playing Since".
    totalWinnings_ = addStat(1, "Total Winnings");
    roomsUnlocked_ = addStat(2, "Rooms Unlocked");
    totalSpins_ = addStat(3, "Total Spins");
    spinner_ = add(make<LoadingRing>(app)).at(StoreVars::loadereeX, StoreVars::loadereeY);
    renderPlayerStats(fbId);
}

void FriendsProfilePopup::renderPlayerStats(const std::string& fbId) {
    // The handlers hold this reference, so the card object is still there for an answer that comes
    // after closing.
    const Ref<FriendsProfilePopup> card = *this;
    Lmc(app, app.login)
        .on(LmcUserEvent::LMC_FB_FRIEND_PROFILE,
            [card](const Field& data) { card->handleFriendProfile(data["stats"]); })
        .onNoResult([card] { card->spinner_->dispose(); })
        .onConnectionLost([&app = app] { showConnectionLost(app); })
        .makeCall("Friends.getDetailInfo", {{"friend_id", fbId}});
}

void FriendsProfilePopup::handleFriendProfile(const Field& data) {
    // The ring goes before the check, so that it does not keep turning when the statistics are
    // absent.
    spinner_->dispose();
    if (!data.present())
        return app.log.logError("A friend's profile came without statistics");
    // All three values are read before one is shown, so bad data, which throws here, leaves no
    // half-filled card.
    const ProfileStats stats = ProfileStats::read(data, app.globals.TOTAL_ROOMS);
    showStat(*totalWinnings_, stats.totalWinnings);
    showStat(*roomsUnlocked_, stats.roomsUnlocked);
    showStat(*totalSpins_, stats.totalSpins);
}

} // namespace game
