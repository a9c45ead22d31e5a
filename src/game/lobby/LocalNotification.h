#pragma once

namespace game {

class App;

namespace LocalNotification {

inline constexpr const char* NOTIFICATION_CODE = "NOTIFICATION_CODE_001";

/// Has the device tell the player when `LMC_BONUSTIME_LEFT` has run out.
void bonusNotification(App& app);

} // namespace LocalNotification

} // namespace game
