/*
 * Fills the HUDbuttons atlas in three steps, for the top bar, the XP bar and the control bar. All
 * three add to one atlas, so a name may be used only once across them. Each button is one drawing
 * with two or three names, from which Atlas::button derives the pressed and the greyed look.
 * Several control sizes come from Controls.h, and the caption widths from the game's layout
 * constants.
 */
#include "Controls.h"
#include "game/layout/Slots1GamescreenVars.h"

using namespace baker;
using namespace baker::controls;

namespace {

using Vars = game::Slots1GamescreenVars;

void counterPlate(Canvas& c) {
    // Of the 66 rows the face takes 6 to 60, which leaves room below for the shadow. The radius 27
    // is half its height, so the ends are half circles.
    const Rect face{2, 6, c.width() - 4.0, 54};
    c.soft(rounded(face.moved(0, 2), 27), black.alpha(0.5), 2);
    well(c, face, 27, 3);
}

/// It starts low, which leaves the message board room between the reels and the boxes.
Rect boxFace(const Canvas& c) {
    return {2, 4, c.width() - 4.0, c.height() - 4.0};
}

void box(Canvas& c) {
    well(c, boxFace(c), 14, 2.5, {0x030108, 0x0E0620});
}

/// The caption's dark teal needs a pale ground.
Drawing captionedBox(double captionWidth) {
    // Captures by value, because the drawing is called after captionedBox has returned and its
    // parameter is gone.
    return [=](Canvas& c) {
        box(c);
        // The inset 2.5 is the well's rim width and 11.5 = 14 - 2.5 its inner radius, so the clip
        // keeps the square tab inside the rim.
        const Rect face = boxFace(c).inset(2.5), tab{face.x, face.y, captionWidth + 3, face.h};
        c.clip(rounded(face, 11.5), [&] {
            c.soft(tab.moved(2, 0), black, 2);
            c.fill(tab, {white, 0xFFFBEE, 0xF0E2C0});
            c.fill(Rect{tab.right(), tab.y, 2, tab.h}, goldRim);
        });
    };
}

void addTopBar(Atlas& atlas) {
    atlas.button({"Home_01_HUD", "Home_02_HUD"}, 66, 68, [](Canvas& c) { labelButton(c, "", blue, "🏠"); });
    atlas.button({"Settings_01_HUD", "Settings_02_HUD"}, 66, 68, [](Canvas& c) {
        labelButton(c, "", blue);
        emoji(c, "⚙️", c.body().centre(), 42, {.tint = white.alpha(0.6), .outline = ink});
    });
    atlas.button({"Add_Coin_BTN_01_HUD", "Add_Coin_BTN_02_HUD"}, 60, 61, [](Canvas& c) {
        disc(c, c.body().centre(), 28, {.fill = green});
        sign(c, Sign::plus, c.body().centre(), 28, 0x0A3A08);
    });
    atlas.add("Place_Holder_HUD", 256, 66, counterPlate);
    atlas.add("Level_Base_HUD", 278, 72, [](Canvas& c) {
        well(c, {22, 6, 254, 54}, 27, 3);
        badge(c, starShape({34, 36}, 33, 5, 0.68), {.fill = purple, .rim = 3.5, .gloss = 0.6});
    });
    atlas.add("Coin_HUD", 56, 56, [](Canvas& c) { chip(c, {28, 27}, 26); });
    atlas.add("Jackpot_icon_HUD", 66, 68, [](Canvas& c) { emoji(c, "🏆", {33, 32}, 58); });

    atlas.add("Profile_Image_HUD", 54, 54, [](Canvas& c) {
        c.fill(c.box(), ice);
        // The shoulders reach down to 74, so the 54-high canvas cuts the ellipse to a bust.
        c.fill(circle({27, 21}, 11).add(ellipse({7, 34, 40, 40})), blue);
    });
    atlas.add("Profile_Frame_HUD", 54, 54, [](Canvas& c) { rim(c, c.box(), 6, 4); });
}

void addXpBar(Atlas& atlas) {
    atlas.add("XP_Progress_Frame_HUD", 196, 28, [](Canvas& c) { rim(c, c.box(), 10, 2); });
    // Pale, because the figures on the bar are black.
    atlas.add("XP_Progress_Base_HUD", 196, 28, [](Canvas& c) {
        c.fill(rounded(c.box().inset(2), 8), {0xBCB2D8, 0xF2EEFC, 0xDED6F0});
    });
    // Twelve narrower than the frame and 28 - 8 = 20 high against the base's 24, so the pale
    // ground still shows round it.
    atlas.add("XP_Progress_Highlight_HUD", 184, 28, [](Canvas& c) {
        plate(c, c.box().inset(0, 4),
              {.fill = {0xC4FA6E, 0x62D02C, 0x3CA81E}, .radius = 5, .rim = 0, .shadow = 0});
    });
}

void addControlBar(Atlas& atlas) {
    atlas.add("Box_01_UI", 216, 56, captionedBox(Vars::linelabelWidth));
    atlas.add("Box_Total_UI", payTable.w, 56, captionedBox(Vars::totalBetWidth));
    atlas.add("Box_Win_UI", winBox.w, winBox.h - 3, [](Canvas& c) {
        box(c);
        glow(c, {105, 84}, 26, sunlight.alpha(0.25));
        c.fill(Rect{16, 58, 178, 1.5},
               Paint{sunlight.alpha(0), sunlight.alpha(0.7), sunlight.alpha(0)}.across());
        title(c, "WIN", {105, 84}, 36, 0, Face::block);
        for (double x : {40, 170})
            star(c, {x, 85}, 12);
    });
    atlas.button({"Add_BTN_01_UI", "Add_BTN_02_UI"}, stepper.w, stepper.h, stepButton(Sign::plus, blue));
    atlas.button({"Less_BTN_01_UI", "Less_BTN_02_UI"}, stepper.w, stepper.h, stepButton(Sign::minus, blue));
    atlas.button({"PayTable_BTN_01_UI", "PayTable_BTN_02_UI"}, payTable.w, payTable.h, payTableButton(blue));
    // The third name adds a greyed look; the other buttons here leave it empty and get none.
    atlas.button({"MaxBet_BTN_01_UI", "MaxBet_BTN_02_UI", "MaxBet_BTN_03_UI"}, 130, 117,
                 [](Canvas& c) { labelButton(c, "MAX\nBET", orange); });
}

} // namespace

const Recipe recipe([](Bakery& out) {
    Atlas& atlas = out.atlas("HUDbuttons", "HUDbuttons.png");
    addTopBar(atlas);
    addXpBar(atlas);
    addControlBar(atlas);
});
