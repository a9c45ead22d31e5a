#pragma once

#include "game/layout/Metric.h"

/// Rows for what keeps its size on every stage and only moves with the stage's middle.
namespace game {

/// A y, a size or an offset: doubled on the double-density profiles, and otherwise as on "AndroidP".
constexpr Metric kept(double value) {
    return everywhere(value).pads(value).tabs(value);
}

/// An x on "AndroidP".
constexpr Metric centred(double x) {
    return everywhere(x)
        .pads(x - 128)
        .tabs(x - 158)
        .on(Profile::iPhone1, x - 158)
        .on(Profile::iPhone2, x - 70);
}

/// An x inside a popup whose content stands 88 further left on the narrower stages.
constexpr Metric wideStageX(double x) {
    return everywhere(x).pads(x - 88).tabs(x - 88).on(Profile::iPhone1, x - 88);
}

} // namespace game
