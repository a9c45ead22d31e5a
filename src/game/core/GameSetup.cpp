/*
 * Parses the game-setup document into lists of bets, rooms, sounds, packs and post templates. A
 * text that is no object is refused as a whole. Below that, readEach() runs one small reader per
 * entry, and a reader rejects its entry by throwing BadData, which costs the list that entry
 * alone.
 */
#include "game/core/GameSetup.h"

#include "game/core/Paths.h"

namespace game {

namespace {

using Complain = std::function<void(const std::string&)>;

// Catches BadData and nothing else, so another kind of exception ends the whole read. The entries
// kept stay in the document's order.
template <class Read>
auto readEach(const Field& list, Read read, const Complain& complain) {
    std::vector<decltype(read(list))> entries;
    for (const Field& entry : list.values()) {
        try {
            entries.push_back(read(entry));
        } catch (const BadData& fault) {
            complain(fault.what());
        }
    }
    return entries;
}

// A bet of 0 or less is dropped, so the steps offered later are above 0.
BetInfo readBet(const Field& bet) {
    const double chips = bet["bet_chips"].amount();
    if (chips <= 0)
        bet["bet_chips"].refuse("is no bet");
    return {chips, bet["req_level"].integer()};
}

RoomInfo readRoom(const Field& room) {
    const std::string name = room["name_en"].text();
    if (!isPlainName(name))
        room["name_en"].refuse("is not a plain name");
    return {room["id"].text(), name, room["req_level"].integer(0), room["lobby_pos_id"].text()};
}

// Gives an empty name where the other readers would refuse: sounds are known by position, and a
// dropped entry would shift the numbers of those after it.
std::string readSound(const Field& sound) {
    const std::string file = sound["url"].textOr("");
    return isPlainName(file) ? file : "";
}

// A pack needs its store_id and chips; the texts that are just shown may be missing.
ChipPack readPack(const Field& pack) {
    return {.id = pack["id"].textOr(""),
            .store_id = pack["store_id"].text(),
            .chips = pack["chips"].amount(),
            .original = pack["original"].textOr(""),
            .discount = pack["discount"].textOr(""),
            .dollar = pack["dollar"].textOr("")};
}

// Locale texts are counted from 1, so the fallback 0 names none of them.
PostTemplate readTemplate(const Field& entry) {
    const Field data = entry["data"];
    return {.name = entry["name"].textOr(""),
            .title = data["name"].integerOr(0),
            .caption = data["caption"].integerOr(0),
            .description = data["description"].integerOr(0),
            .link = data["link"].textOr(""),
            .picture = data["picture"].textOr(""),
            .action = data["action"].textOr(""),
            .object_url = data["object_url"].textOr("")};
}

} // namespace

GameSetup GameSetup::read(std::string_view text, const Complain& complain) {
    const Field document = Field::parse(text);
    if (!document.isObject())
        document.refuse("is no game-setup document");

    GameSetup setup{.betArray = readEach(document["bet_info"], readBet, complain),
                    .roomArray = readEach(document["room_info"], readRoom, complain),
                    .soundArray = readEach(document["sounds"], readSound, complain),
                    .virality = readEach(document["virality"], readTemplate, complain)};

    // The groups may come as an object, whose keys become the group numbers, or as a list, whose
    // positions do: the first group is then "0", the second "1".
    const Field store = document["storedata"];
    if (store.isObject()) {
        for (const auto& [number, group] : store.members())
            setup.storedata[number] = readEach(group, readPack, complain);
    } else {
        for (int number = 0; const Field& group : store.values())
            setup.storedata[std::to_string(number++)] = readEach(group, readPack, complain);
    }
    return setup;
}

// Keeps the order of betArray without sorting, so the steps rise as long as bet_info does. With
// required levels 1, 5 and 10, level 5 gets the first two.
std::vector<double> GameSetup::betStepsAt(int level) const {
    std::vector<double> steps;
    for (const BetInfo& bet : betArray)
        if (bet.req_level <= level)
            steps.push_back(bet.bet_chips);
    return steps;
}

} // namespace game
