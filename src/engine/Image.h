#pragma once

#include "engine/Node.h"
#include "engine/Painter.h"

namespace engine {

class Image : public Chained<Image> {
public:
    explicit Image(Texture texture);

    /// Multiplies the texture's colours.
    Color tint = 0xFFFFFF;
    Blend blend = Blend::Normal;

    const Texture& texture() const;
    /// The image keeps its size, unless it had none. An empty texture changes nothing.
    void setTexture(Texture texture);
    /// Takes the size of the present texture.
    void readjustSize();

    std::string name() const override;

protected:
    Rect contentBounds() const override { return area_; }
    void draw(Painter& painter, const Placement& placement) const override;

private:
    Rect area_;
    Texture texture_;
};

} // namespace engine
