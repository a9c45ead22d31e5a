/*
 * Adds the closing cross to the BuyChips.png atlas, 64 by 64.
 */
#include "kit/Kit.h"

using namespace baker;

const Recipe recipe([](Bakery& out) {
    out.atlas("Popups", "BuyChips.png").add("Cross_BTN", 64, 64, closeButton);
});
