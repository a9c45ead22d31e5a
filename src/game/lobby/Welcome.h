#pragma once

#include "game/core/GameSetup.h"
#include "game/core/Screen.h"

namespace net {
struct HttpResponse;
}

namespace game {

class LoadingBar;
class LoginBonus;
class PlayerCard;
class Popups;
class RoomStrip;

/// The lobby. There is one for each login, and it stays hidden beneath the rooms, which keep it up to date
/// through `LobbyState`. It fetches the catalogue, loads its art and the popups', draws itself under a shim
/// and comes to life when the user state is in.
class Welcome : public Screen {
public:
    explicit Welcome(App& app);

private:
    void onAddedToStage() override;
    void cleanTexture() override;

    void gameSetup();
    void keepCatalogue(const net::HttpResponse& response);
    void loadArt();
    void loadPopupArt();

    void drawScreen();
    void drawChips();
    void loggedIn();

    void enterRoom(const RoomInfo& room, Node& icon);
    void buyChips(Node& button);
    /// The lobby takes no other tap meanwhile.
    void bounceThen(Node& tapped, Callback then);

    Ref<LoadingBar> loadingBar_;
    Ref<RoomStrip> strip_;
    Ref<LoginBonus> bonus_;
    Ref<PlayerCard> card_;
    Ref<Popups> menuBar_;
    Ref<Image> shim_;
};

} // namespace game
