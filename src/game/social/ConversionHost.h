#pragma once

#include "game/social/SocialView.h"

namespace game {

/// Zooms the coin conversion in over the dimmed gifts popup, gives it a cross, and goes when it has zoomed
/// out.
class ConversionHost : public SocialView {
public:
    using SocialView::SocialView;

private:
    void onAddedToStage() override;
    void addCross();
    Pose zoomedOut() const;

    Ref<View> popup_;
};

} // namespace game
