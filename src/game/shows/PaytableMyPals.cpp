#include "game/shows/PaytableMyPals.h"

#include "game/core/GlobalVars.h"
#include "game/layout/FriendsToReelVars.h"

namespace game {

void PaytableMyPals::underlay(Group& layer, const PaytableStrip::Symbol& symbol) {
    // The offset grows with the symbol, or the enlarged jackpot's window would miss its picture.
    const Point offset = Point{symbol.scaleX, symbol.scaleY} * FriendsToReelVars::friendsPicPickerOffset;
    Image& picture =
        layer.add(image("friendPic")).at(symbol.corner + offset).scaled(symbol.scaleX, symbol.scaleY);
    for (const auto& entry : app.globals.ZUVIR_SYMBOL_TEXTURE)
        if (entry && entry->symbol == symbol.name)
            picture.setTexture(entry->texture);
}

} // namespace game
