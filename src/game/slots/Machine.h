#pragma once

#include "game/core/Screen.h"
#include "game/slots/RoomKind.h"
#include "game/slots/Unplayed.h"

#include <set>

namespace game {

class Controls;
class LevelCheck;
class Paylines;
class Reels;
class RoomLoading;
class SpinChain;
class WinBox;
struct MachineConfig;

/// The slot machine of the room that `ROOM_ID` and `ROOM_NO` name. It asks for the room's configuration,
/// loads its art and puts its parts together; `SpinChain` plays it. It may be disposed at any moment
/// without a chip being lost.
///
/// A kind of room gives it a skin and its rules, and may override the three hooks.
class Machine : public Screen {
public:
    /// Takes the level-up's dimming away.
    void removeShim();

    /// What a room that is built anew passes on to its successor, which offers it once it is drawn.
    std::optional<Unplayed> unplayed() const;
    void inherit(std::optional<Unplayed> won) { inherited_ = std::move(won); }

protected:
    Machine(App& app, RoomKind kind);

    /// The configuration is in and the art is on its way. The loading view stays, and the reels wait, until
    /// the art is in and `ready` has been called.
    virtual void beforeBuild(Callback ready) { ready(); }
    /// Runs for every symbol that scrolls into a reel's window, some sixty times a second in a spin.
    virtual Ref<Node> makeCell(const std::string& symbol);
    /// What is added to `furniture` lies over the controls, and under the lines, the shows and the popups.
    virtual void afterBuild(Node& /*furniture*/) {}

    void cleanTexture() override;

private:
    void onAddedToStage() override;
    void handleLMCMachine(MachineConfig config);
    void drawGame();
    Reels& bgLoad();
    void drawScenery(const std::vector<Scenery>& pictures);
    Ref<Controls> makeControls();
    void postRoomEnterAction();

    void showSettings();
    void levelRaised(bool newBetStep);
    void goHome();
    std::string timedEvent() const;

    const RoomKind kind_;
    std::optional<Unplayed> inherited_;
    std::set<std::string> shownSymbols_;
    Ref<RoomLoading> loading_;
    Ref<Controls> controls_;
    Ref<WinBox> winBox_;
    Ref<Paylines> paylines_;
    Ref<LevelCheck> levelCheck_;
    Ref<SpinChain> chain_;
};

} // namespace game
