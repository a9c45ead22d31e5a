/*
 * Puts a friend's picture beneath each symbol in place of the reel background.
 */
#include "game/shows/PaytableMyPals.h"

#include "game/account/FacebookFriendsPic.h"
#include "game/layout/FriendsToReelVars.h"

namespace game {

void PaytableMyPals::underlay(Group& layer, const PaytableStrip::Symbol& symbol, const Image& /*shown*/) {
    Image& picture = layer.add(image("friendPic"));
    // The width is read before scaling: outside the row, a picture 100 wide moves in by 15 each
    // way.
    const double offset = symbol.inRow ? FriendsToReelVars::friendsPicPickerOffset : 0.15 * picture.width();
    picture.at(symbol.corner + Point{offset, offset})
        .scaled(symbol.scaleX, symbol.scaleY)
        .setTexture(FacebookFriendsPic(app).pictureOn(symbol.name));
}

} // namespace game
