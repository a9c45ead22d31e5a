#pragma once

#include "game/core/Screen.h"
#include "game/economy/PackList.h"
#include "game/economy/StoreEvent.h"

namespace game {

/// Sells the packs of the player's store group, over the dimmed stage. It can be closed while it waits for
/// the purchase service or the game-setup document, and while a purchase is under way.
class Store : public Screen {
public:
    explicit Store(App& app);

private:
    void onAddedToStage() override;
    void startService();
    void drawFrame();
    void awaitPacks();
    void drawPacks();
    void buy();
    void handleAppStore(const StoreEvent& event);

    Ref<Node> spinner_;
    Ref<PackList> packs_;
};

} // namespace game
