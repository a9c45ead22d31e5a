/*
 * Fills the Lobby atlas with the logo, the menu bar, the player's card, the chips corner and the
 * lock with its unlocking label. The recipe fetches the atlas once and passes it by reference to
 * the add helpers, which each contribute one group of sprites. Still pictures are plain drawings,
 * while lockLabel also takes the time t and is baked as 15 frames that do not loop.
 */
#include "../Silhouette.h"

using namespace baker;

namespace {

void addMenuBar(Atlas& atlas) {
    // Turns one symbol into two sprites, blue as _01 and orange as _02. The inner drawing captures
    // lit by reference, so it has to run within the same turn of the loop.
    const auto add = [&](const std::string& name, const std::function<void(Canvas&, Point)>& picture) {
        for (const bool lit : {false, true})
            atlas.add(name + (lit ? "_02" : "_01"), 84, 84, [&](Canvas& c) {
                disc(c, {42, 41}, 39.5, {.fill = lit ? orange : blue, .rim = 3.5});
                picture(c, {42, 41});
            });
    };
    add("Invite_Lobby", [](Canvas& c, Point centre) {
        c.layer({.shadow = 2}, [&] { silhouette(c, around(centre.moved(0, -4), 54, 52), snow); });
    });
    // Only the first entry spells out std::pair, from which the list's type is deduced. The
    // init-capture gives each drawing its own copy of the symbol's pointer.
    for (const auto& [name, symbol] :
         {std::pair{"Send_Lobby", "🎁"}, {"Friends_Lobby", "👫"}, {"Request_Lobby", "💌"}, {"Login_Lobby", "🔑"}})
        add(name, [symbol = symbol](Canvas& c, Point centre) { emoji(c, symbol, centre, 50); });
    add("Setting_Lobby",
        [](Canvas& c, Point centre) { emoji(c, "⚙️", centre, 53, {.tint = white.alpha(0.6)}); });
}

void addPlayerCard(Atlas& atlas) {
    atlas.add("Profile_Image_Lobby", 140, 140, unknownPlayer);
    atlas.add("Profile_Frame_Lobby", 163, 163, [](Canvas& c) {
        const Rect outer{4, 3, 155, 154};
        c.layer({.shadow = 3}, [&] {
            // Follows the inner edge of the rim drawn over it: inset by the rim's width of 9, with
            // a radius of 22 - 9 = 13.
            c.stroke(rounded(outer.inset(9), 13), 0x5C3408, 3);
            rim(c, outer, 22, 9);
        });
    });
    atlas.add("Level_Base_Lobby", 92, 92, [](Canvas& c) {
        badge(c, starShape({46, 46}, 41, 12, 0.83), {.fill = purple, .rim = 3.5, .gloss = 0.6});
    });
    atlas.add("ProgressBar_Base_Lobby", 270, 34, [](Canvas& c) { well(c, c.box().inset(1), 16); });
    atlas.add("ProgressBar_Frame_Lobby", 270, 34, [](Canvas& c) { rim(c, c.box().inset(0.5), 16.5, 3); });
    // Smaller than the 270 by 34 base and frame, which leaves 3 at each end and 3.5 above and
    // below when centred.
    atlas.add("ProgressBar_ColorBar_Lobby", 264, 27,
              [](Canvas& c) { plate(c, c.box(), {.fill = green, .radius = pill, .rim = 0, .shadow = 0}); });
}

void addChipsCorner(Atlas& atlas) {
    atlas.add("Base_Chips_Lobby", 336, 60, [](Canvas& c) { well(c, c.box().inset(1), 29, 3); });
    atlas.add("Chips_Icon", 74, 76, [](Canvas& c) { chip(c, {37, 37}, 34); });
    atlas.button({"BuyChips_01", "BuyChips_02"}, 74, 77, [](Canvas& c) {
        disc(c, {37, 37}, 35, {.fill = green, .rim = 3.5});
        sign(c, Sign::plus, {37, 37}, 38, 0x0A3008);
    });
    // Scenery.cpp clips its Bonus_Anim_ frames to the same body, at the same 330 by 70 and radius
    // 20, so a change of shape here has to be made there too.
    atlas.add("Bonus_BTN_Lobby_01", 330, 70, [](Canvas& c) {
        plate(c, c.body(), {.fill = blue, .radius = 20, .gloss = 0.6});
        emoji(c, "⏰", {40, 33}, 44);
        text(c, "NEXT\nBONUS", {122, 33}, {.size = 24, .width = 104});
        well(c, {177, 11, 139, 45}, 13, 2, snow);
    });
    atlas.add("Bonus_BTN_Lobby_02", 330, 70, [](Canvas& c) { labelButton(c, "COLLECT BONUS", orange, "🎁"); });
}

/// Lies over the whole of a room's icon, and darkens what is inside its rim.
void lock(Canvas& c) {
    c.fill(rounded({10, 8, 390, 278}, 21), Color(0x14063C, 0.44));
    emoji(c, "🔒", {58, 62}, 76, {.glow = sunlight.alpha(0.35)});
}

/// Unrolls in the first half of its frames; a light then crosses it.
void lockLabel(Canvas& c, double t) {
    // Cubing makes the label open fast and settle gently: the side inset is 131 at t = 0, 17.25 at
    // t = 0.25 and 1 from t = 0.5 on. Without the max, the cube would turn negative in the second
    // half and push the plate off the canvas.
    const double folded = std::pow(std::max(0.0, 1 - 2 * t), 3);
    c.layer({.alpha = std::min(1.0, 0.3 + 5 * t)}, [&] {
        plate(c, c.box().inset(1 + 130 * folded, 0.5),
              {.fill = {0xE8443A, 0xB8141C, 0x800A14}, .radius = 14, .gloss = 0.4, .shadow = 0});
    });
    // Maps the second half of t onto 0 to 1 for the light. Leaving out t = 1 ends the animation on
    // the plain label.
    if (t > 0.5 && t < 1)
        shine(c, c.box(), 2 * t - 1, 0.5);
}

const Recipe recipe([](Bakery& out) {
    Atlas& atlas = out.atlas("Lobby", "LobbySpriteSheet.png");
    atlas.add("Logo_LMC", 340, 164, [](Canvas& c) { logo(c, c.centre(), 320); });
    addMenuBar(atlas);
    addPlayerCard(atlas);
    addChipsCorner(atlas);
    atlas.add("lock", 410, 300, lock);
    atlas.frames("Level_Unlock_Anim_", {.count = 15, .loop = false}, 394, 60, lockLabel);
});

} // namespace
