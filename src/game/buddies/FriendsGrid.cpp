/*
 * Fills a scrolling grid with friends' tiles followed by invitation tiles. The constructor only
 * starts a poll; once the friends list is there, addFriendsTabs stores the ids in
 * REEL_TAB_FRIENDS_LIST and creates the scroll list, which has drawTab draw its cells. drawTab
 * tells the kinds of tile apart by index alone, so the count set on the list and the stored ids
 * have to agree.
 */
#include "game/buddies/FriendsGrid.h"

#include "game/account/Facebook.h"
#include "game/account/FacebookFriendsPic.h"
#include "game/layout/FriendsToReelVars.h"
#include "game/layout/SettingsPopupVars.h"

#include <algorithm>

namespace game {

namespace {

using Vars = FriendsToReelVars;

constexpr std::size_t friendsWanted = 20;
constexpr int inviteTabs = 20, liveInviteTabs = 12;

constexpr ScrollList::Layout grid{
    .window = {Vars::maskRecX, Vars::maskRecY, Vars::maskRecWidth, Vars::maskRecHeight},
    .origin = {Vars::maskRecX, Vars::maskRecY},
    .pitch = {Vars::tabOffsetCol, Vars::tabOffsetRow},
    .columns = static_cast<int>(Vars::gridColumns),
    .keepsEveryCell = true};
static_assert(Vars::friendsPicOffsetCol == grid.pitch.x && Vars::friendsPicOffsetRow == grid.pitch.y,
              "A picture lies in the cell of its frame.");

} // namespace

std::vector<std::string> reelTabFriends(const std::vector<Friend>& installed,
                                        const std::vector<Friend>& invitable) {
    std::vector<std::string> ids(installed.size());
    std::ranges::transform(installed, ids.begin(), &Friend::id);
    // Five who play and 50 invitable give a bound of 20, so 15 are added; with 8 invitable the
    // bound is 8 and 3 are added. If those who play already reach the bound, they are all kept and
    // nobody is added. The bound never exceeds invitable.size(), so `next` cannot run past the
    // end.
    for (auto next = invitable.begin(); ids.size() < std::min(friendsWanted, invitable.size()); ++next)
        ids.push_back(next->id);
    return ids;
}

FriendsGrid::FriendsGrid(App& app, Art art, OnPick onPick)
    : View(app, std::move(art)), onPick_(std::move(onPick)) {
    poll(
        0.2, [&app] { return !app.globals.FRIENDS_LIST.empty(); }, [this] { addFriendsTabs(); });
}

void FriendsGrid::addFriendsTabs() {
    GlobalVars& globals = app.globals;
    globals.REEL_TAB_FRIENDS_LIST = reelTabFriends(globals.INSTALLED_FRIENDS_LIST, globals.INV_FRIENDS_LIST);
    add(make<ScrollList>(grid, [this](const ScrollList::Cell& cell) { drawTab(cell); }))
        .setCount(static_cast<int>(globals.REEL_TAB_FRIENDS_LIST.size()) + inviteTabs,
                  Vars::maskRecHeight - SettingsPopupVars::scrollHeight);
}

// With 20 ids, cells 0 to 19 pick a friend, 20 to 31 invite, and 32 to 39 show a frame without a
// tap handler.
void FriendsGrid::drawTab(const ScrollList::Cell& cell) {
    Image& friendsPic = cell.pictures.add(image("Add_Friends_FB"))
                            .at(Vars::friendsPicOffsetX, Vars::friendsPicOffsetY)
                            .untouchable();
    Button& tab = cell.frames.add(button("Frame_Friends_FB", "Frame_Friends_FB_02")).at(0, Vars::tabOffsetY);

    const std::vector<std::string>& ids = app.globals.REEL_TAB_FRIENDS_LIST;
    if (cell.index < std::ssize(ids)) {
        FacebookFriendsPic(app).loadFacebookFriendsPic(ids[cell.index], friendsPic, "square");
        // The id is copied, but the picture is held by reference, so the image has to live as long
        // as the button does.
        tab.onTap([this, id = ids[cell.index], &friendsPic] { onPick_(id, friendsPic.texture()); });
    } else if (cell.index < std::ssize(ids) + liveInviteTabs) {
        tab.onTap([this] { tab1Pressed(); });
    }
}

void FriendsGrid::tab1Pressed() {
    logEvent("ReelPickerInviteClicked");
    Facebook(app).inviteFriendsFacebook();
}

} // namespace game
