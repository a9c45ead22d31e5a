#include "app/routes/Routes.h"
#include "game/bonus/candy/CandyFactory.h"
#include "game/bonus/cards/TrumpGame.h"
#include "game/bonus/digging/GoldDigger.h"

namespace app {

using namespace game;

void addBonusRoutes(Router& router) {
    router.routePair<CandyFactory>("PickGangstar", "hidePickGangstar");
    router.routePair<TrumpGame>("TrumpGame", "hideTrumpGame");
    router.routePair<GoldDigger>("GoldDigger", "hideGoldDigger");
}

} // namespace app
