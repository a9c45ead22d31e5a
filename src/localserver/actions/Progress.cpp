#include "localserver/actions/Actions.h"

namespace localserver {
namespace {

// The game counts down on its own clock, which may be a moment ahead of this one.
constexpr int secondsOfGrace = 5;

} // namespace

Json collectLoginBonus(Call& call) {
    Player& player = call.player;
    require(call.backend.now() + secondsOfGrace >= player.bonusReadyAt, "the bonus is not ready yet");
    player.chips += call.economy().loginBonus;
    player.bonusReadyAt = call.backend.now() + call.economy().loginBonusSeconds;
    return {{"bonus_time_left", call.economy().loginBonusSeconds}};
}

Json levelUp(Call& call) {
    Player& player = call.player;
    const Level left = call.catalogue().level(player.level);
    require(call.params["new_level"].integer() == player.level + 1 && player.xp >= left.end,
            "that level has not been reached");
    player.chips += left.reward;
    const Level reached = call.catalogue().level(++player.level);
    return {{"min_range", reached.start}, {"max_range", reached.end}, {"level_rwd", reached.reward}};
}

} // namespace localserver
