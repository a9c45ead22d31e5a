/*
 * Covers the rules behind the friend picker without starting the app: which friend sits on which
 * symbol, how the list is written for saving, which friends fill the grid and where the slots lie.
 * The two helpers build numbered records and friends, so an expected id tells at once where it
 * came from.
 */
#include "game/buddies/FriendSymbolList.h"

#include "game/buddies/FriendsGrid.h"
#include "game/layout/FriendsToReelVars.h"

#include <gmock/gmock.h>

#include <cmath>

namespace game {
namespace {

using testing::EndsWith;
using testing::StartsWith;

// Symbol n belongs to friend 100 + n, so slot 0 holds s1 with 101.
std::vector<FriendSymbol> loaded(int count) {
    std::vector<FriendSymbol> records;
    for (int number = 1; number <= count; ++number)
        records.push_back({"s" + std::to_string(number), std::to_string(100 + number)});
    return records;
}

std::vector<Friend> people(const std::string& prefix, int count) {
    std::vector<Friend> list;
    for (int number = 1; number <= count; ++number)
        list.push_back({.id = prefix + std::to_string(number)});
    return list;
}

TEST(FriendSymbolList, TheWildIsSavedAsTwelveWhenKeptAndAsThirteenWhenPicked) {
    // The list holds thirteen records, yet the saved text ends at twelve until a friend is put on
    // the wild's position.
    FriendSymbolList list(loaded(13));
    EXPECT_THAT(list.json(), StartsWith(R"([{"symId":1,"sym":"s1","friend_id":"101"},)"));
    EXPECT_THAT(list.json(), EndsWith(R"({"symId":12,"sym":"s12","friend_id":"112"}])"));
    EXPECT_TRUE(list.put(FriendSymbolList::wildPosition, {"Wild", "7"}));
    EXPECT_THAT(list.json(), EndsWith(R"({"symId":13,"sym":"Wild","friend_id":"7"}])"));
}

TEST(FriendSymbolList, AFriendCountsAsPickedOnlyWhileOnASlot) {
    FriendSymbolList list(loaded(12));
    // Friend 103 still sits on slot 2 and is refused. Clearing that slot frees 103 for slot 0,
    // which pushes 101 out, so 101 can then take slot 2 and complete the list.
    EXPECT_FALSE(list.put(0, {"s1", "103"}));
    list.clear(2);
    EXPECT_TRUE(list.put(0, {"s1", "103"}));
    EXPECT_FALSE(list.complete());
    EXPECT_TRUE(list.put(2, {"s3", "101"}));
    EXPECT_TRUE(list.complete());
}

TEST(FriendsGrid, InvitableFriendsFillUpToTwentyButNotBeyondTheirOwnNumber) {
    const struct {
        int installed, invitable;
        std::size_t tiles;
        const char* last;
    } cases[] = {
        {5, 100, 20, "v15"}, {5, 8, 8, "v3"}, {25, 100, 25, "i25"}, {0, 8, 8, "v8"}, {5, 0, 5, "i5"}};
    // Installed friends come first and are not cut, as 25 of them show. Invitable ones fill up to
    // 20, but the total they fill to is capped by their own number: 5 installed and 8 invitable
    // give 5 + 3 = 8 tiles, ending at v3.
    for (const auto& [installed, invitable, tiles, last] : cases) {
        const std::vector<std::string> ids = reelTabFriends(people("i", installed), people("v", invitable));
        ASSERT_EQ(ids.size(), tiles) << installed << " and " << invitable;
        EXPECT_EQ(ids.back(), last);
    }
}

TEST(FriendsToReelVars, TheSlotsFillThreeColumnsOnPhonesAndFourOnPads) {
    const struct {
        const char* key;
        int slot;
        double x, y;
    } cases[] = {{"AndroidP", 4, 215, 468}, {"AndroidP", 12, 485, 972}, {"AndroidP", 13, 485, 972},
                 {"iPhone1", 5, 190, 408},  {"iPhone2", 9, 413, 660},   {"iPad2", 9, 88, 464.5},
                 {"iPad3Tab", 8, 796, 484}};
    // Slots count from 1. In three columns slot 4 opens the second row and slot 12 ends the
    // fourth, two rows of 252 lower: 468 + 504 = 972. Slot 13 shares the place of slot 12. In four
    // columns slot 9 opens the third row.
    for (const auto& [key, slot, x, y] : cases) {
        EXPECT_EQ(FriendsToReelVars::symbolImgX(slot)(key), x) << key << slot;
        EXPECT_EQ(FriendsToReelVars::symbolImgY(slot)(key), y) << key << slot;
    }
    // Slots outside 1 to 13 have no place and give NaN, which only isnan can detect, as NaN equals
    // nothing.
    EXPECT_TRUE(std::isnan(FriendsToReelVars::symbolImgX(0)));
    EXPECT_TRUE(std::isnan(FriendsToReelVars::symbolImgY(14)));
}

} // namespace
} // namespace game
