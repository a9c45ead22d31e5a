/*
 * Builds a slot room in stages and connects its parts. Coming onto the stage requests the
 * configuration; the answer starts both the loading of the art and the room's own preparation, and
 * the machine is drawn when the two are done. The parts reach one another through callbacks that
 * pass through this object, and the spin chain is made last because it takes references to the
 * others. After that the code here handles level-ups, settings and the way home.
 */
#include "game/slots/Machine.h"

#include "device/Analytics.h"
#include "game/account/Virality.h"
#include "game/core/BetHud.h"
#include "game/core/GlobalVars.h"
#include "game/core/Lmc.h"
#include "game/core/LobbyState.h"
#include "game/core/MachineState.h"
#include "game/core/MenuBarState.h"
#include "game/core/SoundManager.h"
#include "game/slots/Controls.h"
#include "game/slots/Experience.h"
#include "game/slots/FreeSpinBoard.h"
#include "game/slots/LevelCheck.h"
#include "game/slots/Paylines.h"
#include "game/slots/Reels.h"
#include "game/slots/RoomAssets.h"
#include "game/slots/RoomLoading.h"
#include "game/slots/RoomSettings.h"
#include "game/slots/SpinChain.h"
#include "game/slots/TopBar.h"
#include "game/slots/WinBox.h"

