/*
 * Disables itself before it runs the callback, so a second tap can't start another play until
 * `arm` restores it.
 */
#include "game/bonus/StartButton.h"

namespace game {

StartButton::StartButton(Faces faces, Callback onPress)
    : Chained<StartButton, Button>(faces.up, faces.down), faces_(std::move(faces)) {
    onTap([this, onPress = std::move(onPress)] {
        enabled = false;
        setTextures(faces_.busy);
        onPress();
    });
}

void StartButton::arm() {
    enabled = true;
    setTextures(faces_.up, faces_.down);
}

} // namespace game
