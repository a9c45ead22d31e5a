/*
 * Lists the friends who match a search in a scrolling grid of check boxes. The constructor draws
 * nothing, so searchFriends must run first: it filters into `found_`, builds a new ScrollList and
 * lets showEntries set its count. Cells are drawn from `found_` and `selectedfriends` whenever
 * they come into sight. Taps change that shared list through tick, while clearing it reaches the
 * boxes that exist through a signal.
 */
#include "game/social/TickList.h"

#include "game/layout/GiftPopupVars.h"
#include "game/social/FriendChoice.h"
#include "game/widgets/CheckBox.h"

#include <algorithm>

namespace game {

using Vars = GiftPopupVars;

namespace {

// Also the step of the button for more: 45 friends are listed as 20, then 40, then 45.
constexpr int pageSize = 20;
/// A first page that takes no more of the list base's height than this does not scroll.
constexpr double stillShare = 0.9;

} // namespace

TickList::TickList(App& app, const std::vector<Friend>& friends, Callback onTick)
    : SocialView(app), listFriends_(friends), onTick_(std::move(onTick)) {}

void TickList::searchFriends(std::string_view text) {
    // The old list goes before `found_` is replaced, because its cells are drawn by their index in
    // `found_`.
    disposeChildren();
    found_ = friendsNamed(listFriends_, text);
    const int count = static_cast<int>(found_.size());
    // A search lists every match at once, so the button for more shows only without a text.
    listed_ = text.empty() ? std::min(count, pageSize) : count;

    const ScrollList::Layout layout{.window = giftListWindow(Vars::recX),
                                    .origin = {Vars::tabX, Vars::tabY},
                                    .pitch = {Vars::tabOffsetCol, Vars::tabOffsetRow},
                                    .columns = 2};
    list_ = make<ScrollList>(layout, [this](const ScrollList::Cell& cell) { drawEntry(cell); });
    add(list_);
    addMoreButton();
    // The list and the button must both exist by now: setting the count draws the first cells at
    // once, and the button is placed from the row count.
    showEntries(1);
    list_->scroller().draggable =
        list_->rowCount() * Vars::tabOffsetRow > stillShare * texture("Gift_Invite_Base").height();
}

void TickList::unselectAllCheckBoxes() {
    app.globals.selectedfriends.clear();
    // setChecked does not call a box's callback, so neither tick nor `onTick_` runs here. The
    // caller must refresh what depends on the ticks.
    unselected_.emit();
}

void TickList::drawEntry(const ScrollList::Cell& cell) {
    const Friend& shown = found_[cell.index];
    cell.art.add(image("GiftBar")).at(0, Vars::tabOffsetY);
    cell.art.add(image("LMC_Coin")).at(Vars::CoinSendImageOffsetX, Vars::coinImageSendOffsetY).untouchable();
    cell.texts.add(friendsName(shown.name, Vars::checkboxOffsetX - Vars::FriendsNameOffsetX))
        .at(Vars::FriendsNameOffsetX, Vars::FriendsNameOffsetY);

    const bool ticked = std::ranges::count(app.globals.selectedfriends, shown.id) > 0;
    CheckBox& box = cell.art
                        .add(make<CheckBox>(texture("CheckBox"), texture("CheckBox_selected"), ticked,
                                            [this, id = shown.id](bool on) { tick(id, on); }))
                        .at(Vars::checkboxOffsetX, Vars::checkboxOffsetY);
    // Tied to the box's scope, so that the captured reference goes out of use when the cell
    // leaves.
    unselected_.connect(box.scope(), [&box] { box.setChecked(false); });
}

void TickList::tick(const std::string& id, bool ticked) {
    std::vector<std::string>& selected = app.globals.selectedfriends;
    // A friend listed twice has two boxes, and each stands for one entry.
    if (ticked)
        selected.push_back(id);
    else if (const auto entry = std::ranges::find(selected, id); entry != selected.end())
        selected.erase(entry);
    onTick_();
}

void TickList::addMoreButton() {
    moreBtn_ = list_->scroller().content().add(button("moreFriends")).onTap([this] { addMoreTabs(); });
}

void TickList::addMoreTabs() {
    listed_ = std::min(listed_ + pageSize, static_cast<int>(found_.size()));
    showEntries(0);
}

/// While friends are left, the button for more follows the entries after so many empty rows.
void TickList::showEntries(int emptyRows) {
    moreBtn_->visible = listed_ < std::ssize(found_);
    // With one empty row the tail is two rows, the gap and the button's own; with none it is just
    // the button's.
    const double tail = moreBtn_->visible ? (emptyRows + 1) * Vars::tabOffsetRow : 0;
    list_->setCount(listed_, tail + Vars::listEndMargin);
    // Must follow setCount, which rowCount depends on. 20 entries fill rows 0 to 9, so with one
    // empty row the button stands in row 11.
    moreBtn_->at(list_->cellCorner(0, list_->rowCount() + emptyRows) +
                 Point{Vars::tabOffsetCol / 2, Vars::tabOffsetY});
}

} // namespace game
