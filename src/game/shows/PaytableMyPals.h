#pragma once

#include "game/shows/Paytable.h"

namespace game {

/// The pay table of the buddies' room: each symbol shows its friend, as on the reels.
class PaytableMyPals : public Paytable {
public:
    explicit PaytableMyPals(App& app) : Paytable(app, PaytableStyle::buddies()) {}

private:
    void underlay(Group& layer, const std::string& name, const Image& symbol) override;
};

} // namespace game
