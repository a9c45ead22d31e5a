/*
 * Reads the server's data files into one Catalogue and answers questions about levels from it.
 * loadCatalogue keeps the bootup and offers documents as text and turns the others into typed
 * tables; a missing file stops it with an exception that names the file and the folder.
 */
#include "localserver/rules/Catalogue.h"

#include "localserver/storage/Resources.h"

#include <algorithm>

namespace localserver {
namespace {

std::string textOf(const std::string& name) {
    auto text = readResource(name);
    if (!text)
        throw std::runtime_error("the server's file " + name + " is missing from " + resourceFolder());
    return std::move(*text);
}

net::Field documentOf(const std::string& name) {
    return net::Field::parse(textOf(name));
}

// The coins in a gift come from the bootup document and not from the economy file, so the sum has
// one source.
Economy readEconomy(const net::Field& file, const net::Field& bootup) {
    return {.startingChips = file["starting_chips"].number(),
            .startingGifts = file["starting_gifts"].integer(0),
            .loginBonus = file["login_bonus"]["chips"].number(),
            .loginBonusSeconds = file["login_bonus"]["seconds"].integer(1),
            .feedReward = file["feed_reward"].number(),
            .giftCoins = bootup["gfits"]["coins"]["qty"].number(),
            .coinsPerChip = file["coins_per_chip"].number(),
            .dailyCoinLimit = file["daily_coin_limit"].number(),
            .gambleRetryProduct = file["gamble_retry_product"].text()};
}

// A row gives just its end, and its start is the end of the row before, or 0 for the first. Levels
// therefore join without gaps, and the order of the rows matters.
std::vector<Level> readLevels(const net::Field& file) {
    std::vector<Level> levels;
    for (const auto& row : file.elements())
        levels.push_back(
            {levels.empty() ? 0 : levels.back().end, row["end"].number(), row["reward"].number()});
    // Catalogue::level relies on there being at least one row to fall back on.
    if (levels.empty())
        file.refuse("holds no level");
    return levels;
}

} // namespace

// If the last of 10 rows runs from 900 to 1000, level 12 is 2 beyond it and 100 long, which gives
// 1100 to 1200 with the last row's reward.
Level Catalogue::level(int number) const {
    const int listed = std::clamp(number, 1, static_cast<int>(levels.size()));
    const Level& row = levels[static_cast<std::size_t>(listed - 1)];
    const double beyond = (number - listed) * (row.end - row.start);
    return {row.start + beyond, row.end + beyond, row.reward};
}

// Counts instead of searching, so the rooms need not be sorted by level.
int Catalogue::roomsOpenAt(int level) const {
    return static_cast<int>(
        std::ranges::count_if(rooms, [&](const Room& room) { return room.level <= level; }));
}

Catalogue loadCatalogue() {
    Catalogue catalogue{.bootupText = textOf("bootup.json"),
                        .offersText = textOf("offers.json"),
                        .levels = readLevels(documentOf("levels.json"))};
    const auto bootup = net::Field::parse(catalogue.bootupText);
    catalogue.facebookAppId = bootup["fbook_appId"].text();
    catalogue.economy = readEconomy(documentOf("economy.json"), bootup);

    const auto setup = documentOf("game_setup.json");
    // Parsed once and shared, as every room takes its lines from this list.
    const auto paylines = documentOf("paylines.json");
    for (const auto& step : setup["bet_info"].elements())
        catalogue.bets.push_back({step["bet_chips"].number(), step["req_level"].integer(1)});
    // A required level of 0 marks a room that is left out, and no file is read for it. For the
    // others the English name is also the file's name, so renaming a room means renaming its file.
    for (const auto& room : setup["room_info"].elements())
        if (room["req_level"].integer(0) > 0)
            catalogue.rooms.push_back(
                readRoom(room, documentOf("rooms/" + room["name_en"].text() + ".json"), paylines));
    // The store's packs come in groups, which are flattened into one list here.
    for (const auto& group : setup["storedata"].elements())
        for (const auto& pack : group.elements())
            catalogue.packs.push_back(
                {pack["id"].integer(), pack["store_id"].text(), pack["chips"].number()});
    return catalogue;
}

} // namespace localserver
