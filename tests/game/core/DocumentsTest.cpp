/*
 * Reads the two documents the game starts from and checks which flaws are refused outright and
 * which are mended or left out. The start-up configuration throws without usable hosts, while the
 * setup drops a bad entry and keeps the rest.
 */
#include "game/core/BootupConfig.h"
#include "game/core/GameSetup.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

using namespace game;

TEST(BootupConfig, NeedsItsHostsAndKeepsItsTimeOutsSane) {
    for (const char* text : {"[]", "{}"})
        EXPECT_THROW(BootupConfig::read(Field::parse(text)), BadData) << text;
    // The gateway and the resource host, as the answer gives them.
    const std::pair<const char*, const char*> urls[] = {
        {R"("https://g")", "null"},
        {"null", R"("http://r/res")"},
        {R"("")", R"("http://r/res")"},
        {R"("g")", R"("http://r/res")"},
        {R"("https://g")", "7"},
        {R"("https://g")", R"("/res")"},
        {R"("http:0/127.0.0.1:80/lmc/gateway")", R"("http://r/res")"},
        {R"("https:///lmc/gateway")", R"("http://r/res")"},
    };
    // In each pair at most one half is at fault, so the throw must come from that half. Among the
    // bad ones are a path without a host, one slash where two are needed, and an empty host after
    // three slashes.
    for (const auto& [gateway, resources] : urls) {
        // Doubled braces stand for single ones in the format, so only the two bare pairs are
        // filled.
        const std::string text =
            fmt::format(R"({{"amf_smartGate_url": {}, "base_res_url": {}}})", gateway, resources);
        EXPECT_THROW(BootupConfig::read(Field::parse(text)), BadData) << text;
    }

    const BootupConfig config = BootupConfig::read(Field::parse(
        R"({"amf_smartGate_url": "https://g", "base_res_url": "http://r", "amf_dfault_delay": "5.9",
            "amf_istore_delay": 0.5})"));
    // The text "5.9" is read as a number and cut to 5. Cutting 0.5 would leave a time-out of 0, so
    // 15 is used instead.
    EXPECT_EQ(config.AMF_DEFAULT_DELAY, 5);
    EXPECT_EQ(config.AMF_ISTORE_DELAY, 15);
}

TEST(GameSetup, LeavesOutWhatCouldBecomeAPathAndKeepsSoundsInPlace) {
    int complaints = 0;
    const GameSetup setup = GameSetup::read(R"({
        "room_info": [{"id": 1, "name_en": "../up", "req_level": 1, "lobby_pos_id": 1},
                      {"id": 2, "name_en": "Soon", "req_level": "0", "lobby_pos_id": 2}],
        "sounds": [{"url": "a/b.mp3"}, {"url": "c.mp3"}],
        "bet_info": [{"bet_chips": 1, "req_level": 1}, {"bet_chips": "2", "req_level": 3},
                     {"bet_chips": 5, "req_level": 4}],
        "storedata": {"6": [{"store_id": "p", "chips": 10}]}})",
                                            [&](const std::string&) { ++complaints; });

    // Only the second room stays, as the first one's name would climb out of its folder. A
    // required level of 0 keeps it shut even at level 99.
    ASSERT_EQ(setup.roomArray.size(), 1);
    EXPECT_FALSE(setup.roomArray[0].opensAt(99));
    EXPECT_EQ(complaints, 1);
    // The refused sound leaves an empty entry, so that c.mp3 keeps index 1.
    EXPECT_THAT(setup.soundArray, testing::ElementsAre("", "c.mp3"));
    // At level 3 the bet of 5 is still missing, since it needs level 4.
    EXPECT_THAT(setup.betStepsAt(3), testing::ElementsAre(1, 2));
    EXPECT_EQ(setup.storedata.at("6").at(0).store_id, "p");
}
