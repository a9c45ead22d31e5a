/*
 * Collects an offer's picture and the looks of its controls on one canvas, with a JSON description
 * growing beside it. The constructor paints the stage, each `control` adds its looks to the strip
 * below from left to right, and `save` writes both out.
 */
#include "offers/Poster.h"

#include "kit/Image.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>

namespace baker {

namespace {

constexpr Rect stage{0, 0, 1280, 720};
constexpr double gap = 4, stripHeight = 100;

} // namespace

Poster::Poster(const Drawing& drawing) : sheet_(stage.w, stage.h + stripHeight) {
    sheet_.draw(render(stage.w, stage.h, drawing), stage);
}

void Poster::control(const std::string& name, Rect place, const Drawing& drawing) {
    Atlas looks;
    looks.button({"normal", "pressed"}, place.w, place.h, drawing);
    // The name goes into the JSON unescaped, so it must not contain quotes or backslashes.
    controls_ +=
        fmt::format(R"({}"{}": {{"at": [{}, {}])", controls_.empty() ? "" : ", ", name, place.x, place.y);
    for (const auto& [look, picture] : looks.pieces())
        controls_ += fmt::format(R"(, "{}": {})", look, addLook(picture));
    controls_ += "}";
}

std::string Poster::addLook(const Canvas& look) {
    // Looks start at 724 and the sheet ends at 820, which leaves 96 pixels for the tallest.
    const Rect region = look.box().moved(stripUsed_, stage.h + gap);
    if (region.right() > sheet_.width() || region.bottom() > sheet_.height())
        throw std::runtime_error("the controls do not fit beneath the poster");
    sheet_.draw(look, region);
    stripUsed_ = region.right() + gap;
    return fmt::format("[{}, {}, {}, {}]", region.x, region.y, region.w, region.h);
}

void Poster::save(const std::string& file) const {
    const std::string picture = file + ".png";
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    Image(sheet_).save(picture);
    std::ofstream out(file, std::ios::binary);
    // One line of JSON comes first, then the bytes of the PNG; doubled braces print as single
    // ones.
    out << fmt::format(R"({{"poster": [0, 0, {}, {}], "controls": {{{}}}}})", stage.w, stage.h, controls_)
        << '\n'
        << std::ifstream(picture, std::ios::binary).rdbuf() << std::flush;
    // Removed before the check, so a failed write to `out` does not leave the temporary picture
    // behind.
    std::filesystem::remove(picture);
    if (!out)
        throw std::runtime_error("cannot write " + file);
}

} // namespace baker
