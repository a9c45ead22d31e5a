/*
 * Keeps one optional record per position, filled from a loaded list or pick by pick through put(),
 * and turns them into JSON once complete() holds.
 */
#include "game/buddies/FriendSymbolList.h"

#include "game/layout/FriendsToReelVars.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace game {

int FriendSymbolList::slotAt(int position) {
    return position == wildPosition ? FriendsToReelVars::wildSlot : position + 1;
}

FriendSymbolList::FriendSymbolList(const std::vector<FriendSymbol>& loaded) {
    // A short list is dropped whole rather than loaded in part; entries beyond the twelfth are
    // ignored.
    if (loaded.size() < size)
        return;
    for (int position = 0; position < size; ++position)
        records_[position] = {position + 1, loaded[position]};
}

bool FriendSymbolList::complete() const {
    return std::ranges::all_of(records_, [](const auto& record) { return record.has_value(); });
}

bool FriendSymbolList::put(int position, FriendSymbol picked) {
    // The record at `position` is checked too, so putting the same friend there again is also
    // refused. A different friend replaces the one there.
    for (const auto& record : records_)
        if (record && record->entry.friend_id == picked.friend_id)
            return false;
    records_.at(position) = {slotAt(position), std::move(picked)};
    return true;
}

// value() throws on an empty record, so complete() has to be true first.
std::string FriendSymbolList::json() const {
    net::Json list = net::Json::array();
    for (const auto& record : records_) {
        const auto& [symId, entry] = record.value();
        list.push_back({{"symId", symId}, {"sym", entry.sym}, {"friend_id", entry.friend_id}});
    }
    return list.dump();
}

} // namespace game
