/*
 * Keeps a flag and the button's texture in step. A tap goes through setChecked before it is
 * reported, so `onChange` already finds the new state in place.
 */
#include "game/widgets/CheckBox.h"

namespace game {

CheckBox::CheckBox(Texture off, Texture on, bool checked, std::function<void(bool)> onChange, Texture pressed)
    : Chained(checked ? on : off, pressed),
      off_(std::move(off)),
      on_(std::move(on)),
      pressed_(std::move(pressed)),
      checked_(checked) {
    onTap([this, onChange = std::move(onChange)] {
        setChecked(!checked_);
        onChange(checked_);
    });
}

void CheckBox::setChecked(bool checked) {
    checked_ = checked;
    setTextures(checked ? on_ : off_, pressed_);
}

} // namespace game
