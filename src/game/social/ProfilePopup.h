#pragma once

#include "game/social/ProfileCard.h"

namespace game {

/// The player's own card. It reads everything once, when it is added.
class ProfilePopup : public ProfileCard {
public:
    using ProfileCard::ProfileCard;

private:
    void onAddedToStage() override;
    void attachProfilePic(Image& picture);
    void setupProgressbar();
    void renderPlayerStats();
};

} // namespace game
