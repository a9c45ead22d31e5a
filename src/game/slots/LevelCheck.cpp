/*
 * Raises the player's level by one step and applies the server's answer. The level in the globals
 * goes up before the call, and the one in the HUD follows with the answer, so the difference
 * between them marks a call under way. The answer brings the new XP range and bet steps, then
 * either goes to the machine or, if that is gone, has the reward credited directly.
 */
#include "game/slots/LevelCheck.h"

#include "game/account/Virality.h"
#include "game/core/Balance.h"
#include "game/core/BetHud.h"
#include "game/core/GlobalVars.h"
#include "game/core/Lmc.h"
#include "game/core/LobbyState.h"
#include "game/core/MachineState.h"
#include "game/core/Numbers.h"
#include "game/slots/Experience.h"

#include <utility>

namespace game {

namespace {

struct LevelRange {
    double start = 0, end = 0;
    /// For completing the level.
    double reward = 0;

    static LevelRange read(const Field& answer) {
        return {answer["min_range"].amount(), answer["max_range"].amount(), answer["level_rwd"].amount()};
    }
};

/// True when the level has brought a bet step.
bool handleLevelup(App& app, const LevelRange& range) {
    GlobalVars& globals = app.globals;
    globals.CURRENT_LEVEL_XPSTART = range.start;
    globals.CURRENT_LEVEL_XPEND = range.end;
    app.hud.level = globals.CURRENT_LEVEL;
    showExperience(app);

    // The answer carries the reward for completing the new level, so it is stored for next time
    // and the one stored before is paid now. With 500 stored and 800 in the answer, 500 is paid
    // and 800 waits.
    globals.CURRENT_LEVEL_REWARD = std::exchange(globals.LEVELUP_REWARD, range.reward);
    globals.LEVELUP_CHIPS_RECEIVED = globals.CURRENT_LEVEL_REWARD;

    const std::size_t stepsBefore = app.machine.betpLine.size();
    app.machine.betpLine = app.lobby.catalogue.betStepsAt(globals.CURRENT_LEVEL);
    // Compares the number of steps alone; steps that change in value but not in number do not
    // count as new.
    return app.machine.betpLine.size() > stepsBefore;
}

} // namespace

void LevelCheck::checkForLevelUp() {
    // The level on show catches up when the answer comes.
    const bool unanswered = app.hud.level < app.globals.CURRENT_LEVEL;
    if (unanswered || app.hud.xp < app.globals.CURRENT_LEVEL_XPEND)
        return;
    add(shim(0.6));
    levelUP();
}

void LevelCheck::levelUP() {
    // Stays empty if no room opens at the new level.
    app.globals.UNLOC_ROOMID.clear();
    attempt([this] { Virality(app).publishAction("rise", "level"); });
    // Must come before unlockRooms, which looks for rooms that require the level just reached.
    const int level = ++app.globals.CURRENT_LEVEL;

    // Captures the app and a lifetime token rather than this view, which may be disposed before
    // the answer comes. The handler is run just while the view is alive.
    const auto answered = [&app = app, life = scope().lifetime(), onRaised = onRaised_](const Field& answer) {
        const bool newBetStep = handleLevelup(app, LevelRange::read(answer));
        if (life.alive())
            onRaised(newBetStep);
        else
            creditChips(app, app.globals.CURRENT_LEVEL_REWARD, wholeText);
    };
    // Tied to the login and not to this view's scope, so that leaving the room does not drop the
    // answer and its reward.
    Lmc(app, app.login)
        .on(LmcUserEvent::LMC_LEVELUP, answered)
        .orLogout()
        .makeCall("Level.levelUp", {{"unl_room_id", unlockRooms()}, {"new_level", level}});
}

int LevelCheck::unlockRooms() {
    GlobalVars& globals = app.globals;
    int number = 0;
    // Several rooms may open at one level: each is announced, while the globals and the result
    // keep the last. An id that is not a number yields 0.
    for (const RoomInfo& room : app.lobby.catalogue.roomArray) {
        if (room.req_level != globals.CURRENT_LEVEL)
            continue;
        globals.UNLOC_ROOMID = room.name;
        globals.NEW_ROOM_NO = room.id;
        app.lobby.roomUnlocked.emit(room.name);
        number = Field::tryParse(room.id).integerOr(0);
    }
    return number;
}

} // namespace game
