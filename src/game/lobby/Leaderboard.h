#pragma once

#include "engine/Scroller.h"
#include "game/core/View.h"

namespace game {

/// The panel of top winners that a tab slides in over the lobby. Its atlas is loaded once and then kept,
/// since the guest avatars in it are wanted after the panel has gone.
class Leaderboard : public View {
public:
    explicit Leaderboard(App& app);

private:
    void onAddedToStage() override;
    void drawLeaderboard();
    void loadLeaders();
    void addSelfPicture();
    void showAvatar();
    void addSelfLable();

    void openLeaderboard();
    void closeLeaderboard();
    /// Neither the tab nor the list takes a touch on the way.
    void slide(double panelX, double tabX, Callback then);

    Ref<Image> shim_, selfPicture_;
    Ref<Group> panel_;
    Ref<Button> tab_;
    Ref<Scroller> list_;
};

} // namespace game
