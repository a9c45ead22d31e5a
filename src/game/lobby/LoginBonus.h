#pragma once

#include "game/core/View.h"

namespace game {

/// The countdown to the next login bonus, and the button that collects it. It counts on while it is hidden.
class LoginBonus : public View {
public:
    explicit LoginBonus(App& app);

    /// Counts down from `LMC_BONUSTIME_LEFT`, or shows the button when nothing is left of it.
    void start();

private:
    void timeTicking();
    void showReady(bool ready);
    void bonusReadyClicked();
    void handleLoginBonusReceived();

    Ref<Image> bonusTicking_;
    Ref<Button> bonusReady_;
    Ref<TextField> bonusTimeTxt_;
    Timer ticker_;
};

} // namespace game
