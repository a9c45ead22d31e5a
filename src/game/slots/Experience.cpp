/*
 * Copies the level, the XP and the current level's range from the shared state into the lobby's
 * texts and bar; the text shows XP against the level's end, not its start.
 */
#include "game/slots/Experience.h"

#include "game/core/App.h"
#include "game/core/BetHud.h"
#include "game/core/GlobalVars.h"
#include "game/core/LobbyState.h"
#include "game/core/Numbers.h"

namespace game {

void showExperience(App& app) {
    const GlobalVars& globals = app.globals;
    app.lobby.levelNoTxt.set(std::to_string(app.hud.level));
    app.lobby.xpTxt.set(wholeText(app.hud.xp) + "/" + decimal(globals.CURRENT_LEVEL_XPEND));
    app.lobby.progress.set({globals.CURRENT_LEVEL_XPSTART, globals.CURRENT_LEVEL_XPEND, app.hud.xp});
}

} // namespace game
