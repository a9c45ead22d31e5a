/*
 * Gives each of the six bonus games an id that opens it and one that closes it. The ids are
 * matched exactly and don't always follow the class: `CandyFactory` opens on "PickGangstar", and
 * `VozizEdirive2` on "VozizEdirive".
 */
#include "app/routes/Routes.h"
#include "game/bonus/candy/CandyFactory.h"
#include "game/bonus/cards/TrumpGame.h"
#include "game/bonus/digging/GoldDigger.h"
#include "game/bonus/pinball/VozizEdirive2.h"
#include "game/bonus/wheel/FortuneWheel.h"
#include "game/bonus/zombies/RarevuZira.h"

namespace app {

using namespace game;

void addBonusRoutes(Router& router) {
    router.routePair<CandyFactory>("PickGangstar", "hidePickGangstar");
    router.routePair<TrumpGame>("TrumpGame", "hideTrumpGame");
    router.routePair<GoldDigger>("GoldDigger", "hideGoldDigger");
    router.routePair<FortuneWheel>("fortuneWheel", "hideFortuneWheel");
    router.routePair<VozizEdirive2>("VozizEdirive", "hideVozizEdirive");
    router.routePair<RarevuZira>("RarevuZira", "hideRarevuZira");
}

} // namespace app
