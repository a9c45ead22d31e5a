#pragma once

#include "engine/Image.h"
#include "game/core/App.h"

namespace game {

/// Loads profile pictures from the Graph host, each time anew.
class FacebookFriendsPic {
public:
    explicit FacebookFriendsPic(App& app) : app_(app) {}

    /// `size` is "square", "normal" or "large". The image keeps its place and size; when the picture fails
    /// it keeps its texture too, and a picture that comes after the image has gone is dropped.
    void loadFacebookFriendsPic(const std::string& id, Image& friendPic, const std::string& size) const;

    /// Loads a picture of `size` by `size` pixels into `ZUVIR_SYMBOL_TEXTURE`; one that fails or takes too
    /// long leaves an entry without a texture. `onFull` runs when this entry is the last that was missing.
    void addFriendsPicTextures(const Scope& scope, int index, const std::string& id, int size,
                               const std::string& symbol, Callback onFull) const;
    /// Of the last entry for that symbol whose picture came. Empty when there is none.
    Texture pictureOn(const std::string& symbol) const;

private:
    void load(const Scope& scope, const std::string& id, const std::string& query,
              std::function<void(Texture)> done) const;

    App& app_;
};

} // namespace game
