#pragma once

#include "game/core/Screen.h"

namespace game {

/// Turns the player's coins into chips, and holds the switch that does so for every gift. Its host places
/// it and closes it; until its art has loaded it is empty. A conversion goes on when the popup has gone.
class coinChipsConversionPopup : public Screen {
public:
    explicit coinChipsConversionPopup(App& app);

private:
    void onAddedToStage() override;
    void drawPopup();
    void drawSwitch();
    void convertCoins();

    /// As it was when the popup was made.
    double coinsShown_;
    Ref<TextField> coinBlcTxt_, chipsBlsTxt_;
    Ref<Button> convertBtn_;
};

} // namespace game
