/*
 * Bakes the shop's popup, its two kinds of price row, and the button, icons and tags that go with
 * them. The rows come from one function, which takes the colours and the rim's width and places
 * the prices from the layout table. The pictures go into two atlases: the discount label has one
 * to itself, and the rest share the other.
 */
#include "Riches.h"
#include "game/layout/StoreVars.h"

using namespace baker;

namespace {

using Vars = game::StoreVars;

void background(Canvas& c) {
    popupFrame(c, c.box(), 82);
    const Point head{c.centre().x, 43};
    title(c, "Buy Chips", head.moved(0, -2), 52);
    // The side mirrors the ornaments about the title, so each offset is given once, as a distance
    // from the middle.
    for (double side : {-1.0, 1.0}) {
        chip(c, head.moved(side * 214, 4), 19, 0x2E9E2A);
        chip(c, head.moved(side * 180, 0), 26);
        sparkle(c, head.moved(side * 158, -18), 11);
    }
    panel(c, {30, 112, c.width() - 60.0, 442}, 18);
}

void row(Canvas& c, const Paint& face, const Paint& tab, double rimWidth) {
    const Rect body = c.body();
    plate(c, body, {.fill = face, .rim = 0, .gloss = 0.5});
    c.clip(rounded(body.inset(1), 15), [&] {
        const Path flag = polygon(
            {body.at(0, 0), {142, body.y}, {164, body.centre().y}, {142, body.bottom()}, body.at(0, 1)});
        badge(c, flag, {.fill = tab, .rim = 2.5, .gloss = 0.4});
    });
    // The rim is drawn after the flag, because it has to cover the flag's cut edge along the left
    // side of the row.
    rim(c, body, 16, rimWidth);

    // The old price is struck out, and the new one lies on a field of its own.
    const double middle = body.centre().y + 1;
    // Half the text's width is added to find its middle, and pack1X is taken off to go from the
    // popup's coordinates to the row's.
    const Point old{Vars::packOrgCostTxtX + Vars::packOrgCostTxtWidth / 2 - Vars::pack1X, middle};
    c.stroke(polyline({old.moved(-42, 7), old.moved(42, -7)}), Color(0xC81418, 0.6), 2);
    // The field is 42 high and starts 22 above the line, which itself lies 1 below the row's
    // middle, so the field is centred on the row.
    plate(
        c, {Vars::packActCostTxtX - Vars::pack1X - 2, middle - 22, 156, 42},
        {.fill = {0xFAFFF0, 0xD6F5B4}, .radius = pill, .rim = 2, .rimFill = green, .gloss = 0, .shadow = 1});
}

void arrow(Canvas& c) {
    badge(c, polygon({{4, 11}, {28, 11}, {28, 3}, {48, 16}, {28, 29}, {28, 21}, {4, 21}}),
          {.fill = blue, .rim = 1.5, .rimFill = navy, .shadow = 1});
}

void discountTag(Canvas& c) {
    badge(c, polygon({{3, 22}, {20, 4}, {96, 4}, {96, 40}, {20, 40}}),
          {.fill = red, .rim = 2.5, .gloss = 0.5});
    c.fill(circle({16, 22}, 3), cream);
}

const Recipe recipe([](Bakery& out) {
    Atlas& atlas = out.atlas("Store", "StoreSpriteSheet.png");
    atlas.add("BuyChips_BG", 964, 616, background);
    atlas.button({"Buy_Chips_BTN_01", "Buy_Chips_BTN_02"}, 300, 80,
                 [](Canvas& c) { labelButton(c, "BUY NOW"); });
    atlas.add("Lable_Part_01", 880, 70, [](Canvas& c) { row(c, {0xF4FAFF, 0xB4D2F4}, navy, 2); });
    atlas.add("Lable_Part_02", 880, 70, [](Canvas& c) {
        row(c, {0xFFFCDC, 0xFFE07A}, {0xF0601E, 0xA8200E}, 5);
    });
    atlas.add("Chips_Icon_Buy_Chips", 72, 60, [](Canvas& c) {
        chipStack(c, {25, 42}, 20, 5, 0x2F7CE8);
        chip(c, {47, 34}, 19);
    });
    atlas.add("Arrow_Buy_Chips", 54, 34, arrow);
    atlas.add("DiscountBar", 102, 46, discountTag);

    out.atlas("Store", "StoreWarningPopup.png").add("Discount_Level", 124, 38, [](Canvas& c) {
        plate(c, c.body(), {.fill = red, .radius = 10, .rim = 2, .gloss = 0.5});
    });
});

} // namespace
