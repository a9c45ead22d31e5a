/*
 * Bakes the small particle pictures and the emitter settings that are kept as single files under
 * Embedded, not in an atlas. The constants describe the emitters, the functions below them draw
 * the pictures, and the recipe gives both their file names. Pictures and settings are written
 * apart, and nothing here ties one to the other. In the settings a pair such as life or speed
 * holds a middle value and how far a particle may stray from it. Angles are in degrees, with 270
 * pointing up, since y grows downwards.
 */
#include "kit/Kit.h"

using namespace baker;

namespace {

constexpr Color paleGold{0xFFEFA8}, amber{0xFF9A1E};

/// Shown at about a third of its opacity behind a count-up, and as the trail of a mega win.
constexpr Particles winTrail{.count = 44,
                             .life = {0.55, 0.2},
                             .spread = {84, 20},
                             .speed = {150, 80},
                             .startSize = {46, 16},
                             .endSize = {12, 6},
                             .endTurn = {0, 120},
                             .startColor = paleGold,
                             .endColor = amber.alpha(0.2)};

/// The next two emit for 0.2 s on the balance, at the top of the stage, so their counts are high.
constexpr Particles winFlash{.count = 110,
                             .life = {0.6, 0.15},
                             .spread = {30, 6},
                             .speed = {190, 90},
                             .startSize = {80, 24},
                             .endSize = {24, 10},
                             .endTurn = {0, 90},
                             .startColor = sunlight,
                             .endColor = amber.alpha(0)};
// Gravity bends the sparks into arcs within their one second of life. A spark sent sideways at 280
// ends 280 across and 260 down, while one sent straight up climbs about 75 and ends 20 above its
// start.
constexpr Particles winSparks{.count = 320,
                              .life = {1, 0.3},
                              .spread = {40, 8},
                              .speed = {280, 160},
                              .gravity = {0, 520},
                              .startSize = {36, 14},
                              .endSize = {10, 4},
                              .endTurn = {0, 240},
                              .startColor = paleGold,
                              .endColor = sunlight.alpha(0.2)};

/// Runs the length of the XP bar from its left end.
constexpr Particles barShine{.count = 36,
                             .life = {0.9, 0.15},
                             .spread = {4, 9},
                             .angle = {0, 1},
                             .speed = {310, 80},
                             .startSize = {26, 10},
                             .endSize = {16, 6},
                             .endTurn = {0, 180},
                             .startColor = 0xF4FFD8,
                             .endColor = white.alpha(0.3)};

// A chip sent up at 900 against a gravity of 1300 climbs about 310 units in 0.7 s and passes its
// starting height again at 1.4 s. At the end of its 1.9 s it is some 640 below. Blending is not
// additive, since adding the chip to the picture behind it would wash out its colours.
constexpr Particles chipFountain{.count = 56,
                                 .life = {1.9, 0.1},
                                 .spread = {230, 10},
                                 .angle = {270, 44},
                                 .speed = {900, 180},
                                 .gravity = {0, 1300},
                                 .startSize = {30, 8},
                                 .endSize = {68, 14},
                                 .startTurn = {0, 180},
                                 .endTurn = {0, 540},
                                 .endColor = white,
                                 .additive = false};

/// Spills from the collect button, which stands near the top of the lobby.
constexpr Particles bonusCoins{.count = 80,
                               .life = {1.4, 0.2},
                               .spread = {70, 10},
                               .angle = {262, 80},
                               .speed = {330, 150},
                               .gravity = {0, 1100},
                               .startSize = {42, 10},
                               .endSize = {34, 10},
                               .startTurn = {0, 180},
                               .endTurn = {0, 400},
                               .endColor = white.alpha(0.35),
                               .additive = false};

/// The emitter stands at (230, -500): the spread covers the stage, and the fall reaches it in a few seconds.
constexpr Particles lobbyFlakes{.count = 300,
                                .life = {15, 2},
                                .spread = {1100, 470},
                                .angle = {88, 10},
                                .speed = {70, 25},
                                .gravity = {0, 1.5},
                                .startSize = {22, 12},
                                .endSize = {18, 8},
                                .startTurn = {0, 180},
                                .endTurn = {0, 360},
                                .startColor = {0xD8F0FF, 0.85},
                                .endColor = {0x9CD4FF, 0}};

/// Starts hidden behind a room's loading picture and streams out around it.
constexpr Particles loadingStars{.count = 130,
                                 .life = {2, 0.5},
                                 .spread = {240, 150},
                                 .speed = {90, 40},
                                 .radialAcceleration = {130, 40},
                                 .startSize = {34, 14},
                                 .endSize = {56, 24},
                                 .endTurn = {0, 180},
                                 .startColor = 0xFFC8B4,
                                 .startColorVariance = {0, 0.2, 0.3, 0},
                                 .endColor = {0xFF6CD0, 0}};

// The light gravity only bends the paths a little: over 0.9 s it adds about 24 units of fall to
// some 117 of flight.
constexpr Particles letterGlitter{.count = 26,
                                  .life = {0.9, 0.3},
                                  .spread = {34, 44},
                                  .speed = {130, 70},
                                  .gravity = {0, 60},
                                  .startSize = {42, 16},
                                  .endSize = {10, 4},
                                  .endTurn = {0, 200},
                                  .startColor = paleGold,
                                  .endColor = sunlight.alpha(0.1)};

/// Each particle is the letter's own picture: glowing ghosts rise from it like a flame.
constexpr Particles letterFlame{.count = 16,
                                .life = {0.7, 0.2},
                                .spread = {10, 8},
                                .angle = {270, 16},
                                .speed = {130, 50},
                                .gravity = {0, -160},
                                .startSize = {104, 14},
                                .endSize = {26, 10},
                                .endTurn = {0, 30},
                                .startColor = {0xFFB43C, 0.5},
                                .endColor = {0xFF3208, 0}};

// The start colour varies only in its two middle components, so the sparks differ in hue while the
// first and the last component hold still.
constexpr Particles trumpBurst{.count = 70,
                               .life = {0.8, 0.25},
                               .spread = {30, 40},
                               .speed = {230, 110},
                               .gravity = {0, 260},
                               .startSize = {36, 14},
                               .endSize = {10, 4},
                               .startTurn = {0, 180},
                               .endTurn = {0, 360},
                               .startColor = sunlight,
                               .startColorVariance = {0, 0.15, 0.25, 0},
                               .endColor = amber.alpha(0.1)};

/// Soft enough to serve as smoke too.
void flare(Canvas& c) {
    // The glow's radius of 32 just reaches the sides of the 64-unit picture, so the light has
    // faded out by the edge and no square shows.
    glow(c, c.centre(), 32, white);
    // The blur softens the sparkle's points, and a radius of 29 leaves it 3 units of room before
    // the edge.
    c.layer({.alpha = 0.7, .blur = 2}, [&] { sparkle(c, c.centre(), 29); });
}

void glint(Canvas& c) {
    sparkle(c, c.centre(), 31);
    // The smaller sparkle turns about the picture's centre, so both share one middle and the glint
    // stays balanced as a particle spins.
    c.with({.about = c.centre(), .turn = 45}, [&] { sparkle(c, c.centre(), 16); });
}

void softStar(Canvas& c) {
    glow(c, c.centre(), 32, white.alpha(0.7));
    // The star keeps to a radius of 22, which leaves a ring of glow around it.
    c.soft(starShape(c.centre(), 22), white, 1);
}

void flake(Canvas& c) {
    glow(c, c.centre(), 30, white.alpha(0.4));
    // Starting at 30 and stepping by 60 gives six arms, at 30, 90, 150, 210, 270 and 330 degrees.
    for (int degrees = 30; degrees < 360; degrees += 60) {
        const Point fork = c.centre().polar(16, degrees);
        c.stroke(polyline({c.centre(), c.centre().polar(27, degrees)}), white, 3.5);
        // The two barbs leave the arm 16 units out and lean 50 degrees to either side. Their tips
        // come to about 22 along the arm, short of its end at 27, so the arm stays the longest
        // point.
        c.stroke(polyline({fork.polar(9, degrees - 50), fork, fork.polar(9, degrees + 50)}), white, 3);
    }
}

const Recipe recipe([](Bakery& out) {
    // The pictures share one size, so the centres and radii in the drawings above are chosen for a
    // square of 64.
    auto picture = [&](const std::string& name, const Drawing& drawing) {
        out.pictureAt("Embedded/" + name + ".png", 64, 64, drawing);
    };
    picture("megaWinParticle", flare);
    picture("XPParticle", glint);
    picture("ReelStopParticle", softStar);
    picture("Sample", softStar);
    picture("SlowFlakes", flake);
    picture("ChipsParticle", [](Canvas& c) { chip(c, {32, 31}, 28); });
    picture("bonusParticle", [](Canvas& c) { coin(c, {32, 31}, 28, 25); });

    // Writes each emitter twice, the second from a scaled copy, so that the two files can't drift
    // apart.
    auto emitter = [&](const std::string& name, const Particles& particles) {
        out.particles("Embedded/" + name + ".pex", particles);
        out.particles("Embedded/" + name + "_hd.pex", particles.scaled(2));
    };
    emitter("megaStart", winTrail);
    emitter("megaMid", winFlash);
    emitter("megaEnd", winSparks);
    // At 310 units a second for 0.9 s a spark runs about 280 units, so speed and life together
    // must fit the length of the bar.
    emitter("XPParticleValues", barShine);
    emitter("ChipsValues", chipFountain);
    // The coins start up and a little to the left, rise just under 50 units in 0.3 s, and are
    // about 620 below the start when their 1.4 s are over.
    emitter("bonusValues", bonusCoins);
    // Around the emitter at (230, -500) the flakes start between x = -870 and 1330 and between y =
    // -970 and -30, all above the stage. One from the middle falls about 1220 units in 15 s and
    // fades out near y = 720.
    emitter("Welcome_buddy", lobbyFlakes);
    // The radial push speeds the stars up as they leave: one that heads straight outwards goes 180
    // units by its own speed and 260 more by the push in 2 s.
    emitter("preloadPart", loadingStars);
    emitter("scatter", letterGlitter);
    // Gravity is negative here, so it lifts: in 0.7 s a ghost rises about 91 units by its speed
    // and 39 by the pull, while it shrinks to a quarter.
    emitter("fireParticle", letterFlame);
    // This one is written directly, without a scaled second file, so it doesn't go through the
    // helper.
    out.particles("Embedded/InitValues.pex", trumpBurst);
});

} // namespace
