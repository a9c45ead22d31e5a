/*
 * Draws two glass cards and adds them to the MiniGameWin atlas. Both lay the dark plate first and
 * then put light over it.
 */
#include "kit/Kit.h"

using namespace baker;

namespace {

/// Dark glass, which takes on the colour of any room behind it.
void card(Canvas& c) {
    plate(c, c.body(), {.fill = {black.alpha(0.35), black.alpha(0.62)}, .radius = 24, .gloss = 0});
}

void symbolCard(Canvas& c) {
    card(c);
    glow(c, {118, 114}, 108, white.alpha(0.4));
    // Fades out at both ends and leaves 24 on either side, as 24 + 188 = 236 - 24.
    c.fill(Rect{24, 216, 188, 2}, Paint{sunlight.alpha(0), sunlight, sunlight.alpha(0)}.across());
}

void featuresCard(Canvas& c) {
    card(c);
    c.fill(ellipse({6, 10, c.width() - 12.0, 280}), Paint{white.alpha(0.26), white.alpha(0)}.radial());
}

const Recipe recipe([](Bakery& out) {
    Atlas& atlas = out.atlas("MiniGameWin", "MiniGameWin.png");
    atlas.add("Paytable_Card", 236, 396, symbolCard);
    atlas.add("Paytable_Features", 1034, 490, featuresCard);
});

} // namespace
