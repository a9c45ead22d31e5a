#pragma once

#include "engine/Signal.h"
#include "game/core/GlobalVars.h"
#include "game/social/SocialView.h"
#include "game/widgets/ScrollList.h"

namespace game {

/// Friends in two columns, each with a check box. The ticks live in `selectedfriends`, and so outlast both a
/// search and the list.
class TickList : public SocialView {
public:
    /// `friends` is one of the app's lists. `onTick` follows every tap on a box.
    TickList(App& app, const std::vector<Friend>& friends, Callback onTick);

    /// Shows all whose names begin with the text or, without one, the first page of everybody.
    void searchFriends(std::string_view text = {});
    /// Also forgets the ticks of friends who are not shown.
    void unselectAllCheckBoxes();

private:
    void drawEntry(const ScrollList::Cell& cell);
    void tick(const std::string& id, bool ticked);
    void addMoreButton();
    void addMoreTabs();
    void showEntries(int emptyRows);

    const std::vector<Friend>& listFriends_;
    Callback onTick_;
    std::vector<Friend> found_;
    /// How many of `found_` are listed so far.
    int listed_ = 0;
    Ref<ScrollList> list_;
    Ref<Button> moreBtn_;
    Signal<> unselected_;
};

} // namespace game
