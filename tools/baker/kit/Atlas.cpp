/*
 * Renders named pieces and keeps them sorted by name. Buttons and frames go through add, so each
 * of their pieces is drawn at once and has its name checked; a failure midway leaves the pieces
 * added before it.
 */
#include "kit/Atlas.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace baker {

void Atlas::add(const std::string& name, double width, double height, const Drawing& drawing) {
    try {
        Canvas picture = render(width, height, drawing);
        // Needs pieces_ sorted, and inserting at this place keeps it so. A drawing that throws has
        // done so before this and leaves pieces_ as it was.
        auto place = std::ranges::lower_bound(pieces_, name, {}, &Piece::name);
        if (place != pieces_.end() && place->name == name)
            throw std::runtime_error("the name is taken");
        pieces_.insert(place, {name, std::move(picture)});
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("\"{}\": {}", name, error.what()));
    }
}

void Atlas::button(const ButtonNames& names, double width, double height, const Drawing& drawing) {
    auto addLook = [&](const std::string& name, const Effect& effect, double shrink) {
        if (name.empty())
            return;
        add(name, width, height, [&](Canvas& canvas) {
            const Canvas up = render(width, height, drawing);
            canvas.layer(effect, [&] { canvas.draw(up, canvas.box().inset(shrink).moved(0, shrink / 2)); });
        });
    };
    addLook(names.up, {}, 0);
    // At 316 by 72 the shrink is 2, at 60 high it is 60 * 0.03 = 1.8. Half of it moves the button
    // down, so a shrink of 2 lowers the top by 3 and raises the foot by 1.
    addLook(names.pressed, {.tint = {0x100420, 0.26}}, std::min(2.0, std::min(width, height) * 0.03));
    addLook(names.greyed, {.grey = 0.92, .tint = {0x181828, 0.35}}, 0);
}

void Atlas::frames(const std::string& prefix, const Frames& frames, double width, double height,
                   const std::function<void(Canvas&, double)>& drawing) {
    // Two looping frames get 0 and 0.5; without a loop the divisor is one less, so the last frame
    // gets 1. The floor of 1 keeps a single frame from dividing by zero.
    const double steps = std::max(1, frames.loop ? frames.count : frames.count - 1);
    for (int i = 0; i < frames.count; ++i)
        add(fmt::format("{}{:0{}}", prefix, frames.first + i, frames.digits), width, height,
            [&](Canvas& canvas) { drawing(canvas, i / steps); });
}

} // namespace baker
