/*
 * Runs a number through a text field and, when counting up, credits the target at the end. The
 * public methods choose the start, end, length and closing step, and count does the rest in a
 * tween that belongs to the login, not to this view. The closing steps therefore capture the app
 * and their own values, never `this`.
 */
#include "game/widgets/NumberAnimation.h"

#include "game/core/Balance.h"
#include "game/core/Numbers.h"
#include "game/widgets/Bounce.h"
#include "game/widgets/MegaWinParticle.h"

#include <cmath>

namespace game {

namespace {

constexpr double restingScore = 0.1;

// Takes the first band whose bound lies above the target: 99 lasts 0.5 seconds, 100 already 0.7,
// and 100'000 or more lasts 3.
double burstSeconds(double target) {
    constexpr std::pair<double, double> bands[] = {
        {10, 0.2}, {100, 0.5}, {1'000, 0.7}, {10'000, 1}, {100'000, 2}};
    for (const auto& [below, seconds] : bands)
        if (target < below)
            return seconds;
    return 3;
}

double plainSeconds(double target) {
    return target < 10 ? 1 : target < 100 ? 2 : 2.5;
}

} // namespace

void NumberAnimation::scoreAnimation(double targetScore, const Ref<TextField>& txtFld,
                                     const Ref<Node>& chipsIcon) {
    if (txtFld) {
        MegaWinParticle& burst = add(make<MegaWinParticle>(app));
        burst.alpha = targetScore < 100 ? 0.4 : 0.35;
        burst.wanAnimation(txtFld->bounds().centre());
    }
    count(restingScore, targetScore, burstSeconds(targetScore), txtFld, [&app = app, targetScore, chipsIcon] {
        creditChips(app, targetScore, wholeText);
        // A bounce measures from where the icon stands, so an icon that is still moving is left
        // alone. The credit above does not depend on it.
        if (chipsIcon && !app.clock.isTweening(*chipsIcon))
            bounce(app, *chipsIcon);
    });
}

void NumberAnimation::scoreAnimationIncreaseScore(double targetScore, const Ref<TextField>& txtFld) {
    count(restingScore, targetScore, plainSeconds(targetScore), txtFld,
          [&app = app, targetScore] { creditChips(app, targetScore, wholeText); });
}

void NumberAnimation::scoreAnimationDecreaseScore(double targetScore, const Ref<TextField>& txtFld) {
    count(targetScore, restingScore, plainSeconds(targetScore), txtFld, [] {});
}

void NumberAnimation::count(double from, double to, double seconds, const Ref<TextField>& txtFld,
                            Callback then) {
    const auto show = [txtFld](double score) {
        // A null field or a number that is not finite skips only the display; the count still
        // reaches its closing step.
        if (txtFld && std::isfinite(score))
            txtFld->setText(wholeText(score));
    };
    app.clock.tween(app.login, seconds)
        .number(from, to, show)
        .ease(Ease::Linear)
        .onEnd([self = Ref<Node>(*this), then] {
            // The captured Ref keeps this object until the count ends, even when its screen has
            // gone. Disposing it also removes the burst.
            self->dispose();
            then();
        });
}

} // namespace game
