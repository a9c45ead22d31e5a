#pragma once

#include "engine/ParticleSystem.h"
#include "game/core/View.h"
#include "game/slots/RoomKind.h"

namespace game {

/// The player's name, level and XP, the jackpot and the balance, with the two buttons that answer even
/// during a spin. Its numbers follow the shared texts.
class TopBar : public View {
public:
    TopBar(App& app, Art art, const RoomSkin& skin, Callback onSettings);

    void runXpBarShine() { xpParticles_->start(1); }
    /// Bounces when a win arrives.
    const Ref<Node>& cashicon() const { return cashicon_; }
    static Point balanceCentre();

private:
    void drawPlates();
    void drawProfilePicture(bool guestAvatar);
    void setupProgressbar1();
    void drawTexts();

    Ref<Node> cashicon_;
    Ref<ParticleSystem> xpParticles_;
};

} // namespace game
