#include "game/shows/PaytableMyPals.h"

#include "game/account/FacebookFriendsPic.h"
#include "game/layout/FriendsToReelVars.h"

namespace game {

void PaytableMyPals::underlay(Group& layer, const std::string& name, const Image& symbol) {
    // The offset grows with the symbol, or the enlarged jackpot's window would miss its picture.
    const Point offset = Point{symbol.scaleX, symbol.scaleY} * FriendsToReelVars::friendsPicPickerOffset;
    layer.add(image("friendPic"))
        .at(Point{symbol.x, symbol.y} + offset)
        .scaled(symbol.scaleX, symbol.scaleY)
        .setTexture(FacebookFriendsPic(app).pictureOn(name));
}

} // namespace game
