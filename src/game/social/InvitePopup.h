#pragma once

#include "game/social/SocialView.h"

namespace game {

/// Invites friends who do not play yet. The menu bar opens it for guests alone, who get the login panel: a
/// Facebook player's invite button opens Facebook's own dialog.
class InvitePopup : public SocialView {
public:
    using SocialView::SocialView;

private:
    void onAddedToStage() override;
};

} // namespace game
