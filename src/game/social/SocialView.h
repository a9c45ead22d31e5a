#pragma once

#include "game/widgets/PopupFrame.h"

namespace game {

/// A social popup or a piece of one, with the drawing that they have in common. Its origin is the popup's.
class SocialView : public View {
public:
    explicit SocialView(App& app);

protected:
    /// The window of a list that lies on "Gift_Invite_Base".
    Rect giftListWindow(double stageX) const;

    Ref<Button> wideButton(std::string caption) const;
    /// For a light bar. A long name shrinks into the room that it is given.
    Ref<TextField> friendsName(const std::string& name, double room) const;
    /// The dark ground of a list or a panel that fills the popup.
    Image& addFullBase();
    /// What a guest sees in place of the popup's content.
    void addLoginPanel();

    /// Runs `then` once Facebook has named at least one friend: inside this call when it has already.
    Timer awaitFriends(Callback then);
};

} // namespace game
