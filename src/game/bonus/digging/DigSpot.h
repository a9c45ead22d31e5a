#pragma once

#include "game/core/View.h"

namespace game {

/// One cross on the beach, and what comes out of it. It lies at its own origin and takes one tap.
class DigSpot : public Chained<DigSpot, View> {
public:
    DigSpot(App& app, Art art, std::function<void(DigSpot&)> onTap);

    /// Opens the hole, which stays.
    void showDiggAnim(Callback onDug);
    /// Brings the chest up. `onLanded` runs as the amount begins to float away.
    void showTreasureChest(double amount, Callback onLanded);
    /// Brings the skull up. `onFire` runs as it begins to burn.
    void showSkull(Callback onFire);

private:
    void flyAmount(double amount);

    Ref<Button> mark_;
    Rect area_;
};

} // namespace game
