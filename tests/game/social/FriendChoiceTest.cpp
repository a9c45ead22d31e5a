#include "game/social/FriendChoice.h"

#include "engine/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace game {
namespace {

TEST(FriendChoice, ASearchGoesByTheBeginningOfTheWholeNameInAnyCase) {
    const std::vector<Friend> friends{
        {"a", "Abc"}, {"b", "ABD EFG"}, {"c", "Cab"}, {"d", "Efg Abd"}, {"e", "Élodie"}};
    const std::pair<const char*, const char*> cases[] = {{"ab", "ab"}, {"abd e", "b"}, {"Abcde", ""},
                                                         {" a", ""},   {"éL", "e"},    {"", "abcde"}};
    for (const auto& [text, expected] : cases) {
        std::string ids;
        for (const Friend& found : friendsNamed(friends, text))
            ids += found.id;
        EXPECT_EQ(ids, expected) << text;
    }
}

TEST(FriendChoice, AllMeansARunOfThirtyThatCanReachEitherEnd) {
    Random random(1);
    for (const int total : {0, 10, 30, 31, 45}) {
        std::vector<Friend> friends;
        for (int number = 0; number < total; ++number)
            friends.push_back({std::to_string(number)});
        std::set<std::string> reached;
        for (int round = 0; round < 200; ++round) {
            const std::vector<std::string> ids = recipientsOfAll(friends, random);
            ASSERT_EQ(std::ssize(ids), std::min(total, 30));
            for (std::size_t place = 1; place < ids.size(); ++place)
                ASSERT_EQ(std::stoi(ids[place]), std::stoi(ids[place - 1]) + 1);
            reached.insert(ids.begin(), ids.end());
        }
        EXPECT_EQ(std::ssize(reached), total);
    }
}

} // namespace
} // namespace game
