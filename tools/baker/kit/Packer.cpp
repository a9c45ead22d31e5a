#include "kit/Packer.h"

#include <fmt/core.h>
#include <stb_rect_pack.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace baker {
namespace {

constexpr int maxSide = 4096, padding = 2;

struct Arrangement {
    std::vector<stbrp_rect> cells;
    int width = 1, height = 1;

    /// The area, with a small price on a long thin shape.
    int cost() const { return width * height + 32 * (width + height); }
};

std::optional<Arrangement> arrange(const Atlas& atlas, int width) {
    Arrangement result;
    for (const auto& [name, picture] : atlas.pieces())
        result.cells.push_back({.w = picture.width() + 2 * padding, .h = picture.height() + 2 * padding});
    std::vector<stbrp_node> nodes(width);
    stbrp_context context;
    stbrp_init_target(&context, width, maxSide, nodes.data(), width);
    if (!stbrp_pack_rects(&context, result.cells.data(), static_cast<int>(result.cells.size())))
        return std::nullopt;
    for (const stbrp_rect& cell : result.cells) {
        result.width = std::max(result.width, cell.x + cell.w);
        result.height = std::max(result.height, cell.y + cell.h);
    }
    if (result.height > maxSide)
        return std::nullopt;
    return result;
}

void copyExtruded(const Image& piece, Image& page, const stbrp_rect& cell) {
    for (int y = 0; y < cell.h; ++y)
        for (int x = 0; x < cell.w; ++x)
            page.at(cell.x + x, cell.y + y) = piece.at(std::clamp(x - padding, 0, piece.width - 1),
                                                       std::clamp(y - padding, 0, piece.height - 1));
}

std::string escaped(const std::string& text) {
    std::string result;
    for (char letter : text)
        result += letter == '&'   ? "&amp;"
                  : letter == '<' ? "&lt;"
                  : letter == '"' ? "&quot;"
                                  : std::string(1, letter);
    return result;
}

} // namespace

PackedAtlas pack(const Atlas& atlas, const std::string& imageFile) {
    std::optional<Arrangement> best;
    for (int width = 128; width <= maxSide; width += 128)
        if (auto tried = arrange(atlas, width); tried && (!best || tried->cost() < best->cost()))
            best = std::move(tried);
    if (!best)
        throw std::runtime_error(fmt::format("{0} does not fit into {1} x {1}", imageFile, maxSide));

    PackedAtlas packed{Image(best->width, best->height),
                       fmt::format("<TextureAtlas imagePath=\"{}\">\n", escaped(imageFile))};
    auto cell = best->cells.begin();
    for (const auto& [name, picture] : atlas.pieces()) {
        copyExtruded(Image(picture), packed.image, *cell);
        packed.xml += fmt::format(
            "  <SubTexture name=\"{}\" x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\"/>\n", escaped(name),
            cell->x + padding, cell->y + padding, picture.width(), picture.height());
        ++cell;
    }
    packed.xml += "</TextureAtlas>\n";
    return packed;
}

} // namespace baker
