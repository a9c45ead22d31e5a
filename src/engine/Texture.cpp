/*
 * Builds textures from a folding on a page, and cuts parts out of plain and folded ones.
 */
#include "engine/Texture.h"

namespace engine {

Texture::Texture(std::shared_ptr<Page> page, const Folding& folding, std::string name)
    : page_(std::move(page)), folding_(std::make_shared<Folding>(folding)), name_(std::move(name)) {
    const auto& columns = folding.across.texels;
    const auto& rows = folding.down.texels;
    region_ = {columns.front(), rows.front(), columns.back() - columns.front(), rows.back() - rows.front()};
}

Texture Texture::part(const Rect& within, std::string name) const {
    if (!folding_) {
        // From a region at x 100 and 50 wide, a part at 40 and 30 wide would span 140 to 170, and
        // is cut at 150.
        const Rect wanted{region_.x + within.x, region_.y + within.y, within.width, within.height};
        return {page_, region_.intersection(wanted), std::move(name)};
    }
    // The cut is in the unfolded picture's units.
    const Rect cut = Rect{0, 0, width(), height()}.intersection(within);
    return {page_, Folding{folding_->across.cut(cut.x, cut.right()), folding_->down.cut(cut.y, cut.bottom())},
            std::move(name)};
}

} // namespace engine
