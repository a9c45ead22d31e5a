#pragma once

#include "engine/ProgressBar.h"
#include "game/core/LobbyState.h"
#include "game/core/View.h"

namespace game {

/// How far the player has come through the level, in the lobby's art.
class XpBar : public Chained<XpBar, View> {
public:
    explicit XpBar(App& app);

    void show(const XpProgress& progress);

private:
    Ref<ProgressBar> bar_;
};

} // namespace game
