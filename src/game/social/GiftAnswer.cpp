/*
 * Settles a waiting gift: checks that it is still on the list, sends the choice to the server, and
 * takes it off the list without waiting for the reply. The reply then credits the coins, either as
 * coins or converted to chips, and updates the gift count. Everything it needs is captured by
 * value or belongs to the app, so it does not depend on the view that asked.
 */
#include "game/social/GiftAnswer.h"

#include "game/account/Facebook.h"
#include "game/core/Balance.h"
#include "game/core/Lmc.h"
#include "game/core/MenuBarState.h"
#include "game/core/Numbers.h"
#include "game/core/SoundManager.h"

#include <algorithm>

namespace game {

namespace {

void creditCoins(App& app, double coins, bool converts) {
    GlobalVars& globals = app.globals;
    if (converts) {
        // At a ratio of 10, for example, 500 coins become 50 chips.
        creditChips(app, coins / globals.COINSTOCHIPS_RATIO, wholeText);
        app.soundFXs.playSound("win", 0.2);
    } else {
        globals.COINS_BLC += coins;
        showCoins(app);
    }
}

} // namespace

bool isWaiting(const App& app, const PendingGift& gift) {
    return std::ranges::count(app.globals.REQUEST_ARRAY, gift.req_id, &PendingGift::req_id) > 0;
}

void answerGift(App& app, const PendingGift& gift, GiftChoice choice, Callback onNoCoins) {
    if (!isWaiting(app, gift))
        return;
    const bool accepted = choice != GiftChoice::Ignore;
    // The server goes by the switch as it stands now: a later change waits for this answer, and the answers
    // to other gifts do not.
    const bool converts = app.globals.COINSTOCHIPS_AUTO_CONVERT == true;
    const auto handleAnswer = [&app, accepted, converts,
                               onNoCoins = std::move(onNoCoins)](const Field& answer) {
        // An ignored gift counts as 0 coins whatever the answer holds, so it credits nothing and
        // does not call `onNoCoins` either.
        const double coins = accepted ? answer["coins"].amountOr(0) : 0;
        if (coins > 0)
            creditCoins(app, coins, converts);
        // The size is read when the answer comes, so it leaves out gifts answered in the meantime
        // too.
        app.popups.giftLen.set(static_cast<int>(app.globals.REQUEST_ARRAY.size()));
        if (accepted && coins <= 0)
            onNoCoins();
    };
    const int id = static_cast<int>(gift.req_id);
    Lmc(app, app.login)
        .on(LmcUserEvent::LMC_ACCEPTALL_REQUEST, handleAnswer)
        .orLogout()
        .alongside(app.popups.coinRequests)
        .makeCall("Request.acceptReq", {{"req_id", id}, {"action", accepted ? "accept" : "ignore"}});
    if (choice == GiftChoice::AcceptAndSend)
        Facebook(app).gameRequestsFacebook({gift.fb_id});
    // Erasing now rather than in the answer makes a second tap on the same gift stop at the check
    // above. The id is copied because `gift` may itself be an element of this list, which erasing
    // moves.
    std::erase_if(app.globals.REQUEST_ARRAY,
                  [answered = gift.req_id](const PendingGift& each) { return each.req_id == answered; });
}

} // namespace game
