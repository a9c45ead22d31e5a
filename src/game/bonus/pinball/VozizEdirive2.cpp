/*
 * Runs one bet per ball. Pressing the button loads the pump and places the bet; the answer picks
 * the path, and the landing adds the payout to the total. While a ball is ready or in flight, a
 * frame timer passes its box to the field. After each landing the game either arms the button
 * again or, with the queue empty, shows the total.
 */
#include "game/bonus/pinball/VozizEdirive2.h"

#include "game/bonus/pinball/PathFinder.h"
#include "game/bonus/pinball/PinballField.h"
#include "game/bonus/pinball/PinballPump.h"
#include "game/core/Assets.h"
#include "game/core/MachineState.h"
#include "game/core/Numbers.h"
#include "game/layout/VozizEdirive2Vars.h"
#include "game/layout/VozizEdiriveVars.h"

namespace game {

using Vars = VozizEdirive2Vars;

VozizEdirive2::VozizEdirive2(App& app)
    : MiniGameScreen(app, "hideVozizEdirive"), plays_(splitCredit(app.machine.totalMinigameCredit)) {}

void VozizEdirive2::start() {
    for (const std::string sound : {"fan", "monsterHit", "potted", "throw"})
        enqueueSound(sound, "VozizEdirive/" + sound + ".mp3");
    getAtlas2("VozizEdirive2", {"VozizEdirive.xml", "Torque_BG.jpg"}, [this] { drawField(); });
}

void VozizEdirive2::drawField() {
    field_ = add(make<PinballField>(app, art(), plays_.wager));
    // The pump becomes a child of the field and goes in before the mushrooms and wheels, which
    // therefore lie over it and over the flying ball.
    pump_ = field_->add(make<PinballPump>(app, art(), plays_.count));
    field_->placeMushrooms();
    const Texture pressed = texture("Torque_Start_02");
    const StartButton::Faces faces{.up = texture("Torque_Start_01"), .down = pressed, .busy = pressed};
    cannon_ = add(make<StartButton>(faces, [this] {
                  cannonLit();
              })).at(VozizEdiriveVars::cannonX, VozizEdiriveVars::cannonY);
    add(image("Torque_Text_Base")).at(Vars::totalWinBaseX, Vars::totalWinBaseY);
    totalWinTxt_ =
        add(label("", font::impact, Vars::totalWinTxtWidth, Vars::totalWinTxtHeight, Vars::totalWinTxtSize))
            .at(Vars::totalWinTxtX, Vars::totalWinTxtY);
    showTotal();
    resetCannon();
}

void VozizEdirive2::showTotal() {
    totalWinTxt_->setText("Total Win: " + centsText(totalWinAmt_));
}

void VozizEdirive2::resetCannon() {
    // The ball must be back in the pump before the timer starts, or its last resting place in a
    // pit would be tested again.
    pump_->reset();
    hitTest_ = app.clock.eachFrame(scope(), [this](double) { field_->ballMoved(pump_->ballBounds()); });
    cannon_->arm();
}

void VozizEdirive2::cannonLit() {
    playSound("spinButton", 0.5);
    // Loading starts before the bet is placed, so the fan fills the wait and is already running
    // when the throw winds it down.
    pump_->load();
    placeLmcCreditBet(plays_.wager, [this](const PlayResult& result) {
        addBlowParticle();
        pump_->throBall(pathFinder(result.outcome), [this, winAmt = result.payout] { ballPotted(winAmt); });
    });
}

void VozizEdirive2::addBlowParticle() {
    add(app.embedded.particles("blow1", "megaWinParticle"))
        .emitAt(Vars::blowX, Vars::blowY)
        .start(0.5)
        .disposeAtEnd();
}

void VozizEdirive2::ballPotted(double winAmt) {
    if (winAmt > 0)
        playSound("potted");
    totalWinAmt_ += winAmt;
    showTotal();
    // Stops the test before the pause, so that the ball lying in the pit sets off no more sounds
    // or shoves.
    hitTest_.cancel();
    after(0.5, [this] { chechIfDrawExists(); });
}

void VozizEdirive2::chechIfDrawExists() {
    // The ball just landed has already left the queue: of three balls, two remain after the first
    // throw.
    if (pump_->ballsRemaining() > 0)
        resetCannon();
    else
        after(0.5, [this] { removeVozizEdirive(); });
}

void VozizEdirive2::removeVozizEdirive() {
    publishAchievement();
    // Adding up fractional payouts can leave a tiny error in the sum, which is rounded away here.
    showResult(roundedToCents(totalWinAmt_));
}

} // namespace game
