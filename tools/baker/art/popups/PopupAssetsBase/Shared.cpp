#include "art/popups/Bases.h"

using namespace baker;

const Recipe recipe([](Bakery& out) {
    // Opaque, since a friend's card hides the friends list behind it.
    out.atlas("Popups", "PopupAssetsBase.png").add("Friends_Base", baseWidth, cardHeight, [](Canvas& c) {
        c.fill(rounded(baseFace(c).inset(1), 14), {lobbyPalette.top, lobbyPalette.bottom});
        panel(c, baseFace(c));
    });
});
