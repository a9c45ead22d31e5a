/*
 * Turns an id into a set of looks and paints them as a face in layers. looksOf settles every
 * choice first, so the drawing functions use no luck and need nothing but the canvas and the
 * looks. They share the 100 by 100 sheet and fixed places on it, such as the head around (50, 49),
 * so moving one feature means checking those that meet it.
 */
#include "localserver/portraits/Portrait.h"

#include "localserver/portraits/Canvas.h"
#include "localserver/rules/Dice.h"

#include <array>

namespace localserver {
namespace {

constexpr Rgb white = 0xFFFFFF, ink = 0x24141E;
constexpr std::array<Rgb, 11> brights{0xFF6B81, 0x3FA9F5, 0xFFC233, 0x9B6BF2, 0x2ECC9A, 0xFF8C42,
                                      0x5C7CFA, 0xF36FD0, 0x8BD346, 0x22C3D6, 0xF2545B};
constexpr std::array<Rgb, 6> skins{0xFFE0C7, 0xFAD0AE, 0xEDB98A, 0xD79E6C, 0xB4764A, 0x8A5636};
constexpr std::array<Rgb, 8> hairs{0x2B2230, 0x4A2C1F, 0x7A4524, 0xC4552A,
                                   0xE8B84F, 0x33282A, 0xB9BCCB, 0x6B2F4F};
constexpr std::array<Rgb, 4> irises{0x5A3418, 0x2F74B5, 0x3B8652, 0x3A2418};
constexpr std::array<float, 2> sides{-1, 1};

// The order counts: looksOf picks from the first four for women and from the last four for men.
enum class Hair { Long, Bob, Bun, Bunches, Short, Quiff, Curls, Cap };

struct Looks {
    Rgb backdrop, shirt, skin, hair, iris;
    Hair style;
    bool woman, glasses, beard, laughs;
};

// The same digits give the same looks, because the dice are seeded with the number they spell. The
// initialisers throw the dice in the order written, so moving, adding or removing a throw changes
// existing faces. Id 27 is odd, hence a man, with backdrop 27 % 11 = 5 and style 27 / 2 % 4 + 4 =
// 5, Quiff. The shirt lies one or three colours further on, so it never matches the backdrop.
Looks looksOf(std::string_view id) {
    // Ids that follow each other take turns in sex, and run through all backdrops and hair styles.
    std::uint64_t number = 0;
    for (const char digit : id)
        number = number * 10 + static_cast<std::uint64_t>(digit - '0');
    Dice dice(number);
    const auto any = [&](const auto& choices) { return choices[dice.below(choices.size())]; };
    const bool woman = number % 2 == 0;
    return {.backdrop = brights[number % brights.size()],
            .shirt = brights[(number + 1 + 2 * dice.below(2)) % brights.size()],
            .skin = any(skins),
            .hair = any(hairs),
            .iris = any(irises),
            .style = static_cast<Hair>(number / 2 % 4 + (woman ? 0 : 4)),
            .woman = woman,
            .glasses = dice.below(4) == 0,
            .beard = !woman && dice.below(3) == 0,
            .laughs = dice.below(3) > 0};
}

Shape head() {
    return ellipse({50, 49}, 23, 26);
}

/// Lit from above.
void model(Canvas& canvas, const Shape& shape, Rgb colour) {
    canvas.shade(shape, mix(colour, white, 0.14F), mix(colour, ink, 0.14F));
}

void drawBackdrop(Canvas& canvas, const Looks& looks) {
    // Radius 52 around the middle line reaches past the sheet's edges, so the backdrop fills the
    // whole sheet.
    canvas.shade(stroke({0, 50}, {100, 50}, 52), mix(looks.backdrop, white, 0.45F), looks.backdrop);
    canvas.fill(disc({50, 50}, 43), white, 0.22F);
}

// Painted before the body, so that the neck, shoulders and head hide the middle of it. It is a
// little darker than the hair in front, which sets the two apart.
void drawHairBehind(Canvas& canvas, const Looks& looks) {
    const Rgb colour = mix(looks.hair, ink, 0.15F);
    if (looks.style == Hair::Long)
        model(canvas, stroke({50, 45}, {50, 74}, 30), colour);
    if (looks.style == Hair::Bob)
        model(canvas, ellipse({50, 51}, 32, 35) & disc({50, -20}, 98), colour);
    if (looks.style == Hair::Bun)
        model(canvas, disc({50, 15}, 11), colour);
    if (looks.style == Hair::Bunches)
        for (const float side : sides)
            model(canvas, stroke({50 + side * 27, 36}, {50 + side * 32, 58}, 9), colour);
}

void drawBody(Canvas& canvas, const Looks& looks) {
    // The centre lies below the sheet: the shoulders start at 79 and run out of the picture.
    const Shape shoulders = ellipse({50, 107}, 39, 28);
    model(canvas, shoulders, mix(looks.shirt, ink, 0.2F));
    canvas.fill(stroke({50, 70}, {50, 80}, 12) & shoulders, white, 0.85F);
    // Narrower than the white collar under it by 3 on either side, which leaves the collar as a
    // rim. The dark top reads as the chin's shadow.
    canvas.shade(stroke({50, 70}, {50, 80}, 9), mix(looks.skin, ink, 0.45F), looks.skin);
    for (const float side : sides) {
        model(canvas, ellipse({50 + side * 23, 52}, 4, 5.5), mix(looks.skin, 0xC0503C, 0.15F));
        if (looks.woman)
            model(canvas, disc({50 + side * 24, 59}, 2.2F), 0xFFD24A);
    }
    // Comes after the ears and the neck, whose inner parts it covers. The ears are centred on the
    // head's edge, so about half of each shows.
    canvas.shade(head(), mix(looks.skin, white, 0.15F), mix(looks.skin, 0xB0502C, 0.12F));
}

void drawEyes(Canvas& canvas, const Looks& looks) {
    for (const float side : sides) {
        const Point eye{50 + side * 9.5F, 50};
        // Sits slightly higher than the white drawn over it, so it shows as a lash line: 1.1 thick
        // at the top for a woman, 0.6 for a man.
        canvas.fill(ellipse({eye.x, eye.y - (looks.woman ? 0.9F : 0.4F)}, 4.7F, 4.5F), ink);
        canvas.fill(ellipse(eye, 4.4F, 4.3F), white);
        canvas.fill(disc(eye, 3.1F), looks.iris);
        canvas.fill(disc(eye, 1.7F), ink);
        canvas.fill(disc({eye.x + 1.1F, eye.y - 1.2F}, 1), white);
        // A brow is what a lower, wider ellipse leaves of this one: at its middle, from 40.4 down
        // to 42.
        canvas.fill(ellipse({eye.x, 43}, 5, 2.6F) - ellipse({eye.x, 45}, 6.5, 3), mix(looks.hair, ink, 0.4F));
        if (looks.glasses)
            canvas.fill(outline(ellipse(eye, 7.4F, 6.6F), 0.8F), ink);
    }
    if (looks.glasses)
        canvas.fill(stroke({48, 49}, {52, 49}, 0.8F), ink);
}

void drawSmile(Canvas& canvas, const Looks& looks) {
    for (const float side : sides)
        canvas.fill(ellipse({50 + side * 14.5F, 59}, 4.5, 3), 0xFF5A6E, 0.22F);
    // Slightly larger than the head, so the chin is covered too. It has to come before the nose
    // and mouth, which lie on top of it.
    if (looks.beard)
        model(canvas, ellipse({50, 52}, 23.5, 27) - ellipse({50, 40}, 29, 21), looks.hair);
    canvas.fill(ellipse({50, 57}, 3, 2.2F) - ellipse({50, 55.6F}, 3.4F, 2.2F),
                mix(looks.skin, 0x70281C, 0.45F));
    if (!looks.laughs) {
        // A bearded man's closed mouth lies on the beard, where a dark line could be lost; hence
        // white.
        const Rgb lips = looks.woman ? 0xB8324A : looks.beard ? white : 0x5A2420;
        canvas.fill(ellipse({50, 62}, 8, 5.8F) - ellipse({50, 59.5}, 9.5, 6), lips);
        return;
    }
    // Open from 63 down to 70 in the middle. Tongue and teeth are cut to this shape, so they can't
    // spill onto the face.
    const Shape mouth = ellipse({50, 62}, 8.5, 8) - ellipse({50, 55}, 22, 8);
    canvas.fill(mouth, 0x6E1B2B);
    canvas.fill(ellipse({50, 70}, 5, 3) & mouth, 0xF2707E);
    canvas.fill(ellipse({50, 61}, 10, 4.4F) & mouth, white);
}

void drawHairInFront(Canvas& canvas, const Looks& looks) {
    const Shape crown = ellipse({50, 42}, 26, 25) & disc({50, -20}, 75);
    // Two discs, one on either side of the parting, meet on it at a height of about 30, and the
    // forehead shows below that.
    if (looks.woman) {
        const float parting = looks.style == Hair::Bun ? 50 : looks.style == Hair::Bob ? 60 : 42;
        model(canvas, crown & disc({parting - 24, 14}, 29), looks.hair);
        model(canvas, crown & disc({parting + 24, 14}, 29), looks.hair);
    }
    // Everyone gets this band around the face, 13 thick at the top; the styles below add to it.
    model(canvas, crown - ellipse({50, 54}, 22, 24), looks.hair);
    if (looks.style == Hair::Short)
        model(canvas, crown & ellipse({42, 22}, 27, 15), looks.hair);
    if (looks.style == Hair::Quiff)
        model(canvas, ellipse({54, 24}, 23, 12) - disc({80, 6}, 15), looks.hair);
    if (looks.style == Hair::Curls)
        for (const Point curl :
             {Point{27, 36}, {73, 36}, {31, 26}, {69, 26}, {39, 20}, {61, 20}, {50, 18}, {43, 28}, {57, 28}})
            model(canvas, disc(curl, 7.5), looks.hair);
    // The cap takes the shirt's colour and covers the hair from 14 to 34; its peak sticks out to
    // one side.
    if (looks.style == Hair::Cap) {
        model(canvas, ellipse({50, 38}, 27, 24) - ellipse({50, 55}, 50, 21), looks.shirt);
        model(canvas, stroke({26, 35}, {82, 35}, 3.2F), mix(looks.shirt, ink, 0.3F));
    }
}

} // namespace

std::string portraitPng(std::string_view id, int width, int height) {
    const Looks looks = looksOf(id);
    Canvas canvas(width, height);
    // From back to front, as each layer paints over those before it.
    for (const auto draw : {drawBackdrop, drawHairBehind, drawBody, drawSmile, drawEyes, drawHairInFront})
        draw(canvas, looks);
    return canvas.png();
}

} // namespace localserver
