#pragma once

#include "game/core/View.h"

namespace game {

/// The lobby's top left corner: picture, name, level and XP. Its texts and its bar follow `LobbyState`.
class PlayerCard : public View {
public:
    explicit PlayerCard(App& app);

    /// Takes the player's values from the user state into the HUD state and onto the card.
    void showPlayer();

private:
    void showXp();
    void showGuest();
    void showFacebookPlayer();

    Ref<Image> profileImage_;
};

} // namespace game
