/*
 * Bakes the table, the cards and the buttons of a game of high or low. The suits are paths in a
 * small unit box, and pip scales them both for the atlas and for the cards fanned out on the
 * table. The table leaves a lit place for the card and wells for the amounts, at the positions of
 * the layout table. The recipe writes the background and the smoke as files of their own and puts
 * the rest into one atlas.
 */
#include "Riches.h"
#include "game/layout/GambleGameVars.h"

using namespace baker;

namespace {

using Vars = game::GambleGameVars;

constexpr Palette felt{"Gamble", "Double Up", 0x1C9A56, 0x05361E, 0x9CFFC0, 0x03180E, green, {}};
constexpr double cardWidth = 149, cardHeight = 189;
constexpr Color suitRed{0xED1414}, suitBlack{0x14141C};

/// The suits are drawn in a box from -1 to 1.
Path heart() {
    // The control points reach out to 1.5, but the curve itself comes only to about 0.87 on either
    // side, so the heart stays in the box.
    return Path()
        .move({0, 1})
        .curve({-1.5, -0.1}, {-0.75, -1.45}, {0, -0.5})
        .curve({0.75, -1.45}, {1.5, -0.1}, {0, 1})
        .close();
}

Path diamond() {
    return Path()
        .move({0, -1})
        .curve({0.3, -0.4}, {0.78, 0})
        .curve({0.3, 0.4}, {0, 1})
        .curve({-0.3, 0.4}, {-0.78, 0})
        .curve({-0.3, -0.4}, {0, -1})
        .close();
}

Path stem() {
    return Path()
        .move({0, 0})
        .curve({0.05, 0.8}, {0.4, 1})
        .line({-0.4, 1})
        .curve({-0.05, 0.8}, {0, 0})
        .close();
}

struct Suit {
    const char* name;
    Color color;
    std::vector<Path> parts;
};

// The order matters to fan, which picks from the first three by index. The names go into the atlas
// just as they are spelt here.
std::vector<Suit> suits() {
    // The third suit is a heart turned upside down, whose notch comes to y = 0.3 and hides the top
    // of the stem. In the fourth, the three large circles each stop about 0.08 short of the
    // centre, and the small circle fills that hole.
    return {{"hearts", suitRed, {heart()}},
            {"diamonds", suitRed, {diamond()}},
            {"speads", suitBlack, {heart().scaled(1, -0.88).moved(0, -0.14), stem()}},
            {"clubb",
             suitBlack,
             {circle({0, -0.52}, 0.44), circle({-0.48, 0.2}, 0.44), circle({0.48, 0.2}, 0.44),
              circle({0, 0}, 0.25), stem()}}};
}

void pip(Canvas& c, const Suit& suit, Point centre, double radius, Color color) {
    // The parts overlap and are filled one by one, so the colour should be opaque: a translucent
    // one would show darker where they meet.
    for (const Path& part : suit.parts)
        c.fill(part.scaled(radius, radius).moved(centre.x, centre.y), color);
}

void cardFront(Canvas& c) {
    plate(c, c.box().inset(1),
          {.fill = {white, 0xF2ECDC}, .radius = 13, .rim = 2, .rimFill = silver, .gloss = 0, .shadow = 0});
}

void cardBack(Canvas& c) {
    cardFront(c);
    const Rect field = c.box().inset(9);
    c.clip(rounded(field, 8), [&] {
        c.fill(field, Paint{0xE8382E, 0x8C0C18}.radial());
        // The lines run at 45 degrees and move cardHeight sideways on their way down. Starting
        // that far to the left, at -189, lets them cover the left side too, and the clip cuts off
        // what hangs over.
        for (double x = -cardHeight; x < cardWidth; x += 16) {
            c.stroke(polyline({{x, 0}, {x + cardHeight, cardHeight}}), sunlight.alpha(0.3), 1.2);
            c.stroke(polyline({{x, cardHeight}, {x + cardHeight, 0}}), sunlight.alpha(0.3), 1.2);
        }
    });
    rim(c, field, 8, 2.5);
    disc(c, c.centre(), 40, {.fill = navy, .rim = 4, .gloss = 0.5});
    title(c, "?", c.centre(), 58, 0, Face::block);
}

void fan(Canvas& c, Point foot, std::initializer_list<const char*> ranks) {
    const std::vector<Suit> all = suits();
    for (int i = 0; const char* rank : ranks) {
        // For i = 0, 1, 2 the index is 0, 2, 1, so a fan shows red, black, red. It never passes 2,
        // which leaves the fourth suit out.
        const Suit& suit = all[i * 2 % 3];
        // Three cards turn by -19, 0 and 19 degrees about the foot. The 1 taken off centres a fan
        // of three, so another number of ranks would lean to one side.
        c.with({.about = foot, .turn = (i++ - 1) * 19.0}, [&] {
            const Rect card = around(foot.moved(0, -140), 96, 128);
            plate(c, card, {.fill = cream, .radius = 9, .rim = 0, .gloss = 0, .shadow = 4});
            caption(c, rank, card.at(0.2, 0.16), 30, suit.color);
            pip(c, suit, card.at(0.52, 0.58), 25, suit.color);
        });
    }
}

void table(Canvas& c) {
    backdrop(c, c.box(), felt);
    // The edge stays an open curve, lowest at y = 710 in the middle. The shadow and the wood close
    // copies of it, so that the gold stroke below follows the curve alone.
    const Path edge = Path().move({-20, 590}).curve({640, 830}, {1300, 590});
    c.soft(Path(edge).line({1300, 740}).line({-20, 740}).close().moved(0, -22), black.alpha(0.5), 10);
    c.fill(Path(edge).line({1300, 740}).line({-20, 740}).close(), wood);
    c.stroke(edge, gold, 6);

    const Rect slot{Vars::recX - 8, Vars::recY - 6, Vars::recWidth + 16, cardHeight + 28};
    const Rect tray = slot.inset(-16, -2);
    plate(c, tray, {.fill = wood, .radius = 24, .gloss = 0.3, .shadow = 8});
    well(c, slot, 12, 5, {felt.dark, 0x0A4226});
    const Point card{Vars::cardBtnX + cardWidth / 2, Vars::cardBtnY + cardHeight / 2};
    // The lit frame stands 6 units outside the card on each side. The clip holds its glow within
    // the well, or it would spill onto the tray.
    c.clip(slot.inset(5), [&] {
        c.layer({.glow = 8}, [&] { rim(c, around(card, cardWidth + 12, cardHeight + 12), 18, 4); });
    });

    const Rect win{Vars::winAmtTxtX, Vars::winAmtTxtY, Vars::winAmtTxtWidth, Vars::winAmtTxtHeight};
    well(c, win.inset(-18, -1), 26, 3);
    emoji(c, "🏆", win.at(0, 0.5).moved(-14, 0), 58);
    title(c, felt.title, {c.centre().x, 30}, 50);
    well(c, {340, Vars::betAmtTxtY - 1, 600, 83}, 20, 2);

    fan(c, {236, 640}, {"2", "4", "7"});
    fan(c, {1044, 640}, {"8", "Q", "K"});
    text(c, "LOW: 2 TO 7", {236, 598}, {.size = 24, .outline = felt.dark});
    text(c, "HIGH: 8 TO K", {1044, 598}, {.size = 24, .outline = felt.dark});
    text(c, "AN ACE ALWAYS WINS", {c.centre().x, 656}, {.size = 24, .fill = gold, .outline = felt.dark});
    // In the middle of the room either side of the tray.
    riches::chipHeap(c, {tray.x / 2, 318}, 20);
    riches::chipHeap(c, {(tray.right() + c.box().right()) / 2, 318}, 20);
}

/// Points up when `way` is 1, and down when it is -1.
void arrow(Canvas& c, double way, const char* word, const Paint& fill) {
    const Path up = polygon({{92, 8}, {176, 96}, {146, 96}, {146, 168}, {38, 168}, {38, 96}, {8, 96}});
    // The arrow is mirrored about its own middle, (92, 88), so it keeps its place in the picture.
    // With -1 the tip moves from y = 8 to y = 168.
    badge(c, up.scaled(1, way, {92, 88}), {.fill = fill, .rim = 6, .shadow = 3});
    // The word moves 16 units from the middle into the shaft, to y = 104 or 72. The shaft is 108
    // wide, so a width of 98 leaves 5 on each side.
    text(c, word, {92, 88 + way * 16}, {.size = 36, .outline = fill.last().darker(0.62), .width = 98});
}

constexpr Particles smoke{.count = 44,
                          .life = {0.55, 0.15},
                          .spread = {70, 30},
                          .angle = {270, 130},
                          .speed = {300, 90},
                          .startSize = {26, 10},
                          .endSize = {64, 20},
                          .endTurn = {0, 120},
                          .startColor = Color(0xFFF2C0, 0.7),
                          .endColor = sunlight.alpha(0)};

const Recipe recipe([](Bakery& out) {
    out.picture("GambleGame", "Background.jpg", 1280, 720, table);
    out.particles("Embedded/GambleGame_smoke.pex", smoke);

    Atlas& atlas = out.atlas("GambleGame", "GambleGame.png");
    atlas.add("cardFront", cardWidth, cardHeight, cardFront);
    atlas.add("cardBack", cardWidth, cardHeight, cardBack);
    // The loop keeps the vector from suits() alive only until it ends, and the drawing holds a
    // reference into it, so the drawing must have run by then.
    for (const Suit& suit : suits())
        atlas.add(suit.name, 46, 48, [&](Canvas& c) { pip(c, suit, {24, 26}, 18, suit.color); });
    atlas.button({"arrowHigh", "greyArrowFlip_1", "greyArrowFlip"}, 184, 182,
                 [](Canvas& c) { arrow(c, 1, "HIGH", orange); });
    atlas.button({"arrowLow", "greyArrow_1", "greyArrow"}, 184, 182,
                 [](Canvas& c) { arrow(c, -1, "LOW", blue); });
    atlas.add("chipsStack", 60, 42, [](Canvas& c) {
        chipStack(c, {19, 30}, 14, 5, 0x2F7CE8);
        chipStack(c, {41, 32}, 14, 4);
    });
    atlas.add("BTN_Take", 200, 80, [](Canvas& c) { labelButton(c, "TAKE", orange, "💰"); });
    atlas.button({"BTN_Try_01", "BTN_Try_02", "BTN_Try_03"}, 348, 92, [](Canvas& c) {
        plate(c, c.body(), {.fill = purple, .radius = 26, .rim = 4, .gloss = 0.6});
    });
});

} // namespace
