/*
 * Reads an offer file into regions, places and a still encoded picture. read() holds the numbers
 * to fixed limits and to the stage, but it can't know how large the picture is. So fits() has to
 * be asked once the picture is decoded, before a region is cut from it.
 */
#include "game/economy/OfferArtwork.h"

#include <algorithm>

namespace game {

namespace {

constexpr std::size_t longestHeader = 4096, largestFile = 8 << 20;
constexpr int longestSide = 4096;

double whole(const Field& number, double least, double most) {
    return number.integer(static_cast<int>(least), static_cast<int>(most));
}

Rect readRegion(const Field& region) {
    return {whole(region[0], 0, longestSide), whole(region[1], 0, longestSide),
            whole(region[2], 1, stageWidth), whole(region[3], 1, stageHeight)};
}

// `at` is limited by the normal look: one that is 64 wide may start no further right than
// stageWidth - 64.
OfferArtwork::Control readControl(const Field& controls, const std::string& name) {
    const Field control = controls[name];
    const Rect normal = readRegion(control["normal"]);
    return {.name = name,
            .at = {whole(control["at"][0], 0, stageWidth - normal.width),
                   whole(control["at"][1], 0, stageHeight - normal.height)},
            .normal = normal,
            .pressed = control["pressed"].present() ? readRegion(control["pressed"]) : Rect()};
}

} // namespace

OfferArtwork OfferArtwork::read(std::string_view file, std::size_t buyControls) {
    // Only the first 4096 bytes are searched, so a file without a header line is refused quickly.
    const std::size_t headerEnd = file.substr(0, longestHeader).find('\n');
    if (headerEnd == file.npos || file.size() > largestFile)
        throw BadData("this is no offer artwork");
    const Field header = Field::parse(file.substr(0, headerEnd));
    OfferArtwork artwork{.poster = readRegion(header["poster"]),
                         .close = readControl(header["controls"], "closeBtn"),
                         .picture = std::string(file.substr(headerEnd + 1))};
    for (std::size_t number = 1; number <= buyControls; ++number)
        artwork.buys.push_back(readControl(header["controls"], "buy_btn_" + std::to_string(number)));
    return artwork;
}

bool OfferArtwork::fits(double width, double height) const {
    const auto inside = [=](const Rect& region) {
        return region.right() <= width && region.bottom() <= height;
    };
    const auto looksInside = [=](const Control& control) {
        return inside(control.normal) && inside(control.pressed);
    };
    // With a poster of 1280 by 720 and looks that start at y 724 and are 64 high, the picture must
    // be at least 1280 by 788.
    return inside(poster) && looksInside(close) && std::ranges::all_of(buys, looksInside);
}

} // namespace game
