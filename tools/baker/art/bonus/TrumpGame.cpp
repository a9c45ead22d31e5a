/*
 * Bakes the pictures and the smoke of a card game whose cards show monsters. The recipe at the end
 * hands the drawing functions to one atlas, each with a name and a size, and then writes two
 * particle files. Backs, faces and the empty holder share one size, worked out from the layout
 * table, so one can take the place of another on the same spot. The two boxes place their rows and
 * fields from the same table, turned into the box's own coordinates.
 */
#include "art/machines/Materials.h"
#include "game/layout/TrumpGameVars.h"

using namespace baker;

namespace {

using Vars = game::TrumpGameVars;

/// Seven columns fill the table between its equal margins.
constexpr double cardWidth = (1280 - 2 * Vars::tabCardsX - 6 * Vars::tabCardsOffset) / 7, cardHeight = 152;
constexpr double boxWidth = 256, boxHeight = 178, corner = 14;
constexpr Color gloom{0x0A0618};
constexpr Paint crypt{0x1C1234, gloom};

struct Monster {
    std::string_view picture;
    Color aura;
};

// The order fixes the picture names: the recipe counts from 1, so the first entry becomes pic1 and
// the seventh pic7. Moving an entry gives its name to another monster.
constexpr Monster monsters[] = {{"🧛", 0xD0203C}, {"👻", 0x1E8CF0}, {"🎃", 0x7A2CD0}, {"🐲", 0xFF8514},
                                {"👹", 0x14A89A},    {"👽", 0x4CB824}, {"💀", 0xF0489E}};

void cardBack(Canvas& c) {
    const Rect card = c.body(), field = card.inset(9);
    const Point centre = card.centre();
    plate(c, card, {.fill = Paint{0x6A28B0, 0x2C0C5C}, .radius = corner, .rim = 4, .gloss = 0.35});
    // The stripes lean both ways and so cross into a lattice. The clip keeps them inside the field
    // and off the card's rim.
    c.clip(rounded(field, 8), [&] {
        for (double lean : {-0.8, 0.8})
            machine::stripes(c, field, 11, lean, gloom.alpha(0.16));
    });
    c.stroke(rounded(field, 8), sunlight.alpha(0.75), 1.5);
    for (double across : {0.12, 0.88})
        for (double down : {0.11, 0.89})
            sparkle(c, field.at(across, down), 9, sunlight);
    glow(c, centre, 62, monsterPalette.light.alpha(0.5));
    disc(c, centre, 38, {.fill = Paint{0xF0FFE8, 0x6CD8A0}.radial(), .rim = 3.5, .gloss = 0});
    emoji(c, "🦇", centre, 84, {.tint = Color(0x1C0838, 0.85)});
}

void cardFace(Canvas& c, const Monster& monster) {
    const Rect card = c.body(), field = card.inset(9);
    plate(c, card, {.fill = cream, .radius = corner, .rim = 2, .gloss = 0});
    c.clip(rounded(field, 8), [&] {
        // The one aura colours both the field and its edge, so a new monster needs no more than a
        // picture and a colour.
        c.fill(field, Paint{monster.aura.lighter(0.45), monster.aura.darker(0.3)}.radial());
        rays(c, field.centre(), 120, white.alpha(0.4), 12);
    });
    c.stroke(rounded(field, 8), monster.aura.darker(0.55), 2);
    emoji(c, monster.picture, field.centre(), 102, {.outline = white});
}

void holder(Canvas& c) {
    well(c, c.body(), corner, 3, crypt);
    c.stroke(rounded(c.body().inset(11), 7), monsterPalette.light.alpha(0.3), 2);
    glow(c, c.body().centre(), 60, monsterPalette.light.alpha(0.25));
    text(c, "?", c.body().centre(),
         {.size = 96, .face = Face::script, .fill = monsterPalette.light.alpha(0.45), .outline = clear});
}

void titleBar(Canvas& c) {
    plate(c, c.body().inset(38, 0),
          {.fill = Paint{0x6A28B0, 0x2C0C5C}, .radius = 22, .rim = 4, .gloss = 0.3});
    for (double across : {0.1, 0.9})
        emoji(c, "🎃", c.body().at(across, 0.5), 52);
}

void box(Canvas& c) {
    // Of the 178 units of height, 2 come off each end, and the move up then leaves all 4 free
    // below the plate.
    plate(c, c.box().inset(0, 2).moved(0, -2), {.fill = crypt, .radius = 10, .rim = 2, .gloss = 0});
}

void rewardBox(Canvas& c) {
    box(c);
    // Rows 1, 3, 5 and so on are tinted, and row 0 stays plain. The table gives each y on the
    // stage, so chartBaseY is taken off to get the place inside the box.
    for (int row = 1; row < std::ssize(Vars::winLevelY); row += 2)
        c.fill(Rect{2, Vars::winLevelY[row] - Vars::chartBaseY + 1, boxWidth - 4, Vars::arrowOffsetY},
               white.alpha(0.05));
}

void winBox(Canvas& c) {
    box(c);
    // The amount is placed on the stage by the layout table, so the box's own corner is taken off
    // first.
    const Rect amount{Vars::winAmtTxtX - Vars::winBaseX, Vars::winAmtTxtY - Vars::winBaseY,
                      Vars::winAmtTxtWidth, Vars::winAmtTxtHeight};
    glow(c, {boxWidth / 2, 46}, 84, Color(0x8232D2, 0.6));
    for (double x : {44.0, boxWidth - 48})
        chipStack(c, {x, 62}, 24, 5);
    well(c, amount.inset(-10, -2), 18, 3);
}

void arrow(Canvas& c) {
    badge(c, polygon({{6, 5}, {21, 13}, {6, 21}}),
          {.fill = yellow, .rim = 1.5, .rimFill = orange, .shadow = 0});
}

// An angle of 270 points up, as y grows downwards. The puffs swell from about 50 to about 96 and
// fade out, since the end colour has an alpha of 0.
constexpr Particles cardSmoke{.count = 44,
                              .life = {0.65, 0.2},
                              .spread = {62, 20},
                              .angle = {270, 35},
                              .speed = {120, 60},
                              .startSize = {50, 16},
                              .endSize = {96, 24},
                              .endTurn = {0, 120},
                              .startColor = {0x4CE0A0, 0.2},
                              .endColor = {0x8232D2, 0}};

const Recipe recipe([](Bakery& out) {
    Atlas& atlas = out.atlas("TrumpGame", "TrumpGame.png");
    atlas.add("cardBack", cardWidth, cardHeight, cardBack);
    for (int face = 1; const Monster& monster : monsters)
        atlas.add("pic" + std::to_string(face++), cardWidth, cardHeight,
                  [&](Canvas& c) { cardFace(c, monster); });
    atlas.add("holder", cardWidth, cardHeight, holder);
    atlas.add("Card_Title_Bar", 1280 - 2 * Vars::bannerX, 54, titleBar);
    atlas.add("Card_Box_Reward", boxWidth, boxHeight, rewardBox);
    atlas.add("Card_Box_Win", boxWidth, boxHeight, winBox);
    atlas.add("arrow", 24, 26, arrow);
    atlas.add("Card_Chips_01", 18, 18, [](Canvas& c) { chip(c, {9, 8}, 8); });
    atlas.add("Card_Chips_02", 18, 18, [](Canvas& c) {
        c.layer({.alpha = 0.45, .grey = 1}, [&] { chip(c, {9, 8}, 8); });
    });

    out.particles("Embedded/TrumpGame_smoke1.pex", cardSmoke);
    // Derived from the same settings, so a change to cardSmoke reaches both files.
    out.particles("Embedded/TrumpGame_smoke_hd.pex", cardSmoke.scaled(2));
});

} // namespace
