/*
 * Paints the leaderboard's backdrop, its open and close tabs, the parts of a row and five numbered
 * animal portraits into the Leaderboard atlas. The recipe at the end pairs each sprite's name and
 * size with a drawing; background calls rosette for the medal, and tab builds one drawing per
 * arrow direction. The backdrop's positions are fixed numbers, so its size and its drawing have to
 * change together.
 */
#include "../Silhouette.h"

using namespace baker;

namespace {

constexpr Palette royal{.top = 0x5A22A8, .bottom = 0x1A0A44, .light = 0xC890FF};

/// The medal behind the player's own rank.
void rosette(Canvas& c, Point centre) {
    rays(c, centre, 130, sunlight.alpha(0.5));
    badge(c, starShape(centre, 66, 20, 0.88), {.fill = gold, .rim = 2, .gloss = 0});
    disc(c, centre, 51, {.fill = yellow, .rim = 3, .gloss = 0.7, .shadow = 0});
    emoji(c, "👑", centre.moved(0, -66), 58);
}

/// Runs off the screen on three sides; the tab sits on its right rim.
void background(Canvas& c) {
    // The canvas is 956 wide and the face 944, which leaves 12 on the right for the shadow filled
    // next.
    const Rect face{0, 0, 944, 720};
    c.fill(Rect{face.right(), 0, 12, face.h}, Paint{black.alpha(0.5), clear}.across());
    c.clip(face, [&] { backdrop(c, face, royal, 3); });
    panel(c, {16, 86, 272, 620}, 20);
    rosette(c, {151, 190});
    well(c, {34, 590, 234, 58}, 29, 2.5);

    const Rect head{0, 0, face.w, 75};
    c.fill(Rect{0, head.bottom(), head.w, 12}, {black.alpha(0.45), clear});
    c.fill(head, {0x9A52E8, 0x6428B8, 0x40147E});
    c.fill(Rect{0, 0, head.w, 36}, {white.alpha(0.25), white.alpha(0.05)});
    c.fill(Rect{0, head.bottom() - 2, head.w, 4}, gold);
    // Mirrors a trophy and two stars about x = 470; the trophies land at 294 and 646.
    for (const double side : {-1.0, 1.0}) {
        emoji(c, "🏆", {470 + side * 176, 37}, 52);
        star(c, {470 + side * 236, 38}, 17);
        star(c, {470 + side * 276, 38}, 12);
    }
    c.fill(Rect{face.right() - 7, 0, 7, face.h}, goldRim.across());
}

Drawing tab(Sign way) {
    return [way](Canvas& c) {
        // Starts at x = -24, further out than the radius of 20, so the left corners fall off the
        // canvas. On a 62-wide button the right edge lies at 59.
        plate(c, {-24, 1, c.width() + 21.0, c.height() - 6.0},
              {.fill = purple, .radius = 20, .rim = 3.5, .gloss = 0.6});
        emoji(c, "🏆", {27, 46}, 42);
        sign(c, way, {27, 98}, 26);
    };
}

void addAvatars(Atlas& atlas) {
    const std::pair<const char*, Paint> avatars[] = {
        {"🦊", blue}, {"🐼", green}, {"🦁", purple}, {"🐸", orange}, {"🦄", teal}};
    // The drawing holds avatar by reference, so it has to run before avatars goes out of scope.
    // The counter yields profilePic1 to profilePic5.
    for (int number = 1; const auto& avatar : avatars)
        atlas.add("profilePic" + std::to_string(number++), 140, 140, [&](Canvas& c) {
            c.fill(c.box(), avatar.second);
            rays(c, c.centre(), 110, white.alpha(0.35), 12);
            emoji(c, avatar.first, c.centre(), 106);
        });
}

const Recipe recipe([](Bakery& out) {
    Atlas& atlas = out.atlas("Leaderboard", "Leaderboard.png");
    atlas.add("LeaderBoard_BG", 956, 720, background);
    atlas.button({"BTN_Leaders_Open_01", "BTN_Leaders_Open_02"}, 62, 140, tab(Sign::right));
    atlas.button({"BTN_Leaders_Close_01", "BTN_Leaders_Close_02"}, 62, 140, tab(Sign::left));
    atlas.add("Leader_Slot_Base", 622, 78, [](Canvas& c) {
        plate(c, c.body(),
              {.fill = {0x4A2298, 0x281060}, .rim = 1.5, .rimFill = {0xB890F8, 0x5C34A8}, .gloss = 0.22});
    });
    atlas.add("Rank_Base_Leaders", 60, 60, [](Canvas& c) { disc(c, {30, 28}, 27, {.fill = yellow}); });
    atlas.add("Leader_Image_Base", 58, 58, [](Canvas& c) { c.fill(rounded(c.box(), 5), goldRim); });
    atlas.add("Leader_Image", 52, 52, unknownPlayer);
    addAvatars(atlas);
});

} // namespace
