/*
 * Counts the picture requests made for the friends grid, first when it opens and again after
 * scrolling to its end and back. Both counts start from the same point, so a picture loaded a
 * second time would show up as a repeat.
 */
#include "game/core/GlobalVars.h"
#include "support/Rig.h"

#include <gmock/gmock.h>

#include <set>

namespace {

using testing::UnorderedElementsAreArray;

/// The friends on the grid's tiles whose pictures were asked for since the first `before` requests, once
/// for each time.
std::multiset<std::string> tilePictures(Rig& rig, std::size_t before) {
    // A multiset keeps repeats, which a set would hide. The slash before the id stops an id from
    // matching the tail of a longer one.
    const std::vector<std::string>& tiles = rig.app().globals.REEL_TAB_FRIENDS_LIST;
    const std::vector<net::HttpRequest>& sent = rig.session().sent;
    std::multiset<std::string> asked;
    for (std::size_t index = before; index < sent.size(); ++index)
        for (const std::string& id : tiles)
            if (sent[index].url.ends_with("/" + id + "/picture?type=square"))
                asked.insert(id);
    return asked;
}

TEST(FriendsGrid, AsksForEachFriendsPictureOnceAndKeepsItThroughScrolling) {
    Rig rig;
    rig.run("server friends 25\nserver level 7\ninclude common/facebook.inc");
    // Taken after the login, so that pictures asked for there do not count as the grid's.
    const std::size_t before = rig.session().sent.size();
    rig.run("include common/buddies-door.inc\nuntil Frame_Friends_FB\nwait 1");
    const std::vector<std::string>& tiles = rig.app().globals.REEL_TAB_FRIENDS_LIST;
    ASSERT_EQ(tiles.size(), 25u);
    EXPECT_THAT(tilePictures(rig, before), UnorderedElementsAreArray(tiles));

    const std::string down = "drag 870 540 870 140\n", up = "drag 870 250 870 560\n";
    // In between, no picture may be in sight at all, which proves that the tiles really left the
    // screen before coming back.
    rig.run("drag 870 540 870 340\nwait 2\nuntil picture:100000000001012\n" + down + down + down +
            "wait 2\nabsent picture:*\n" + up + up + up + up + "wait 2\nuntil picture:100000000001000");
    EXPECT_THAT(tilePictures(rig, before), UnorderedElementsAreArray(tiles));
}

} // namespace
