#pragma once

#include "game/lobby/MenuButton.h"

#include <optional>

namespace game {

struct PopupKind;

/// The lobby's menu bar. It shows one popup at a time over the dimmed lobby, and its buttons stay in use
/// meanwhile. The popups' art must be in before it is made.
class Popups : public View {
public:
    explicit Popups(App& app);

    /// Brings up what waits for a player who has just logged in: the offers, a Facebook player's feed reward
    /// and gifts, and on iOS the editor for a guest who has not seen it.
    void greet();

private:
    struct OpenPopup {
        const PopupKind* kind;
        Ref<View> popup;
        Ref<MenuButton> button;
    };

    MenuButton& addButton(MenuButton::Look look);
    MenuButton& addPopupButton(const PopupKind& kind);
    void setupButtons();
    void setupFbButtons();
    void showRequests();

    void showPopup(const PopupKind& kind, MenuButton& button);
    void closePopups();

    Ref<Image> shim_;
    Ref<Group> captions_;
    Ref<Button> cross_;
    Ref<MenuButton> sendGift_;
    std::optional<OpenPopup> newPopup_;
};

} // namespace game
