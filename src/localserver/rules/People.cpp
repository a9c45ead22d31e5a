/*
 * Makes up people from a number, without storing any. The number is added to a base to form the id
 * and picks the names, and for friends who play it also sets level and winnings. findFriend goes
 * the other way, from id to number, and builds the same person again.
 */
#include "localserver/rules/People.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace localserver {
namespace {

constexpr std::int64_t playerId = 100000000000000;
// Both bases are even, so an id is even exactly when its number is, and the portraits' choice of
// sex agrees with the first name.
constexpr std::int64_t firstFriendId = 100000000001000;
constexpr std::int64_t firstInvitableId = 200000000001000;

// Women and men take turns, as their portraits do. The two counts share no factor, so a full name comes
// back only after 1,276 people.
constexpr std::array firstNames{
    "Amara", "Bruno", "Chloe", "Dev",    "Elena", "Felix", "Grace", "Hiro",  "Ines",   "Jonas", "Kira",
    "Liam",  "Maya",  "Nico",  "Olivia", "Pablo", "Quinn", "Ravi",  "Sofia", "Theo",   "Uma",   "Victor",
    "Wendy", "Yusuf", "Zara",  "Arlo",   "Bella", "Cyrus", "Dina",  "Emil",  "Farah",  "Gus",   "Hana",
    "Ivan",  "Jade",  "Kofi",  "Lena",   "Marco", "Nina",  "Omar",  "Priya", "Rafael", "Tess",  "Walt"};
constexpr std::array lastNames{"Okafor", "Silva", "Martin", "Patel", "Rossi",  "Weber", "Kim",  "Sato",
                               "Costa",  "Berg",  "Novak",  "Walsh", "Cohen",  "Ruiz",  "Hart", "Vega",
                               "Frost",  "Nair",  "Lund",   "Blake", "Moreau", "Dunn",  "Chen", "Aydin",
                               "Khan",   "Reed",  "Flores", "Quist", "Adler"};

// There are 44 first and 29 last names. Number 44 is Amara again, but with last name 44 % 29 = 15,
// Vega instead of Okafor.
Person named(std::int64_t id, int number) {
    const auto index = static_cast<std::size_t>(number);
    return {std::to_string(id), firstNames[index % firstNames.size()], lastNames[index % lastNames.size()]};
}

} // namespace

Person facebookPlayer() {
    return {std::to_string(playerId), "Robin", "Lark"};
}

Person playingFriend(int number) {
    // Winnings rise by steps of a third, so that a new player overtakes someone every few minutes.
    const int standing = (number % usualFriendCount) * 7 % usualFriendCount;
    // As 7 and 24 share no factor, the first 24 friends have 24 different standings in a mixed
    // order. Friend 1 has standing 7: level 2 + 49 / 24 = 4, winnings 4795 + 1 = 4796 and 12 + 53
    // = 65 spins. Adding the number keeps friends of equal standing apart.
    Person person = named(firstFriendId + number, number);
    person.level = 2 + standing * standing / 24;
    person.totalWon = std::round(640 * std::pow(4.0 / 3, standing)) + number;
    person.totalSpins = 12 + static_cast<int>(person.totalWon / 90);
    return person;
}

// Names go on where the usual friends' stop, so nobody who can be invited shares a full name with
// one of them.
Person invitableFriend(int number) {
    return named(firstInvitableId + number, usualFriendCount + number);
}

std::optional<Person> findFriend(std::string_view id, int friendCount) {
    std::int64_t value = 0;
    const char* end = id.data() + id.size();
    // The whole id must be digits, so a number with a tail is refused. An empty or overflowing id
    // leaves the value at 0, which is below the first friend's id and so finds nobody.
    if (std::from_chars(id.data(), end, value).ptr != end || value < firstFriendId ||
        value >= firstFriendId + friendCount)
        return std::nullopt;
    return playingFriend(static_cast<int>(value - firstFriendId));
}

} // namespace localserver
