#pragma once

#include "game/core/GlobalVars.h"
#include "game/core/View.h"
#include "game/widgets/ScrollList.h"

namespace game {

/// The ids on the grid's tiles: all who play, then as many who might as bring the list up to twenty, but
/// never beyond the number of those.
std::vector<std::string> reelTabFriends(const std::vector<Friend>& installed,
                                        const std::vector<Friend>& invitable);

/// The picker's tiles: the friends' pictures, and then those that invite more. It is empty until the
/// friends list has come.
class FriendsGrid : public View {
public:
    /// `picture` is what the tile shows at that moment.
    using OnPick = std::function<void(const std::string& id, const Texture& picture)>;

    FriendsGrid(App& app, Art art, OnPick onPick);

private:
    void addFriendsTabs();
    void drawTab(const ScrollList::Cell& cell);
    void tab1Pressed();

    OnPick onPick_;
};

} // namespace game
