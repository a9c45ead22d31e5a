/*
 * Follows special offers from the sale data to the lobby: which offer is chosen, when its artwork
 * is accepted, and that the player can still reach the store if the artwork fails. The first two
 * tests hand made-up data straight to PackOffer and OfferArtwork. The last plays the whole path in
 * a Rig on iOS, with the artwork first cut short, then dropped, then let through.
 */
#include "game/economy/OfferArtwork.h"
#include "game/economy/PackOffer.h"
#include "support/Rig.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace game;

namespace {

TEST(PackOffer, IsTheFirstThatNamesAKnownPackAndAFile) {
    const GameSetup setup{.storedata = {{"6", {{"61", "start"}}}, {"7", {{"71", "a"}, {"73", "c"}}}}};
    // Ids may be numbers or strings. Pack 72 is not in the setup and leaves an empty place among
    // the store ids, so the offer reads "c", "c", "", "a", joined as "c c  a" with two blanks.
    const std::string combo = R"({"pack_id": [73, 72, "71"], "bg_img_url": "c"})";
    // A valid starter pack wins over the combo pack. Pack 71 is no starter pack in this setup, so
    // that case falls through to the combo. The file name is escaped, which turns "../a b?c" into
    // "..%2Fa%20b%3Fc", while a bare ".." is refused. A combo whose pack_id is a single number
    // instead of a list gives no offer.
    const struct {
        std::string starter, combo, chosen;
    } cases[] = {
        {R"({"pack_id": "61", "bg_img_url": "s"})", combo, "s start"},
        {R"({"pack_id": 61, "bg_img_url": "../a b?c"})", "0", "..%2Fa%20b%3Fc start"},
        {R"("0")", combo, "c c  a"},
        {R"({"pack_id": 71, "bg_img_url": "s"})", combo, "c c  a"},
        {R"({"pack_id": 61, "bg_img_url": ".."})", "0", ""},
        {R"({"pack_id": 61})", R"({"pack_id": 71, "bg_img_url": "c"})", ""},
        {"[61]", "null", ""},
        {"0", "0", ""},
    };
    for (const auto& each : cases) {
        const std::string sale =
            R"({"starter_pack": )" + each.starter + R"(, "combo_pack": )" + each.combo + "}";
        // No offer becomes an empty PackOffer, which matches the cases that expect an empty text.
        const PackOffer offer = PackOffer::choose(Field::parse(sale), setup).value_or(PackOffer());
        std::string chosen = offer.artwork;
        for (const std::string& storeId : offer.storeIds)
            chosen += " " + storeId;
        EXPECT_EQ(chosen, each.chosen) << sale;
    }
}

TEST(OfferArtwork, IsRefusedUnlessEveryControlIsThereAndInBounds) {
    const net::Json sound = net::Json::parse(R"({"poster": [0, 0, 100, 100], "controls": {
        "closeBtn": {"at": [90, 0], "normal": [0, 100, 10, 10], "pressed": [10, 100, 10, 10]},
        "buy_btn_1": {"at": [0, 90], "normal": [20, 100, 50, 10]}}})");
    // The first newline ends the JSON header and the rest is the picture, so later newlines belong
    // to its bytes.
    const OfferArtwork artwork = OfferArtwork::read(sound.dump() + "\npicture\nbytes", 1);
    EXPECT_EQ(artwork.picture, "picture\nbytes");
    // The button images start at y 100 and are 10 high, so the picture needs 110 rows; with 109
    // they overrun it.
    EXPECT_TRUE(artwork.fits(100, 110));
    EXPECT_FALSE(artwork.fits(100, 109));
    // The header has buy_btn_1 alone, too few when 3 are asked for.
    EXPECT_THROW(OfferArtwork::read(sound.dump() + "\n", 3), BadData);
    // The blanks leave the JSON valid but make the header line too long.
    EXPECT_THROW(OfferArtwork::read(sound.dump() + std::string(5000, ' ') + "\n", 1), BadData);

    const std::pair<const char*, net::Json> faults[] = {{"/poster/2", 1281},
                                                        {"/poster/0", -1},
                                                        {"/controls/closeBtn", {}},
                                                        {"/controls/closeBtn/at/0", 1275},
                                                        {"/controls/closeBtn/normal/3", 0},
                                                        {"/controls/buy_btn_1/normal/1", 1e300}};
    for (const auto& [place, value] : faults) {
        // Each fault goes into a fresh copy, so a refusal has a single cause.
        net::Json header = sound;
        header[net::Json::json_pointer(place)] = value;
        EXPECT_THROW(OfferArtwork::read(header.dump() + "\n", 1), BadData) << place;
    }
}

TEST(OfferManager, NeverLeavesTheLobbyCovered) {
    Rig rig("--platform ios");
    rig.rewriteHttp("starterPack.offer", [](net::HttpResponse& response) { response.body.resize(2000); });
    rig.run("tap Login_Guest_01\n until specialSales*\n absent starterPack.offer");

    rig.run("network drop .offer\n restart\n include common/guest.inc\n wait 1\n tap BuyChips_01\n until Big "
            "Cash");

    // Lifts both the cut and the drop, so the artwork can load this time.
    rig.session().weather = {};
    rig.run("server bootup discount 0\n restart\n tap Login_Guest_01\n tap closeBtn\n tap BuyChips_01");
    EXPECT_EQ(rig.sent("specialPack").size(), 2);
}

} // namespace
