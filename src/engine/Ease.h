#pragma once

namespace engine {

enum class Ease {
    Linear,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicOut,
    BackIn,
    BackOut,
    SoftBackOut,
    BackInOut,
    BounceIn,
    BounceOut,
    BounceInOut
};

/// Maps 0 to 0 and 1 to 1; the back eases overshoot on the way.
double eased(Ease ease, double fraction);

} // namespace engine
