#pragma once

#include "game/core/Vocabulary.h"

#include <map>
#include <string>
#include <vector>

namespace game {

struct BetInfo {
    /// Per line.
    double bet_chips = 0;
    int req_level = 0;
};

struct RoomInfo {
    std::string id;
    /// A plain file name.
    std::string name;
    /// 0 is "Coming Soon".
    int req_level = 0;
    std::string lobby_pos_id;

    bool opensAt(int level) const { return req_level > 0 && req_level <= level; }
};

/// The prices and the discount are only ever shown, so they stay as the document writes them.
struct ChipPack {
    std::string id, store_id;
    double chips = 0;
    std::string original, discount, dollar;
};

struct PostTemplate {
    std::string name;
    /// Numbers of locale texts, counted from 1.
    int title = 0, caption = 0, description = 0;
    std::string link, picture, action, object_url;
};

/// The game-setup document: the catalogue of the game, every list in the document's order.
struct GameSetup {
    std::vector<BetInfo> betArray;
    std::vector<RoomInfo> roomArray;
    /// File names, known by their position. One that is not a plain name is empty.
    std::vector<std::string> soundArray;
    /// Packs by the number of their group.
    std::map<std::string, std::vector<ChipPack>, std::less<>> storedata;
    std::vector<PostTemplate> virality;

    /// Throws `BadData` when the text is no JSON object. A missing section is an empty list, and an entry
    /// that can't be used is left out and told to `complain`.
    static GameSetup read(std::string_view text, const std::function<void(const std::string&)>& complain);

    /// The bets per line that are offered at a level, smallest first.
    std::vector<double> betStepsAt(int level) const;
};

} // namespace game
