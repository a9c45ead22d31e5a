#pragma once

#include "engine/Button.h"
#include "game/core/Vocabulary.h"

namespace game {

/// A button that shows a flag and turns it over at each tap.
class CheckBox : public Chained<CheckBox, Button> {
public:
    /// `onChange` hears the player's taps only. `pressed` serves both states.
    CheckBox(Texture off, Texture on, bool checked, std::function<void(bool)> onChange, Texture pressed = {});

    bool checked() const { return checked_; }
    void setChecked(bool checked);

private:
    Texture off_, on_, pressed_;
    bool checked_;
};

} // namespace game
