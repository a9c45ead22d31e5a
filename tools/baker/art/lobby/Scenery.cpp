#include "kit/Kit.h"

using namespace baker;

namespace {

void background(Canvas& c) {
    backdrop(c, c.box(), lobbyPalette);
    const Rect bar{0, 618, 1280, 102};
    c.fill(Rect{0, bar.y - 18, bar.w, 18}, {clear, black.alpha(0.35)});
    c.fill(bar, {0x16307C, 0x0B1548, 0x05081E});
    c.fill(Rect{0, bar.y, bar.w, 26}, {white.alpha(0.1), white.alpha(0)});
    c.fill(Rect{0, bar.y - 2, bar.w, 4}, gold);
}

/// A light crosses the collect button and leaves glints behind. The last frame, which is held, is clear.
void bonusGleam(Canvas& c, double t) {
    if (t >= 1)
        return;
    c.clip(rounded(c.body(), 20), [&] {
        const double x = lerp(-70, c.width() + 30, std::min(1.0, t * 1.5));
        c.fill(polygon({{x + 24, 0}, {x + 70, 0}, {x + 46, 70}, {x, 70}}),
               Paint{white.alpha(0), white.alpha(0.75), white.alpha(0)}.across());
    });
    for (const Point glint : {Point{22, 16}, {96, 52}, {176, 15}, {248, 53}, {310, 16}}) {
        const double age = (t - glint.x / c.width() * 0.6) / 0.4;
        if (age > 0 && age < 1)
            sparkle(c, glint, 14 * std::sin(pi * age));
    }
}

/// Covers the guest's picture, so that all of it takes the tap.
void editButton(Canvas& c) {
    disc(c, {23, 117}, 19, {.fill = cream, .rim = 2.5});
    emoji(c, "✏️", {23, 117}, 23, {.shadow = false});
}

const Recipe recipe([](Bakery& out) {
    out.picture("Lobby", "LMC_Lobby_BG.png", 1280, 720, background);
    out.atlas("LobbyVfx", "LobbyVfx.png")
        .frames("Bonus_Anim_", {.count = 28, .loop = false}, 330, 70, bonusGleam);
    out.picture("RoomPreloaders", "guestEditBtn.png", 140, 140, editButton);
});

} // namespace
