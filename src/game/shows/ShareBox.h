#pragma once

#include "engine/AssetManager.h"
#include "game/widgets/CheckBox.h"

namespace game {

inline constexpr const char* shareCaption = "Share your winnings.";

/// Shows one of the app's share choices and keeps it up to date, so the next popup starts from it.
inline Ref<CheckBox> shareBox(const AssetManager& art, bool& choice) {
    return make<CheckBox>(art.texture("Check_Box"), art.texture("Check_Box_selected"), choice,
                          [&choice](bool checked) { choice = checked; });
}

} // namespace game
