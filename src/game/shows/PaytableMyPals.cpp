#include "game/shows/PaytableMyPals.h"

#include "game/account/FacebookFriendsPic.h"
#include "game/layout/FriendsToReelVars.h"

namespace game {

void PaytableMyPals::underlay(Group& layer, const PaytableStrip::Symbol& symbol) {
    // The offset grows with the symbol, or the enlarged jackpot's window would miss its picture.
    const Point offset = Point{symbol.scaleX, symbol.scaleY} * FriendsToReelVars::friendsPicPickerOffset;
    layer.add(image("friendPic"))
        .at(symbol.corner + offset)
        .scaled(symbol.scaleX, symbol.scaleY)
        .setTexture(FacebookFriendsPic(app).pictureOn(symbol.name));
}

} // namespace game
