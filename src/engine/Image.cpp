/*
 * Draws one texture over an area that is stored apart from it, so that a new texture is stretched
 * to the old size.
 */
#include "engine/Image.h"

namespace engine {

Image::Image(Texture texture) : texture_(std::move(texture)) {
    readjustSize();
}

const Texture& Image::texture() const {
    return texture_;
}

void Image::setTexture(Texture texture) {
    if (!texture)
        return;
    texture_ = std::move(texture);
    // An area of 100 by 50 stays so under a 200 by 200 texture; only one without width or height
    // follows it.
    if (area_.empty())
        readjustSize();
}

void Image::readjustSize() {
    area_ = {0, 0, texture_.width(), texture_.height()};
}

std::string Image::name() const {
    return texture_.name();
}

void Image::draw(Painter& painter, const Placement& placement) const {
    if (texture_)
        painter.quad(texture_, area_, placement, tint, blend);
}

} // namespace engine
