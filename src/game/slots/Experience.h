#pragma once

namespace game {

class App;

/// Writes the player's level and XP into the texts and the bar that the lobby and the rooms share.
void showExperience(App& app);

} // namespace game
