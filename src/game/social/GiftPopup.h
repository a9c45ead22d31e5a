#pragma once

#include "game/social/SocialView.h"

namespace game {

/// Sends coins to friends on one tab, and collects theirs on the other. It opens on the second when gifts
/// are waiting, and else on an intro to the first.
class GiftPopup : public SocialView {
public:
    using SocialView::SocialView;

private:
    enum class Page { Intro, Waiting, SendList, AcceptList };

    struct Tab {
        Ref<Button> button;
        Ref<TextField> label;
    };

    void onAddedToStage() override;
    Tab addTab(std::string caption, Point place, Point labelPlace, Callback onTap);
    void dressTab(const Tab& tab, bool selected) const;
    /// Takes the present page away, and gives the empty place of the next.
    Group& turnTo(Page page);

    void showIntro();
    void listFriends();
    void addFriendsTabs();
    void acceptGiftTab();
    void updateFriendsSelected();

    Page page_ = Page::Intro;
    Tab sendTab_, acceptTab_;
    Ref<TextField> shareNoteMsg_;
    Ref<Group> content_;
};

} // namespace game
