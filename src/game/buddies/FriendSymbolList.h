#pragma once

#include "game/core/MachineConfig.h"

#include <optional>

namespace game {

/// Which friend is on which symbol, by position: 0 to 10 are the picker's slots 1 to 11, and 11 is the
/// wild's.
class FriendSymbolList {
public:
    static constexpr int size = 12, wildPosition = size - 1;

    static int slotAt(int position);

    /// Full when a whole list was loaded, and otherwise empty.
    explicit FriendSymbolList(const std::vector<FriendSymbol>& loaded);

    bool complete() const;
    /// False, and nothing changes, for a friend who is on a symbol already.
    bool put(int position, FriendSymbol picked);
    void clear(int position) { records_.at(position).reset(); }

    /// The "frnds_info" of a complete list.
    std::string json() const;

private:
    struct Record {
        /// The slot, or for a record that was loaded its place in the list: the two differ for the wild.
        int symId;
        FriendSymbol entry;
    };

    std::array<std::optional<Record>, size> records_;
};

} // namespace game
