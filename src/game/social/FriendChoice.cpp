/*
 * Picks friends out of a list, either by the beginning of their name or as a bounded run for a
 * request to all.
 */
#include "game/social/FriendChoice.h"

#include "engine/Random.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <locale>

namespace game {

namespace {

constexpr int mostRecipients = 30;

std::u32string lowerCase(std::string_view text) {
    // The classic locale knows the cases of ASCII alone.
    static const std::locale unicode("C.UTF-8");
    const auto& letters = std::use_facet<std::ctype<wchar_t>>(unicode);
    std::u32string characters = decodeUtf8(text);
    // One character becomes one character, so the length stays and `starts_with` compares position
    // by position.
    for (char32_t& character : characters)
        character = static_cast<char32_t>(letters.tolower(static_cast<wchar_t>(character)));
    return characters;
}

} // namespace

std::vector<Friend> friendsNamed(const std::vector<Friend>& friends, std::string_view beginning) {
    // An empty beginning is the start of every name, so it finds the whole list.
    const std::u32string wanted = lowerCase(beginning);
    std::vector<Friend> found;
    std::ranges::copy_if(friends, std::back_inserter(found),
                         [&wanted](const Friend& each) { return lowerCase(each.name).starts_with(wanted); });
    return found;
}

std::vector<std::string> recipientsOfAll(const std::vector<Friend>& friends, Random& random) {
    const int total = static_cast<int>(friends.size()), count = std::min(total, mostRecipients);
    // With 100 friends the count is 30 and the limit of the start is 70, so the run stays within
    // index 99. With 30 or fewer the limit is 0 and everybody is taken.
    const int start = random.integer(0, total - count);
    std::vector<std::string> ids;
    for (int index = start; index < start + count; ++index)
        ids.push_back(friends[index].id);
    return ids;
}

} // namespace game
