/*
 * Schedules a device notification for the end of the login bonus countdown, taking the player's
 * name from the HUD state and the delay from the seconds left in the global state.
 */
#include "game/lobby/LocalNotification.h"

#include "device/Notifications.h"
#include "game/core/App.h"
#include "game/core/BetHud.h"
#include "game/core/GlobalVars.h"

#include <algorithm>

namespace game::LocalNotification {

void bonusNotification(App& app) {
    const std::string name = app.hud.playerName.empty() ? "There!" : app.hud.playerName;
    // The delay is never negative: 90 seconds left gives 90, and -1.5 gives 0.
    app.device.notifications.schedule(NOTIFICATION_CODE,
                                      {.actionLabel = "Collect Now!",
                                       .title = "LM Vedovo - Bonus Ready",
                                       .body = "Hey " + name + "! Your LM Vedovo Login Bonus Is Now Ready!",
                                       .soundName = "fx05.caf",
                                       .secondsFromNow = std::max(app.globals.LMC_BONUSTIME_LEFT, 0.0),
                                       .badgeNumber = 1,
                                       .actionData = {{"sampleData", "Bonus Ready!"}}});
}

} // namespace game::LocalNotification
