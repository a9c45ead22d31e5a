#include "app/routes/Routes.h"
#include "game/bonus/candy/CandyFactory.h"

namespace app {

using namespace game;

void addBonusRoutes(Router& router) {
    router.routePair<CandyFactory>("PickGangstar", "hidePickGangstar");
}

} // namespace app
