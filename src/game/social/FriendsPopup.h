#pragma once

#include "game/core/GlobalVars.h"
#include "game/core/Shared.h"
#include "game/social/SocialView.h"
#include "game/widgets/ScrollList.h"

namespace game {

/// The friends who play, as a grid of tiles. Once the server has told their levels, which go into
/// `FBID_LEVEL`, a tile opens its friend's card.
class FriendsPopup : public SocialView {
public:
    using SocialView::SocialView;

private:
    void onAddedToStage() override;
    void addFriendsTabs();
    void drawTile(const ScrollList::Cell& cell);
    void callFrinedsProfile();
    void showFriendsProfile(const Friend& chosen);

    std::vector<Friend> friends_;
    Shared<bool> levelsKnown_;
    Ref<Image> base_;
    Ref<ScrollList> grid_;
};

} // namespace game
