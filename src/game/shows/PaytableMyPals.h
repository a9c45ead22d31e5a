#pragma once

#include "game/shows/Paytable.h"

namespace game {

/// The pay table of the buddies' room: each symbol shows its friend, as on the reels.
class PaytableMyPals : public Paytable {
public:
    explicit PaytableMyPals(App& app) : Paytable(app, PaytableStyle::buddies()) {}

private:
    void underlay(Group& layer, const PaytableStrip::Symbol& symbol, const Image& shown) override;
};

} // namespace game
