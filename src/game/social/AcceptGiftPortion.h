#pragma once

#include "game/social/GiftAnswer.h"
#include "game/social/SocialView.h"
#include "game/widgets/ScrollList.h"

namespace game {

/// The accept tab of the gifts popup: a row for each waiting gift, and the coins with the way to convert
/// them. A row that has been acted on stays, disarmed, until the next answer of the server.
class AcceptGiftPortion : public SocialView {
public:
    using SocialView::SocialView;

    void acceptFriendsGifts();

private:
    void drawRow(const ScrollList::Cell& cell);
    void drawChoices(const ScrollList::Cell& cell, const PendingGift& gift);
    void reloadTabs();
    void convertToChipsBase();
    void showGenericPopup();

    /// As they were when the rows were last built.
    std::vector<PendingGift> gifts_;
    Ref<ScrollList> list_;
};

} // namespace game
