/*
 * Builds the big win shows in two layers: a scene with the dimming and the artwork, and the amount
 * as its sibling on top. The base class makes the scene, and each show fills it and then calls
 * `addAmount`. Keeping the amount outside the scene lets a mega win drop its artwork while the
 * number travels on.
 */
#include "game/slots/WinShows.h"

#include "game/core/Assets.h"
#include "game/core/GlobalVars.h"
#include "game/core/SoundManager.h"
#include "game/layout/MegaWinVars.h"
#include "game/shows/Halo.h"

namespace game {

namespace {

using Vars = MegaWinVars;

} // namespace

WinShow::WinShow(App& app, Art art) : View(app, std::move(art)) {
    scene_ = add(make<Group>());
    scene_->add(shim(0.6));
    playSound("megaWin", 0.3, 3);
}

// Each show must call this in its constructor, as `amount()` holds nothing before.
void WinShow::addAmount(std::string_view font, Color color, Point corner) {
    amount_ =
        add(label("", font, Vars::megaWinAmountWidth, Vars::megaWinAmountHeight, Vars::megaWinAmontSize))
            .at(corner)
            .colored(color)
            .outlined(0x2A1238);
}

JackpotShow::JackpotShow(App& app, Art art) : WinShow(app, std::move(art)) {
    app.voiceOvers.playSound("Jackpot");
    playSound("applause", 0.2);
    scene().add(image("JackpotPopup")).at(Vars::jackpotBannerX, Vars::jackpotBannerY);
    scene().add(app.embedded.particles("ChipsValues", "ChipsParticle")).emitAt(showCentre()).start(2);
    addAmount(font::bold, 0xFFFFFF, {Vars::jackpotAmountX, Vars::jackpotAmountY});
}

MegaWinShow::MegaWinShow(App& app, Art art, Color amountColor) : WinShow(app, std::move(art)) {
    app.voiceOvers.playSound("megaWinVoice");
    if (app.globals.MEGAWIN_ASSETS) {
        scene().add(make<Halo>(app, texture("rayHalo"), Point{Vars::rayMegaX, Vars::rayMegaY}));
        scene().add(image("PopUpBG")).at(Vars::megaWinBannerX, Vars::megaWinBannerY);
        scene().add(animation("Light_", 5)).at(Vars::megaWinLightsX, Vars::megaWinLightsY);
    }
    // Made with or without the artwork, so `sparks()` can be used in both cases. Its place in the
    // order puts it above the banner and the lights but below the title.
    sparks_ = scene().add(make<Group>());
    if (app.globals.MEGAWIN_ASSETS)
        scene().add(image("MegaWin")).at(Vars::megaWinTitleX, Vars::megaWinTitleY);
    addAmount(font::impact, amountColor, {Vars::megaWinAmountX, Vars::megaWinAmountY});
}

// The scene takes the sparks' group with it, so `sparks()` must not be used from here on. The show
// disposes itself once the amount has arrived.
void MegaWinShow::windDown(Point corner, double alpha) {
    scene().dispose();
    tween(*amount(), 0.5).to({.x = corner.x, .y = corner.y, .alpha = alpha}).onEnd([this] { dispose(); });
}

Point showCentre() {
    // The jackpot's corner goes with the mega win's size because `addAmount` gives both shows'
    // amounts that size.
    return Rect{Vars::jackpotAmountX, Vars::jackpotAmountY, Vars::megaWinAmountWidth,
                Vars::megaWinAmountHeight}
        .centre();
}

} // namespace game
