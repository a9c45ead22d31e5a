#include "art/slots/Controls.h"

using namespace baker;
using namespace baker::controls;

/// Every room's steppers and pay-table button take this look while the reels run.
const Recipe recipe([](Bakery& out) {
    Atlas& atlas = out.atlas("Lobby", "LobbySpriteSheet.png");
    atlas.button({.greyed = "Add_BTN_03_UI"}, stepper.w, stepper.h, stepButton(Sign::plus, blue));
    atlas.button({.greyed = "Less_BTN_03_UI"}, stepper.w, stepper.h, stepButton(Sign::minus, blue));
    atlas.button({.greyed = "PayTable_BTN_03_UI"}, payTable.w, payTable.h, payTableButton(blue));
});
