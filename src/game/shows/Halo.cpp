/*
 * Finds the picture's centre from its corner, as (10, 20) and 200 by 100 give (110, 70), and turns
 * it there endlessly.
 */
#include "game/shows/Halo.h"

namespace game {

Halo::Halo(App& app, Texture rays, Point corner) : View(app) {
    const Point centre = corner + Point{rays.width(), rays.height()} * 0.5;
    Image& picture = add(make<Image>(std::move(rays))).centredAt(centre);
    tween(picture, 250).by({.rotation = 360}).ease(Ease::Linear).repeat(Tween::endless);
}

} // namespace game
