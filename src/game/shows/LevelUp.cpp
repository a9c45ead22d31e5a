/*
 * Shows the popup for a new level and pays out its reward on the way out. The constructor starts
 * the loading and drawPopup builds everything once the art is in. The cross and the collect button
 * both end in closeLevelUp, which counts the reward into the balance, so closing does not lose it;
 * collecting can also share the news. The global flags decide which parts appear.
 */
#include "game/shows/LevelUp.h"

#include "game/account/Virality.h"
#include "game/core/BetHud.h"
#include "game/core/GlobalVars.h"
#include "game/core/MachineState.h"
#include "game/core/Numbers.h"
#include "game/layout/LevelUpPopupVars.h"
#include "game/shows/Halo.h"
#include "game/shows/ShareBox.h"
#include "game/widgets/NumberAnimation.h"

namespace game {

namespace {

using Vars = LevelUpPopupVars;

constexpr Color valueColor = 0xFFE066, levelOutline = 0x4A0A0E;

} // namespace

// The level is read when the popup is made and not when the art has arrived, so the number shown
// is the one that opened it.
LevelUp::LevelUp(App& app) : Screen(app), levelNo_(app.globals.CURRENT_LEVEL) {
    borrow(app.machine.assets1);
    assets.enqueue(artPath("LevelUp", "LevelUp.xml")).load(scope(), [this] { drawPopup(); });
}

void LevelUp::drawPopup() {
    // The rays are left out when the flag is not set; the rest of the popup does not depend on
    // them.
    if (app.globals.MEGAWIN_ASSETS)
        add(make<Halo>(app, texture("rayHalo"), Point{Vars::rayX, Vars::rayY}));
    add(image("LevelUp_Base")).at(Vars::popupBaseX, Vars::popupBaseY);
    drawTexts();
    add(image("Chips_LevelUp")).at(Vars::chipsX, Vars::chipsY);
    // The box is handed the same flag that collectReward reads, so its state decides whether the
    // story is shared.
    add(shareBox(assets, app.globals.LEVELUP_FEED_PUBLISH)).at(Vars::tickBtnX, Vars::tickBtnY);
    add(label(shareCaption, font::regular, Vars::tickLabelTxtWidth, Vars::tickLabelTxtHeight,
              Vars::tickLabelTxtSize))
        .at(Vars::tickLabelTxtX, Vars::tickLabelTxtY)
        .aligned(Align::Left);
    add(button("Cross_BTN")).at(Vars::closeBtnX, Vars::closeBtnY).onTap([this] { closeLevelUp(); });
    add(button("Collect_Reward_BTN_01", "Collect_Reward_BTN_02"))
        .at(Vars::collectBtnX, Vars::collectBtnY)
        .onTap([this] { collectReward(); });
    // The lights ring the controls, so their picture covers them.
    add(animation("Light_", 5)).at(Vars::levelUpLightsX, Vars::levelUpLightsY).untouchable();
    // The last entry of betpLine is the one announced: with 1, 5 and 10 it is 10. The check for an
    // empty list has to come first, as back() needs an element.
    if (app.globals.LEVELUP_NEWMAXBET_UNLOCKED && !app.machine.betpLine.empty())
        drawNewBet(app.machine.betpLine.back());
    playSound("applause", 0.5);
}

void LevelUp::drawTexts() {
    add(label("Congrats! You have reached the next level!", font::bold, Vars::congratsMsgWidth,
              Vars::congratsMsgHeight, Vars::congratsMsgSize))
        .at(Vars::congratsMsgX, Vars::congratsMsgY);
    add(label(std::to_string(levelNo_), font::impact, Vars::levelNoTxtWidth, Vars::levelNoTxtHeight,
              Vars::levelNoTxtSize))
        .at(Vars::levelNoTxtX, Vars::levelNoTxtY)
        .outlined(levelOutline);
    add(label("Reward:", font::impact, Vars::rewardLableTxtWidth, Vars::rewardLableTxtHeight,
              Vars::rewardLableTxtSize))
        .at(Vars::rewardLableTxtX, Vars::rewardLableTxtY);
    add(label(decimal(app.globals.LEVELUP_CHIPS_RECEIVED), font::impact, Vars::rewardValueTxtWidth,
              Vars::rewardValueTxtHeight, Vars::rewardValueTxtSize))
        .at(Vars::rewardValueTxtX, Vars::rewardValueTxtY)
        .aligned(Align::Left)
        .colored(valueColor);
}

void LevelUp::drawNewBet(double bet) {
    add(label("New Bet Unlocked:", font::impact, Vars::newBetLblTxtWidth, Vars::newBetLblTxtHeight,
              Vars::newBetLblTxtSize))
        .at(Vars::newBetLblTxtX, Vars::newBetLblTxtY);
    add(image("Chips_LevelUp")).at(Vars::newBetChipsX, Vars::newBetChipsY);
    add(label(decimal(bet), font::impact, Vars::newBetValTxtWidth, Vars::newBetValTxtHeight,
              Vars::newBetValTxtSize))
        .at(Vars::newBetValTxtX, Vars::newBetValTxtY)
        .aligned(Align::Left)
        .colored(valueColor);
}

void LevelUp::collectReward() {
    // Sharing needs both a Facebook player and the flag. Without either one the button does the
    // same as the cross.
    if (app.globals.facebookPlayer() && app.globals.LEVELUP_FEED_PUBLISH)
        Virality(app).getFeedData(Story::LevelUp);
    closeLevelUp();
}

void LevelUp::closeLevelUp() {
    playSound("levelUp");
    // The reward counts up in the HUD's own balance field, which lies outside this popup.
    make<NumberAnimation>(app)->scoreAnimationIncreaseScore(app.globals.CURRENT_LEVEL_REWARD,
                                                            app.hud.balanceVal.field());
    // Cleared so that the next level-up does not announce a new bet again unless the flag has been
    // set anew.
    app.globals.LEVELUP_NEWMAXBET_UNLOCKED = false;
    // The buddies room is told to hide the popup under a name of its own, so a new room of that
    // kind would need its case here.
    navigate(app.globals.ROOM_ID == buddiesRoom ? "hideMySlotsLevelUp" : "hideLevelUp");
}

} // namespace game
