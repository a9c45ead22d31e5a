#pragma once

#include "engine/Folding.h"
#include "engine/Geometry.h"

#include <memory>
#include <string>

namespace engine {

/// One picture as the renderer holds it.
class Page;

/// A named region of a shared page: cheap to copy, and valid for as long as it is held. The default
/// one is empty: it has no size and draws nothing.
class Texture {
public:
    Texture() = default;
    Texture(std::shared_ptr<Page> page, Rect region, std::string name)
        : page_(std::move(page)), region_(region), name_(std::move(name)) {}
    Texture(std::shared_ptr<Page> page, const Folding& folding, std::string name);

    explicit operator bool() const { return page_ != nullptr; }
    double width() const { return folding_ ? folding_->across.length : region_.width; }
    double height() const { return folding_ ? folding_->down.length : region_.height; }
    const std::string& name() const { return name_; }
    const std::shared_ptr<Page>& page() const { return page_; }
    /// In the page's pixels.
    const Rect& region() const { return region_; }
    /// Null when the region is the picture, pixel for pixel.
    const Folding* folding() const { return folding_.get(); }

    /// A region of this one, cut to fit inside it.
    Texture part(const Rect& within, std::string name) const;

private:
    std::shared_ptr<Page> page_;
    Rect region_;
    std::shared_ptr<const Folding> folding_;
    std::string name_;
};

} // namespace engine
