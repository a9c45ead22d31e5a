#pragma once

#include "engine/Node.h"
#include "game/core/Vocabulary.h"

namespace game {

/// A clipping container whose window begins at its own origin, and so moves and zooms with its popup.
class Viewport : public Chained<Viewport> {
public:
    Viewport(double width, double height) : size_{width, height} {}

    std::optional<Rect> clip() const override {
        const Point corner = toStage({}), extent = toStage(size_) - corner;
        return Rect{corner.x, corner.y, extent.x, extent.y};
    }

private:
    Point size_;
};

} // namespace game
