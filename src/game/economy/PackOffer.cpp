/*
 * Picks the player's offer: the starter pack if it is usable, otherwise the combo, otherwise none.
 */
#include "game/economy/PackOffer.h"

#include "net/Query.h"

#include <algorithm>

namespace game {

namespace {

constexpr std::string_view starterGroup = "6", comboGroup = "7";

// A `packId` that is no text becomes "", which is why packs without an id are passed over. Of
// several matches the last one wins.
std::string storeIdOf(const Field& packId, const GameSetup& setup, std::string_view group) {
    std::string storeId;
    if (const auto packs = setup.storedata.find(group); packs != setup.storedata.end())
        for (const ChipPack& pack : packs->second)
            if (!pack.id.empty() && pack.id == packId.textOr(""))
                storeId = pack.store_id;
    return storeId;
}

std::optional<PackOffer> offerOf(const Field& entry, const std::vector<Field>& packIds,
                                 const GameSetup& setup, std::string_view group) {
    const auto artwork = net::pathSegment(entry["bg_img_url"].textOr(""));
    PackOffer offer{.artwork = artwork.value_or("")};
    // Unknown packs stay in as empty ids, so positions still match the buy controls: {"a", "",
    // "c"} is an offer, three empty ids are none.
    for (const Field& packId : packIds)
        offer.storeIds.push_back(storeIdOf(packId, setup, group));
    if (!artwork || std::ranges::all_of(offer.storeIds, &std::string::empty))
        return {};
    return offer;
}

} // namespace

std::optional<PackOffer> PackOffer::choose(const Field& sale, const GameSetup& setup) {
    const Field starter = sale["starter_pack"], combo = sale["combo_pack"];
    if (auto offer = offerOf(starter, {starter["pack_id"]}, setup, starterGroup))
        return offer;
    const Field ids = combo["pack_id"];
    // Passes three ids however many are listed, so a combo's artwork needs three buy controls.
    return offerOf(combo, {ids[0], ids[1], ids[2]}, setup, comboGroup);
}

} // namespace game
