/*
 * Builds the closing popup of a bonus game and handles its one way out. drawGameOver lays out the
 * pictures, the amount and the share box, and stores the closing id in the Collect button. A tap
 * on that button leads to disposeMinigame, which clears the bonus flag, navigates away and then
 * does the sharing. The share box and disposeMinigame work on the same global flag, so the
 * player's last choice decides whether a story is published.
 */
#include "game/shows/MiniGameWin.h"

#include "game/account/Virality.h"
#include "game/core/GlobalVars.h"
#include "game/core/MachineState.h"
#include "game/core/Numbers.h"
#include "game/layout/MegaWinVars.h"
#include "game/layout/MiniGameWinVars.h"
#include "game/shows/Halo.h"
#include "game/shows/ShareBox.h"

namespace game {

namespace {

using Vars = MiniGameWinVars;

constexpr Color amountColor = 0xFFE066;

} // namespace

MiniGameWin::MiniGameWin(App& app) : View(app, {&app.machine.assets, &app.machine.assets1}) {}

void MiniGameWin::drawGameOver(double winAmt, const std::string& hideGamekey) {
    add(shim(0.6));
    if (app.globals.MEGAWIN_ASSETS)
        add(make<Halo>(app, texture("rayHalo"), Point{MegaWinVars::rayMegaX, MegaWinVars::rayMegaY}));
    add(image("YouWin_Popup_BG")).at(Vars::popupBgX, Vars::popupBgY);
    // The id is captured by value, because the tap comes long after the caller's string may have
    // gone.
    add(button("Collect_BTN_01", "Collect_BTN_02"))
        .at(Vars::backToSlotsX, Vars::backToSlotsY)
        .onTap([this, hideGamekey] { disposeMinigame(hideGamekey); });
    add(image("YouWin_Chips")).at(Vars::chipsX, Vars::chipsY);
    drawAmount(winAmt);
    add(shareBox(app.machine.assets, app.globals.ROOMUNLOCK_FEED_PUBLISH))
        .at(Vars::checkBoxBtnX, Vars::checkBoxBtnY);
    add(label(shareCaption, font::bold, Vars::tickLabelTxtWidth, Vars::tickLabelTxtHeight,
              Vars::tickLabelTxtSize))
        .at(Vars::tickLabelTxtX, Vars::tickLabelTxtY)
        .aligned(Align::Left);
}

// Zero counts as a loss: it gets the consoling title and no applause, but its amount is still
// drawn.
void MiniGameWin::drawAmount(double winAmt) {
    const char* title = winAmt > 0 ? "Congratulations! Bonus Game Won." : "Oops! Better luck next round.";
    if (winAmt > 0)
        playSound("applause", 0.5);
    add(label(title, font::bold, Vars::titleWidth, Vars::titleHeight, Vars::titleSize))
        .at(Vars::titleX, Vars::titleY);
    add(label(wholeText(winAmt), font::impact, Vars::chipsRewardWidth, Vars::chipsRewardHeight,
              Vars::chipsRewardSize))
        .at(Vars::chipsRewardX, Vars::chipsRewardY)
        .colored(amountColor);
}

void MiniGameWin::disposeMinigame(const std::string& hideGamekey) {
    touchable = false;
    // The flag is cleared before navigate, so whatever that call sets off finds the bonus game
    // already over.
    app.globals.MINIGAME_ON = false;
    logEvent("MiniGameCompleted");
    navigate(hideGamekey);

    const Virality fb(app);
    if (app.globals.ROOMUNLOCK_FEED_PUBLISH)
        fb.getFeedData(Story::BonusGame);
    fb.postFbLike();
}

} // namespace game
