#pragma once

#include "game/core/View.h"

namespace game {

/// A button of the lobby's menu bar with its caption.
class MenuButton : public View {
public:
    struct Look {
        /// The textures' name without "_01" and "_02".
        std::string picture;
        /// The position of the caption among the locale texts.
        int caption = 0;
        double x = 0, captionX = 0;
    };

    /// The captions share a layer, so that they are drawn together.
    MenuButton(App& app, const Look& look, Node& captions);

    MenuButton& onTap(Callback handler);
    /// A lit button stands for the popup on show, and takes no taps.
    void setLit(bool lit);
    bool lit() const { return !button_->enabled; }
    /// A red badge that follows the number of waiting gifts.
    void addGiftsCount();

private:
    Texture up_, down_;
    Ref<Button> button_;
    Ref<TextField> caption_;
};

} // namespace game
