#pragma once

#include "game/core/View.h"

namespace game {

/// What the popups of the menu bar are drawn on: the base, a title, and as a badge the picture of the
/// button that opens them. It is laid out for a parent that stands where the menu bar puts its popups.
class PopupFrame : public Chained<PopupFrame, View> {
public:
    enum class Badge { Small, FullSize };

    PopupFrame(App& app, std::string title, std::string_view badge, Badge size = Badge::Small);

    void setTitle(std::string title) { title_->setText(std::move(title)); }

private:
    Ref<TextField> title_;
};

/// A badge in its place on the frame.
Ref<Image> popupBadge(Texture picture, PopupFrame::Badge size = PopupFrame::Badge::Small);

/// Where a point of the stage lies in a popup of the menu bar that is fully open.
Point inPopup(double stageX, double stageY);

/// The menu bar's atlases and the lobby's, from which these popups borrow all their art.
Art popupArt(const App& app);

} // namespace game
