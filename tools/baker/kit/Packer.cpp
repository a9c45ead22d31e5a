/*
 * Packs an atlas into one image and writes the XML that says where each piece lies. `pack` folds
 * the pieces, has `arrange` try them at many page widths, and keeps the cheapest result. Pieces,
 * cells and atlas entries are matched by index alone from there on, so their order must stay the
 * same throughout.
 */
#include "kit/Packer.h"

#include "kit/Folding.h"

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

// Lays out all pieces at one page width, or returns nothing if they do not fit. The page is then
// cut down to the cells in use, so it may be narrower than the width tried. Without pieces it
// stays 1 x 1.
std::optional<Arrangement> arrange(const std::vector<FoldedImage>& pieces, int width) {
    Arrangement result;
    for (const FoldedImage& piece : pieces)
        result.cells.push_back({.w = piece.image.width + 2 * padding, .h = piece.image.height + 2 * padding});
    // One node for each pixel of width lets the packer place cells exactly. The context points
    // into this vector, so it must live until the packing is done.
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

// Clamping repeats the nearest edge pixel in the padding, so that smooth scaling of the texture
// does not blend in a neighbour. A piece 10 wide fills a cell of 14: columns 0 to 2 take its first
// column, 11 to 13 its last. The piece needs at least one pixel each way.
void copyExtruded(const Image& piece, Image& page, const stbrp_rect& cell) {
    for (int y = 0; y < cell.h; ++y)
        for (int x = 0; x < cell.w; ++x)
            page.at(cell.x + x, cell.y + y) = piece.at(std::clamp(x - padding, 0, piece.width - 1),
                                                       std::clamp(y - padding, 0, piece.height - 1));
}

// Covers what may not stand in a double-quoted attribute. Going letter by letter keeps the `&` of
// an entity just written from being escaped again.
std::string escaped(const std::string& text) {
    std::string result;
    for (char letter : text)
        result += letter == '&'   ? "&amp;"
                  : letter == '<' ? "&lt;"
                  : letter == '"' ? "&quot;"
                                  : std::string(1, letter);
    return result;
}

std::string foldXml(const char* direction, const Fold& fold) {
    return fmt::format("    <{} length=\"{}\" margin=\"{}\" line=\"{}\" run=\"{}\"/>\n", direction,
                       fold.length, fold.margin, fold.line, fold.run);
}

std::string regionXml(const std::string& name, const FoldedImage& piece, const stbrp_rect& cell) {
    const auto& [image, across, down] = piece;
    const std::string tag =
        fmt::format("  <SubTexture name=\"{}\" x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\"", escaped(name),
                    cell.x + padding, cell.y + padding, image.width, image.height);
    // A piece that kept its full size needs no folds. Otherwise both directions are written, even
    // if only one was folded.
    if (image.width == across.length && image.height == down.length)
        return tag + "/>\n";
    return tag + ">\n" + foldXml("Across", across) + foldXml("Down", down) + "  </SubTexture>\n";
}

} // namespace

PackedAtlas pack(const Atlas& atlas, const std::string& imageFile) {
    std::vector<FoldedImage> pieces;
    for (const auto& [name, picture] : atlas.pieces())
        pieces.push_back(folded(Image(picture)));

    std::optional<Arrangement> best;
    // The comparison is strict, so among equal costs the narrowest width tried wins.
    for (int width = 128; width <= maxSide; width += 16)
        if (auto tried = arrange(pieces, width); tried && (!best || tried->cost() < best->cost()))
            best = std::move(tried);
    if (!best)
        throw std::runtime_error(fmt::format("{0} does not fit into {1} x {1}", imageFile, maxSide));

    PackedAtlas packed{Image(best->width, best->height),
                       fmt::format("<TextureAtlas imagePath=\"{}\">\n", escaped(imageFile))};
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        copyExtruded(pieces[i].image, packed.image, best->cells[i]);
        packed.xml += regionXml(atlas.pieces()[i].name, pieces[i], best->cells[i]);
    }
    packed.xml += "</TextureAtlas>\n";
    return packed;
}

} // namespace baker
