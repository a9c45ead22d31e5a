#pragma once

#include "game/buddies/FriendSymbolList.h"
#include "game/core/Screen.h"

namespace game {

class SymbolSlots;

/// Where the player puts a friend on each symbol of the buddies' room, over which it opens and whose art it
/// borrows. Its list reaches the reels only by way of the server, in a new room.
class FriendsToReelPicker : public Screen {
public:
    explicit FriendsToReelPicker(App& app);

private:
    void onAddedToStage() override;
    void drawTexts();
    void drawSlots();
    void drawButtons();
    void drawFriends();

    void tabPressed(const std::string& id, const Texture& picture);
    void done();
    void saveSlotsFriends();
    void goHome();
    void showMessage(const std::string& header, const std::string& text);

    FriendSymbolList list_;
    /// The room has a whole list, and so can be played if the picker is left unsaved.
    const bool preFilled_ = list_.complete();
    Ref<Node> shim_;
    Ref<SymbolSlots> slots_;
};

} // namespace game
