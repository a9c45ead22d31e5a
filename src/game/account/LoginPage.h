#pragma once

#include "game/core/Screen.h"

namespace game {

/// The two ways in, over the splash picture. A page carries one attempt: one that fails ends in "logout",
/// which brings a fresh page.
class LoginPage : public Screen {
public:
    using Screen::Screen;

private:
    void onAddedToStage() override;
    void arrange();
    void drawButtons();
    void checkUpgrade();

    void guestTapped();
    void offerMerge();
    void enterAsGuest(bool merge);
    void fbLoginNow();
    void beginAttempt(const std::string& type);
};

} // namespace game
