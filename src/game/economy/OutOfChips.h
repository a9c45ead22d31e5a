#pragma once

#include "game/core/Screen.h"

namespace game {

/// Dims the machine when a bet is more than the player has, and then shows the way to the store.
class OutOfChips : public Screen {
public:
    explicit OutOfChips(App& app);

    /// Disposes of it when it has faded. Asked again meanwhile, it starts over.
    void fadeOut();

private:
    void onAddedToStage() override;
    void ourOfChips();
    void drawTexts();

    Ref<Group> popup_ = make<Group>();
};

} // namespace game
