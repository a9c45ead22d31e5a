/*
 * Answers questions about friends through findFriend, which gets the current friendCount; the list
 * of levels leaves out ids that it doesn't find, while the details refuse them.
 */
#include "localserver/actions/Actions.h"

#include <sstream>

namespace localserver {

Json getFriendLevels(Call& call) {
    std::map<std::string, int> levels;
    std::istringstream ids(call.params["friend_ids"].text());
    // For "a,b", where only "a" is a friend, the answer holds just the level of "a".
    for (std::string id; std::getline(ids, id, ',');)
        if (const auto person = findFriend(id, call.backend.friendCount))
            levels[id] = person->level;
    return {{"friends_info", levels}};
}

Json getFriendDetails(Call& call) {
    const auto person = findFriend(call.params["friend_id"].text(), call.backend.friendCount);
    require(person.has_value(), "there is no such friend");
    return {{"stats",
             {{"total_won", person->totalWon},
              {"last_unl_room", call.catalogue().roomsOpenAt(person->level)},
              {"total_spins", person->totalSpins}}}};
}

} // namespace localserver
