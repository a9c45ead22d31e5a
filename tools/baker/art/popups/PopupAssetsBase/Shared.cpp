#include "art/popups/ProfileCard.h"

using namespace baker;

const Recipe recipe([](Bakery& out) {
    // Opaque, since a friend's card hides the friends list behind it.
    out.atlas("Popups", "PopupAssetsBase.png").add("Friends_Base", cardWidth, cardHeight, [](Canvas& c) {
        c.fill(rounded(c.box().inset(1), 14), {lobbyPalette.top, lobbyPalette.bottom});
        panel(c, c.box());
    });
});
