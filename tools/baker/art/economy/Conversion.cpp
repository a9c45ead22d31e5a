/*
 * Bakes the popup that changes coins into chips: its base picture and its button. The base builds
 * its plate, panels and wells around the middles of the layout table's text boxes, so they follow
 * when the table changes.
 */
#include "Riches.h"
#include "game/layout/ConvertPopupVars.h"

using namespace baker;

namespace {

using Vars = game::ConvertPopupVars;

/// The middle of a box of the layout table, on the base picture.
Point middle(double x, double y, double width, double height) {
    return Rect{x - Vars::popupBaseX, y - Vars::popupBaseY, width, height}.centre();
}

void base(Canvas& c) {
    popupFrame(c, c.box(), 76);
    title(c, "Coins to Chips", {c.centre().x, 40}, 48);
    const Point rate = middle(Vars::convertMessageTxtX, Vars::convertMessageTxtY,
                              Vars::convertMessageTxtWidth, Vars::convertMessageTxtHeight);
    plate(c, around(rate.moved(-6, 0), 488, 42), {.fill = cream, .radius = pill, .rim = 2, .gloss = 0});

    const Point coins =
        middle(Vars::coinBlcTxtX, Vars::coinBlcTxtY, Vars::coinBlcTxtWidth, Vars::coinBlcTxtHeight);
    const Point chips =
        middle(Vars::chipsBlsTxtX, Vars::chipsBlsTxtY, Vars::chipsBlsTxtWidth, Vars::chipsBlsTxtHeight);
    for (Point amount : {coins, chips}) {
        // The panel runs from 145 above the amount to 35 below it. The well reaches only 24 below,
        // so 11 units of panel show under it.
        panel(c, around(amount.moved(0, -55), 196, 180));
        glow(c, amount.moved(0, -84), 84, sunlight.alpha(0.4));
        well(c, around(amount, 160, 48), 24);
    }
    coin(c, coins.moved(-40, -70), 34, 35);
    coin(c, coins.moved(42, -72), 34, -35);
    // The largest coin comes last so that it overlaps the two beside it.
    coin(c, coins.moved(0, -86), 46);
    riches::chipHeap(c, chips.moved(0, -50), 25);

    // The height comes from the coins alone, so the two amounts must stand on one line for the
    // disc to sit level between them.
    const Point between{(coins.x + chips.x) / 2, coins.y - 58};
    disc(c, between, 34, {.fill = green});
    sign(c, Sign::right, between.moved(2, 0), 34, 0x0A3008);
}

const Recipe recipe([](Bakery& out) {
    Atlas& atlas = out.atlas("ConversionPopup", "PopupAssetsConvert.png");
    atlas.add("Converter_BG", 606, 460, base);
    atlas.button({"ConvertPop_BTN_01", "ConvertPop_BTN_02"}, 254, 56,
                 [](Canvas& c) { plate(c, c.body(), {.fill = yellow}); });
});

} // namespace
