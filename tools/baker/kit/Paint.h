#pragma once

#include <concepts>
#include <initializer_list>

namespace baker {

/// Straight-alpha colour with channels from 0 to 1. A 0xRRGGBB number converts by itself.
struct Color {
    double r = 0, g = 0, b = 0, a = 0;

    constexpr Color() = default;
    constexpr Color(unsigned rgb, double opacity = 1)
        : r((rgb >> 16 & 255) / 255.0), g((rgb >> 8 & 255) / 255.0), b((rgb & 255) / 255.0), a(opacity) {}
    constexpr Color(double red, double green, double blue, double opacity)
        : r(red), g(green), b(blue), a(opacity) {}
    /// Keeps `{0xRRGGBB, 0.5}` from passing as a gradient of two colours: write `Color(0xRRGGBB, 0.5)`.
    Color(std::floating_point auto) = delete;

    constexpr Color alpha(double opacity) const { return {r, g, b, opacity}; }
    constexpr Color mixed(Color to, double t) const {
        return {r + (to.r - r) * t, g + (to.g - g) * t, b + (to.b - b) * t, a + (to.a - a) * t};
    }
    constexpr Color lighter(double t) const { return mixed({0xFFFFFF, a}, t); }
    constexpr Color darker(double t) const { return mixed({0x000000, a}, t); }
};

/// A colour or a gradient of up to eight stops, stretched over the bounds of whatever it paints.
/// `Paint{top, middle, bottom}` spaces its colours evenly, downwards.
struct Paint {
    enum class Run { down, across, diagonal, outwards };
    struct Stop {
        double at = 0;
        Color color;
    };

    Stop stops[8];
    int count = 0;
    Run run = Run::down;

    constexpr Paint() = default;
    constexpr Paint(Color color) { then(0, color); }
    constexpr Paint(unsigned rgb) { then(0, rgb); }
    constexpr Paint(std::initializer_list<Color> colors) {
        for (Color color : colors)
            then(count == 0 ? 0 : count / (colors.size() - 1.0), color);
    }

    /// Adds a stop at a place of its own, from 0 to 1: `Paint(white).then(0.2, red).then(1, black)`.
    constexpr Paint then(double at, Color color) {
        stops[count++] = {at, color};
        return *this;
    }
    constexpr Paint across() const { return running(Run::across); }
    constexpr Paint diagonal() const { return running(Run::diagonal); }
    /// From the centre to the edge.
    constexpr Paint radial() const { return running(Run::outwards); }
    constexpr Color last() const { return count > 0 ? stops[count - 1].color : Color(); }

private:
    constexpr Paint running(Run direction) const {
        Paint turned = *this;
        turned.run = direction;
        return turned;
    }
};

/// The light-to-dark gradient of a glossy thing in this colour.
constexpr Paint shaded(Color color) {
    return {color.lighter(0.45), color, color.darker(0.3)};
}

/// A bright colour of the wheel: 0 red, 120 green, 240 blue.
Color hue(double degrees);

} // namespace baker
