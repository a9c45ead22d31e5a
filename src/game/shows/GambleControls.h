#pragma once

#include "engine/Handler.h"
#include "game/core/View.h"
#include "game/shows/GambleCard.h"

#include <array>

namespace game {

/// The gamble's texts and buttons. Whatever it offers takes one tap.
class GambleControls : public View {
public:
    GambleControls(App& app, Art art, double stake, Callback onTake);

    /// The tap shows Take, and `onGuess` runs when the arrow has bounced.
    void offerGuess(std::function<void(Guess)> onGuess);
    void showWin(const std::string& message, double total);
    void showLoss(const std::string& message);
    /// Puts the action button in the place of the arrows.
    void offerAction(const std::string& label, Callback action);
    void showStake(double stake);
    /// Takes the colour of a lost round off the stake.
    void reviveStake();

    Button& take() { return *giveUpBtn_; }

private:
    struct Arrow {
        Guess guess;
        const char *normal, *pressed, *spent;
        Ref<Button> button;
    };

    void drawTexts(double stake);
    void drawButtons(Callback onTake);
    void guess(const Arrow& tapped);
    void act();

    Ref<TextField> winAmtTxt_, messageTxt_, betAmtTxt_;
    std::array<Arrow, 2> arrows_{{{Guess::High, "arrowHigh", "greyArrowFlip_1", "greyArrowFlip"},
                                  {Guess::Low, "arrowLow", "greyArrow_1", "greyArrow"}}};
    Ref<Button> giveUpBtn_, retryBtn_;
    std::function<void(Guess)> onGuess_;
    Handler action_;
};

} // namespace game
