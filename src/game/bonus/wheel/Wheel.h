#pragma once

#include "game/core/View.h"

namespace game {

/// The wheel on its base of chasing lamps, with the motion and the sound of a spin.
class Wheel : public View {
public:
    Wheel(App& app, Art art);

    /// For 3 s, and on from there until it knows where to stop.
    void whirl();
    /// After the whirl, slows down for 3 s and rests with the segment under the pointer.
    void stopAt(int segment, Callback atRest);

private:
    void addLamps();
    void chaseLamps();
    void endWhirl();
    void slowDown();

    Ref<Button> face_;
    std::vector<Ref<Image>> lamps_;
    std::size_t lampStep_ = 0;

    Timer shortestWhirl_;
    /// Empty until this spin's answer is in.
    std::optional<int> stopAt_;
    Callback atRest_;
};

} // namespace game
