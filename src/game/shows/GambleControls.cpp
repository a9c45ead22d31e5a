/*
 * Runs the gamble's buttons as a cycle of offers: offerGuess shows the two arrows, a tap on one
 * locks both and reports the guess, and offerAction then swaps them for a single action button.
 * Each offer has to make its buttons touchable again, because the tap that used them up left them
 * locked. The owner decides what comes next through the callbacks it hands in; this class keeps no
 * record of the round.
 */
#include "game/shows/GambleControls.h"

#include "game/core/Numbers.h"
#include "game/layout/GambleGameVars.h"
#include "game/widgets/Bounce.h"

namespace game {

namespace {

using Vars = GambleGameVars;

constexpr double springSeconds = 0.3;

} // namespace

GambleControls::GambleControls(App& app, Art art, double stake, Callback onTake) : View(app, std::move(art)) {
    add(image("chipsStack")).at(Vars::chipsStackX, Vars::chipsStackY);
    drawButtons(std::move(onTake));
    drawTexts(stake);
}

void GambleControls::drawButtons(Callback onTake) {
    // The handler refers to the element of arrows_ itself, so the array must stay in place as long
    // as the button does.
    for (Arrow& arrow : arrows_)
        arrow.button = add(button(arrow.normal)).hidden().onTap([this, &arrow] { guess(arrow); });
    arrows_[0].button->at(Vars::highBtnX, Vars::highBtnY);
    arrows_[1].button->at(Vars::lowBtnX, Vars::lowBtnY);
    giveUpBtn_ =
        add(button("BTN_Take")).at(Vars::giveUpBtnX, Vars::giveUpBtnY).hidden().onTap([this, onTake] {
            // This locks the whole view and not just the button, so neither a guess nor the action
            // can follow a claim. Nothing in this class unlocks it.
            untouchable();
            bounce(app, *giveUpBtn_, 0.5, springSeconds);
            onTake();
        });
    retryBtn_ =
        add(button("BTN_Try_01")).at(Vars::goOnBtnX, Vars::goOnBtnY).hidden().onTap([this] { act(); });
}

void GambleControls::drawTexts(double stake) {
    winAmtTxt_ =
        add(label("", font::impact, Vars::winAmtTxtWidth, Vars::winAmtTxtHeight, Vars::winAmtTxtSize))
            .at(Vars::winAmtTxtX, Vars::winAmtTxtY);
    messageTxt_ = add(label("Press High Or Low To Double-Up", font::impact, Vars::messageTxtWidth,
                            Vars::messageTxtHeight, Vars::messageTxtSize))
                      .at(Vars::messageTxtX, Vars::messageTxtY)
                      .colored(0x0099FF);
    betAmtTxt_ = add(label("Bet: " + decimal(stake), font::impact, Vars::betAmtTxtWidth,
                           Vars::betAmtTxtHeight, Vars::betAmtTxtSize))
                     .at(Vars::betAmtTxtX, Vars::betAmtTxtY)
                     .colored(0xFFFF99);
}

void GambleControls::offerGuess(std::function<void(Guess)> onGuess) {
    onGuess_ = std::move(onGuess);
    messageTxt_->setText("Double-Up: Guess High OR Low");
    tween(*messageTxt_, 0.3)
        .from({.x = messageTxt_->x + Vars::msgOffseetX1, .alpha = 0})
        .to({.x = Vars::msgOffseetX2, .alpha = 1});
    // Undoes what guess did to the arrows in the round before: the spent textures, the lock, and
    // the hiding by offerAction.
    for (const Arrow& arrow : arrows_) {
        arrow.button->setTextures(texture(arrow.normal), texture(arrow.pressed));
        arrow.button->shown(true).touchable = true;
    }
    retryBtn_->hidden();
}

void GambleControls::guess(const Arrow& tapped) {
    giveUpBtn_->shown(true);
    messageTxt_->setText("");
    playSound("cardFlip");
    // Both arrows are locked before the bounce starts, so a second tap cannot send another guess
    // while the first is still waiting for onEnd.
    for (const Arrow& arrow : arrows_)
        arrow.button->untouchable().setTextures(texture(arrow.spent));
    bounce(app, *tapped.button, 1, springSeconds).onEnd([this, &tapped] { onGuess_(tapped.guess); });
}

void GambleControls::showWin(const std::string& message, double total) {
    // A shrunken text would sit at its top left corner, so the start is shifted by half of what is
    // missing. At 0.7 the inset is 0.15: a text 200 wide begins 30 further right and grows about
    // its centre.
    constexpr double startScale = 0.7, inset = (1 - startScale) / 2;
    winAmtTxt_->setText(decimal(total));
    reviveStake();
    messageTxt_->setText(message);
    tween(*messageTxt_, springSeconds)
        .from({.x = messageTxt_->x + messageTxt_->width() * inset,
               .y = messageTxt_->y + messageTxt_->height() * inset,
               .scale = startScale})
        .ease(Ease::BounceOut);
}

void GambleControls::showLoss(const std::string& message) {
    // The colour stays until reviveStake is called, by showWin or by the owner when a lost round
    // has been bought back.
    betAmtTxt_->colored(0xF56552);
    messageTxt_->setText(message);
    tween(*messageTxt_, 0.5)
        .from({.y = messageTxt_->y + messageTxt_->height(), .alpha = 0})
        .ease(Ease::BackInOut);
}

void GambleControls::offerAction(const std::string& label, Callback action) {
    action_.set(scope(), std::move(action));
    for (const Arrow& arrow : arrows_)
        arrow.button->hidden();
    retryBtn_->setTextures(texture("BTN_Try_01"), texture("BTN_Try_02"));
    retryBtn_->label(label, style(font::impact, Vars::giveUpBtnSize)).shown(true).touchable = true;
}

void GambleControls::act() {
    retryBtn_->untouchable().setTextures(texture("BTN_Try_03"));
    bounce(app, *retryBtn_, 1, springSeconds);
    winAmtTxt_->setText("");
    // Unlike a guess, the action does not wait for the bounce.
    action_();
}

void GambleControls::showStake(double stake) {
    betAmtTxt_->setText("Bet: " + decimal(stake));
}

void GambleControls::reviveStake() {
    betAmtTxt_->colored(0xFFFFFF);
}

} // namespace game
