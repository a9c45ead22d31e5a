#pragma once

#include "kit/Kit.h"

namespace baker {

/// An offer's artwork: a stage-sized picture and, in a strip beneath it, the looks of its controls. The
/// file's format is told in game/economy/OfferArtwork.h.
class Poster {
public:
    explicit Poster(const Drawing& drawing);

    void control(const std::string& name, Rect place, const Drawing& drawing);
    /// Throws when the file can't be written.
    void save(const std::string& file) const;

private:
    /// Gives its region, as JSON.
    std::string addLook(const Canvas& look);

    Canvas sheet_;
    double stripUsed_ = 0;
    std::string controls_;
};

} // namespace baker
