/*
 * Bakes the two gamble button pictures, sized by the slot controls' win box and stepper.
 */
#include "art/slots/Controls.h"

using namespace baker;

const Recipe recipe([](Bakery& out) {
    out.atlas("Popups", "PopupAssets.png")
        .button({"gambleButton_1", "gambleButton_2"}, controls::winBox.w, controls::stepper.h,
                [](Canvas& c) { labelButton(c, "GAMBLE", red, "🎲"); });
});
