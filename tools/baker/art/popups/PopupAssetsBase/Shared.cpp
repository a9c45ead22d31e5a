#include "kit/Kit.h"

using namespace baker;

const Recipe recipe([](Bakery& out) {
    out.atlas("Popups", "PopupAssetsBase.png").add("Friends_Base", 900, 520, [](Canvas& c) {
        popupFrame(c, c.box(), 80);
    });
});
