#pragma once

#include <array>
#include <initializer_list>
#include <limits>
#include <string_view>

namespace game {

enum class Profile { iPad2, iPad3, iPad2Tab, iPad3Tab, iPhone1, iPhone2, AndroidP };

inline constexpr std::array<std::string_view, 7> profileNames{"iPad2",   "iPad3",   "iPad2Tab", "iPad3Tab",
                                                              "iPhone1", "iPhone2", "AndroidP"};

constexpr std::string_view nameOf(Profile profile) {
    return profileNames[static_cast<std::size_t>(profile)];
}

/// The profile that this build lays out and loads its art for.
inline constexpr Profile builtProfile = Profile::AndroidP;

/// Where a profile has no value.
inline constexpr double none = std::numeric_limits<double>::quiet_NaN();

/// One row of a layout table: a number for each profile, in the order of `Profile`. Where a plain number
/// is wanted it stands for that of the built profile.
struct Metric {
    std::array<double, 7> values{none, none, none, none, none, none, none};

    constexpr double operator()(Profile profile) const { return values[static_cast<std::size_t>(profile)]; }
    constexpr double operator()(std::string_view key) const {
        for (std::size_t index = 0; index < values.size(); ++index)
            if (profileNames[index] == key)
                return values[index];
        return none;
    }
    constexpr operator double() const { return (*this)(builtProfile); }

    /// With another value for one profile.
    constexpr Metric on(Profile profile, double value) const {
        Metric row = *this;
        row.values[static_cast<std::size_t>(profile)] = value;
        return row;
    }
    /// With this value for "iPad2" and twice it for "iPad3".
    constexpr Metric pads(double value) const {
        return on(Profile::iPad2, value).on(Profile::iPad3, 2 * value);
    }
    /// With this value for "iPad2Tab" and twice it for "iPad3Tab".
    constexpr Metric tabs(double value) const {
        return on(Profile::iPad2Tab, value).on(Profile::iPad3Tab, 2 * value);
    }
    constexpr Metric phones(double value) const {
        return on(Profile::iPhone1, value).on(Profile::iPhone2, value);
    }
    /// With the "AndroidP" value for both iPhones.
    constexpr Metric phonesAlike() const { return phones((*this)(Profile::AndroidP)); }
    constexpr Metric noTabs() const { return on(Profile::iPad2Tab, none).on(Profile::iPad3Tab, none); }
    /// With each profile's value moved by that profile's `offset`.
    constexpr Metric plus(const Metric& offset) const {
        Metric row = *this;
        for (std::size_t index = 0; index < values.size(); ++index)
            row.values[index] += offset.values[index];
        return row;
    }
};

/// A top-left corner, for tables that list many.
struct Spot {
    Metric x, y;
};

namespace detail {
inline constexpr Metric stageWidths{1024, 2048, 960, 1920, 960, 1136, 1280};
inline constexpr Metric stageHeights{768, 1536, 600, 1200, 640, 640, 720};

constexpr Metric inProportion(double value, const Metric& whole) {
    Metric row;
    for (std::size_t index = 0; index < row.values.size(); ++index)
        row.values[index] = value * (whole.values[index] / whole(Profile::AndroidP));
    return row;
}
} // namespace detail

// The row makers. Each takes the "AndroidP" value and says how the other profiles follow from it. All but
// `everywhere` give a double-density tablet twice the value of its plain one.

/// An x or a width that follows the stage's width.
constexpr Metric across(double value) {
    return detail::inProportion(value, detail::stageWidths);
}

/// A y, a height or a font size that follows the stage's height.
constexpr Metric down(double value) {
    return detail::inProportion(value, detail::stageHeights);
}

/// As `across`, but the same on all three phones.
constexpr Metric phoneX(double value) {
    return across(value).phonesAlike();
}

/// As `down`, but the same on all three phones.
constexpr Metric phoneY(double value) {
    return down(value).phonesAlike();
}

/// A scale or a count, the same on every profile.
constexpr Metric everywhere(double value) {
    return {value, value, value, value, value, value, value};
}

/// A y, a size or an offset with one value for the phones and another for the tablets.
constexpr Metric kept(double value, double onTablets) {
    return everywhere(value).pads(onTablets).tabs(onTablets);
}

/// A y, a size or an offset that is the same on every stage.
constexpr Metric kept(double value) {
    return kept(value, value);
}

/// An x of what keeps its size and moves with the stage's middle: `shift` further left on "iPhone2", and
/// another 88 on all the narrower stages.
constexpr Metric wideStageX(double x, double shift = 0) {
    return kept(x - shift - 88).on(Profile::iPhone2, x - shift).on(Profile::AndroidP, x);
}

/// As `wideStageX`, but also centred on the iPads' slightly wider stage.
constexpr Metric centred(double x, double shift = 70) {
    return wideStageX(x, shift).pads(x - shift - 58);
}

} // namespace game