namespace game {

Machine::Machine(App& app, RoomKind kind) : Screen(app), kind_(std::move(kind)) {
    for (const AssetManager* store :
         {&app.machine.assets, &app.machine.assets1, &app.assets, &app.lobby.assets, &app.popups.assets})
        borrow(*store);
    app.machine.betpLine = app.lobby.catalogue.betStepsAt(app.globals.CURRENT_LEVEL);
}

void Machine::removeShim() {
    if (levelCheck_)
        levelCheck_->removeShim();
}

// Until the chain exists, an inherited win is still waiting here and is passed on as it came; from
// then on the chain answers for it.
std::optional<Unplayed> Machine::unplayed() const {
    return chain_ ? chain_->unplayed() : inherited_;
}

Ref<Node> Machine::makeCell(const std::string& symbol) {
    // A symbol without a picture is logged at its first showing, not at every pass.
    const bool first = shownSymbols_.insert(symbol).second;
    return *make<Image>(first ? texture(symbol) : findTexture(symbol));
}

void Machine::cleanTexture() {
    freeRoomAssets(app);
}

void Machine::onAddedToStage() {
    app.device.analytics.startTimedEvent(timedEvent());
    loading_ = add(make<RoomLoading>(app, kind_.skin.loadingSparks));
    // Clears the figure of the previous room until this room's configuration brings its own.
    app.hud.jackpot = 0;
    app.hud.jackpotVal.set("0");
    Lmc(app, scope())
        .on(LmcUserEvent::LMC_MACHINE_CREATED,
            [this](const Field& answer) {
                handleLMCMachine(MachineConfig::read(answer, linesOfRoom(app.globals.ROOM_NO)));
            })
        .orLogout()
        .makeCall("Machine.getConfig", {{"room_id", app.globals.ROOM_NO}});
}

void Machine::handleLMCMachine(MachineConfig config) {
    app.hud.jackpot = config.jackpot;
    app.hud.jackpotVal.set(kind_.skin.jackpotFormat(config.jackpot));
    // An answer without a scatter symbol keeps the one from the configuration held so far, so this
    // must run before that configuration is overwritten.
    if (config.scatterSymbol.empty())
        config.scatterSymbol = app.machine.machineConfig.scatterSymbol;
    app.machine.machineConfig = std::move(config);
    // The art loads while the room gathers what else it needs, and the reels are built when both are in.
    struct Awaited {
        // True means still awaited.
        bool art = true, room = true;
    };
    // Shared, because two callbacks that outlive this method clear the flags of the same object.
    const auto awaited = std::make_shared<Awaited>();
    const auto buildWhenIn = [this, awaited](bool Awaited::*arrived) {
        (*awaited).*arrived = false;
        // The first arrival returns here and the second builds, in whichever order they come. If
        // the art arrives while the room is still preparing, `art` is false, `room` is true and
        // nothing is drawn yet.
        if (awaited->art || awaited->room)
            return;
        loading_->dispose();
        loading_ = {};
        app.lobby.assets.removeTexture(app.globals.ROOM_ID);
        drawGame();
    };
    loadRoomAssets(app, scope(), kind_.skin, scope().guard([buildWhenIn] { buildWhenIn(&Awaited::art); }),
                   [this](double fraction) { loading_->setProgress(fraction); });
    // The default hook calls back at once, so then the art alone is waited for. The guard ties the
    // callback to this screen's scope, as a room may call it much later.
    beforeBuild(scope().guard([buildWhenIn] { buildWhenIn(&Awaited::room); }));
}

void Machine::drawGame() {
    showBalance(app, kind_.skin.balanceFormat);
    showExperience(app);

    // The order in which the parts are added is their stacking order, so moving a line here
    // changes what covers what.
    Reels& reels = bgLoad();
    TopBar& topBar = add(make<TopBar>(app, art(), kind_.skin, [this] { showSettings(); }));
    controls_ = add(makeControls());
    // Reads `chain_` at the time of the call, as the chain does not exist yet.
    winBox_ = add(make<WinBox>(app, art(), [this] { chain_->gambleTriggered(); }));
    Node& furniture = add(make<Group>());
    paylines_ = add(make<Paylines>(app, art()));
    FreeSpinBoard& freeSpinBoard = add(make<FreeSpinBoard>(app, art(), [this] { winBox_->clear(); }));
    levelCheck_ = add(make<LevelCheck>(app, [this](bool newBetStep) { levelRaised(newBetStep); }));
    chain_ = add(make<SpinChain>(
        app, art(), kind_,
        MachineParts{reels, topBar, *controls_, *winBox_, *paylines_, freeSpinBoard, *levelCheck_}));

    // Rooms that post their entry late do so when this loading calls back, the others at the end
    // of this method; a room takes just one of the two ways.
    loadMegaWin(app, scope(), [this] {
        if (kind_.rules.postsEntryLate)
            postRoomEnterAction();
    });
    // Has to wait for the chain, which takes over the win that the previous machine left unplayed.
    if (inherited_)
        chain_->resume(*inherited_);
    // Runs after the parts are in place, yet what it adds lies beneath the paylines, because the
    // group was put into the stack earlier.
    afterBuild(furniture);
    if (!kind_.rules.postsEntryLate)
        postRoomEnterAction();
}

// The reels go between two sets of pictures, so that the second set can frame or cover them.
Reels& Machine::bgLoad() {
    drawScenery(kind_.skin.behindReels);
    Reels& reels = add(make<Reels>(app, [this](const std::string& symbol) { return makeCell(symbol); }));
    drawScenery(kind_.skin.overReels);
    return reels;
}

void Machine::drawScenery(const std::vector<Scenery>& pictures) {
    for (const Scenery& picture : pictures)
        add(image(picture.texture)).at(picture.position).scaled(1, picture.scaleY).untouchable();
}

Ref<Controls> Machine::makeControls() {
    // The handlers go through `this` and look up the members when a button is pressed. The win
    // box, the paylines and the chain are created after the controls, so none of these handlers
    // may run during construction.
    return make<Controls>(app, art(), kind_.skin,
                          Controls::Handlers{
                              .home = [this] { goHome(); },
                              .paytable = [this] { navigate(kind_.rules.paytableId); },
                              .linesChosen = [this] { paylines_->showPaylines(controls_->bet().lines()); },
                              .spin = [this] { chain_->reelSpin(); },
                              .spinPressed = [this] { winBox_->clear(); },
                          });
}

void Machine::postRoomEnterAction() {
    Virality(app).publishAction("rule", "reels_in_a_game");
}

void Machine::showSettings() {
    add(make<RoomSettings>(app, art()));
}

void Machine::levelRaised(bool newBetStep) {
    if (newBetStep) {
        // The flag and the bet steps are dealt with before the popup opens.
        app.globals.LEVELUP_NEWMAXBET_UNLOCKED = true;
        controls_->announceBetStep();
    }
    navigate(kind_.rules.levelUpId);
}

void Machine::goHome() {
    // Stopping the sounds comes first, or it would cut off the click as well.
    app.soundFXs.stopAllSounds();
    playClick();
    app.music.playSound("lobbyAmbienceMix", 1, 999);
    showBalance(app, kind_.skin.balanceFormat);
    app.device.analytics.endTimedEvent(timedEvent());
    navigate(kind_.rules.homeId);
}

// Starting and ending the event both build this name, so `ROOM_ID` must stay the same in between
// for the two to match.
std::string Machine::timedEvent() const {
    return "Room" + app.globals.ROOM_ID + "TimeEvent";
}

} // namespace game
