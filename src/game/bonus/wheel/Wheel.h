#pragma once

#include "game/core/View.h"

namespace game {

/// The wheel's face, with the motion and the sound of a spin.
class Wheel : public View {
public:
    Wheel(App& app, Art art);

    /// Whirls for 3 s, and on from there until it knows where to stop.
    void startRotation();
    /// After the whirl, slows down for 3 s and rests with the segment under the pointer.
    void stopAt(int segment, Callback atRest);

private:
    void endTimer();
    void slowDown();
    /// Lets the rattle give way to the fanfare.
    void wheelRotating();

    Ref<Button> face_;
    Timer shortestWhirl_;
    /// Empty until this spin's answer is in.
    std::optional<int> stopAt_;
    Callback atRest_;
};

} // namespace game
