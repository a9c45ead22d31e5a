// Bakes the offers' artwork, which the local server hands out. Chips and prices come from the server's own
// data, so a poster never promises anything else.

#include "art/economy/Riches.h"
#include "offers/Poster.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <fstream>

using namespace baker;
using nlohmann::json;

namespace {

// In stage pixels: 220 remain on either side of the 1280, and `middle` is (640, 370).
constexpr Rect frame{220, 90, 840, 560};
constexpr Point middle = frame.centre();
// Positions in the server's `storedata` list, so they must change whenever the groups there are
// reordered.
constexpr int starterGroup = 6, comboGroup = 7;

// Gives a reference into `group`, which must outlive it. The first match wins, and types count:
// the number 5 does not match the string "5".
const json& packOf(const json& group, const json& id) {
    for (const json& pack : group)
        if (pack.at("id") == id)
            return pack;
    throw std::runtime_error("there is no pack " + id.dump());
}

// Paints what the posters share, then `content` on top of it. The band is 0 because the ribbon
// carries the heading; centred 14 below the frame's top and 104 tall, it rises 38 above the frame.
Poster framed(const Palette& palette, std::string_view heading, const Drawing& content) {
    Poster poster([&](Canvas& c) {
        popupFrame(c, frame, 0, palette);
        c.clip(rounded(frame.inset(16, 20), 20), [&] { confetti(c, {frame.x, frame.y, frame.w, 100}, 36); });
        ribbon(c, around({middle.x, frame.y + 14}, 600, 104), red, heading);
        content(c);
    });
    // The button is a control rather than part of the picture, and overhangs the frame's corner by
    // 10 to the right and 14 upwards.
    poster.control("closeBtn", {frame.right() - 54, frame.y - 14, 64, 64}, closeButton);
    return poster;
}

void treasure(Canvas& c, Point base, double radius, int wealth) {
    const Point heart = base.moved(0, -radius * 1.3);
    rays(c, heart, radius * 4.2, sunlight.alpha(0.55));
    glow(c, heart, radius * 3, sunlight.alpha(0.6));
    riches::chipHeap(c, base, radius, wealth);
    sparkles(c, around(heart, radius * 6, radius * 3.6), 6, radius * 0.36);
}

void discountTag(Canvas& c, Point centre, double radius, const json& percent) {
    riches::burst(c, centre, radius);
    // `dump` writes the value as JSON, so a number gives 20% but a string would keep its quotes.
    text(c, percent.dump() + "%\nOFF", centre, {.size = radius * 0.56, .outline = 0x5C0A0E, .turn = -10});
}

void oldPrice(Canvas& c, Point centre, double size, const json& pack) {
    const Rect ink = text(c, "$" + pack.at("original").dump(), centre, {.size = size});
    // The stroke follows the box that `text` returns and overshoots it by 5% on either side, so it
    // fits a price of any length.
    c.stroke(polyline({ink.at(-0.05, 0.8), ink.at(1.05, 0.2)}), Color(0xFF3A30), size * 0.1);
}

Drawing priceButton(const json& pack, const std::string& prefix) {
    // The label is built now and kept by value, so the drawing does not depend on `pack` or
    // `prefix` living on.
    return [label = prefix + "$" + pack.at("dollar").dump()](Canvas& c) { labelButton(c, label); };
}

Poster starterPack(const json& pack) {
    Poster poster = framed(fruitPalette, "STARTER PACK", [&](Canvas& c) {
        treasure(c, {450, 430}, 50, 3);
        discountTag(c, {316, 232}, 66, pack.at("discount"));
        text(c, "A flying start!", {836, 224}, {.size = 50, .face = Face::script});
        title(c, pack.at("chips").dump(), {836, 316}, 104, 360, Face::block);
        title(c, "CHIPS", {836, 400}, 60, 0, Face::block);
        oldPrice(c, {836, 470}, 40, pack);
    });
    // The name is the key of this control in the poster's JSON; the single offers use the same one
    // as the first column of the combo.
    poster.control("buy_btn_1", around({middle.x, 566}, 400, 90), priceButton(pack, "BUY FOR "));
    return poster;
}

Poster comboPack(const json& group, const json& ids) {
    // Centres lie at 378, 640 and 902. The panels are 246 wide, which leaves 16 between them.
    const auto column = [](int index) { return middle.x + (index - 1) * 262; };
    Poster poster = framed(lobbyPalette, "COMBO DEALS", [&](Canvas& c) {
        for (int index = 0; index < 3; ++index) {
            // Fewer than three ids make `at` throw; further ones are ignored.
            const json& pack = packOf(group, ids.at(index));
            const double x = column(index);
            panel(c, around({x, 392}, 246, 440), 20);
            // The heaps get richer from left to right, by position and not by the packs' chips.
            treasure(c, {x, 344}, 30, index + 1);
            discountTag(c, {x + 78, 214}, 44, pack.at("discount"));
            title(c, pack.at("chips").dump(), {x, 410}, 54, 220, Face::block);
            title(c, "CHIPS", {x, 454}, 30, 0, Face::block);
            oldPrice(c, {x, 498}, 28, pack);
        }
    });
    // Controls can be added only once the poster exists, hence a second loop. It goes through
    // `ids` in the same order, so each button lies under its own pack.
    for (int index = 0; index < 3; ++index)
        poster.control(fmt::format("buy_btn_{}", index + 1), around({column(index), 564}, 184, 72),
                       priceButton(packOf(group, ids.at(index)), ""));
    return poster;
}

Poster specialPack(const json& discount) {
    Poster poster = framed(monsterPalette, "SPECIAL SALE", [&](Canvas& c) {
        // The two heaps stand 240 to either side of the middle, leaving room for the large tag
        // between them.
        treasure(c, {400, 400}, 40, 3);
        treasure(c, {880, 400}, 40, 3);
        discountTag(c, {middle.x, 300}, 124, discount);
        title(c, "on every pack in the store!", {middle.x, 474}, 52);
    });
    // This offer covers the whole store, so the button names no price.
    poster.control("buy_btn_1", around({middle.x, 568}, 400, 90),
                   [](Canvas& c) { labelButton(c, "TO THE STORE", orange); });
    return poster;
}

void bake(const std::string& data, const std::string& out) {
    // A file that cannot be opened reads as empty, which makes `parse` throw.
    const auto read = [&](const char* name) { return json::parse(std::ifstream(data + "/" + name)); };
    // Both are held here because the references below, and the packs found later, point into them.
    const json offers = read("offers.json"), groups = read("game_setup.json").at("storedata");
    const json &starter = offers.at("starter_pack"), &combo = offers.at("combo_pack");
    const auto fileOf = [&](const json& offer) {
        return out + "/" + offer.at("bg_img_url").get<std::string>();
    };

    // Each poster is saved before the next is made, so an error leaves the earlier files in place.
    // The first two take their paths under `out` from the offers' data, while the last has a fixed
    // one.
    starterPack(packOf(groups.at(starterGroup), starter.at("pack_id"))).save(fileOf(starter));
    comboPack(groups.at(comboGroup), combo.at("pack_id")).save(fileOf(combo));
    specialPack(read("bootup.json").at("discount")).save(out + "/specialSales/specialPack.offer");
}

} // namespace

// Exits with 2 on wrong arguments and with 1 when data is missing, a poster cannot be made or a
// file cannot be written.
int main(int count, char** arguments) {
    if (count != 3) {
        fmt::print(stderr, "usage: bake-offers SERVER_DATA_FOLDER OUTPUT_FOLDER\n");
        return 2;
    }
    try {
        bake(arguments[1], arguments[2]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "bake-offers: error: {}\n", error.what());
        return 1;
    }
}
