#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The made-up population of the Graph host. Everything about a person follows from their number.
namespace localserver {

struct Person {
    std::string id;
    std::string firstName;
    std::string lastName;
    int level = 1;
    double totalWon = 0;
    int totalSpins = 0;

    std::string name() const { return firstName + " " + lastName; }
};

inline constexpr int usualFriendCount = 24;
inline constexpr int invitableCount = 20;

/// The one whom the Graph host logs in.
Person facebookPlayer();
/// Both count from 0.
Person playingFriend(int number);
Person invitableFriend(int number);
/// Looks among the first `friendCount` who play.
std::optional<Person> findFriend(std::string_view id, int friendCount);

} // namespace localserver
