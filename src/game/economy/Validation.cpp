/*
 * Carries a receipt to the server and releases it at the store once the answer is in. The
 * transaction's id stays in app.globals.validating while its call is open, and validateLeftOvers
 * skips the ids listed there.
 */
#include "game/economy/Validation.h"

#include "device/AppStore.h"
#include "device/Billing.h"
#include "game/core/App.h"
#include "game/core/Balance.h"
#include "game/core/GlobalVars.h"
#include "game/core/Lmc.h"
#include "game/core/Numbers.h"

#include <algorithm>

namespace game {

namespace {

void deliver(App& app, const device::Receipt& receipt, const Grant& grant) {
    // The retry's chips are a round's total, so they are not credited here but reach the caller
    // through the grant.
    if (receipt.productId != gambleRetryProduct) {
        // Just after a login, the lobby may yet start its count from the user state's balance.
        app.globals.LMC_AC_BALANCE += grant.chips;
        creditChips(app, grant.chips, decimal);
    }
    // The receipt is released only after an answer. Released earlier, it could not be sent again
    // after a lost connection.
    if (app.globals.ANDROID)
        app.device.billing.consume(receipt);
    else
        app.device.appStore.finish(receipt);
}

} // namespace

void validate(App& app, const device::Receipt& receipt,
              const std::function<void(std::optional<Grant>)>& done) {
    app.globals.validating.push_back(receipt.transactionId);

    // The id is copied because the caller's receipt may be gone when the call ends.
    const auto end = [&app, id = receipt.transactionId, done](std::optional<Grant> grant) {
        std::erase(app.globals.validating, id);
        if (done)
            done(grant);
    };
    const auto answered = [&app, receipt, end](const Field& answer) {
        const Grant grant{answer["chips"].amount(), answer["gamble"].numberOr(0) == 1};
        deliver(app, receipt, grant);
        end(grant);
    };
    Lmc call(app, app.login);
    // Both failures skip deliver(), so the receipt stays with the store, and taking its id off the
    // list lets a later validateLeftOvers send it again.
    call.onNoResult([end] { end({}); }).onConnectionLost([&app, end] {
        showConnectionLost(app);
        end({});
    });
    if (app.globals.ANDROID)
        call.on(LmcUserEvent::LMC_ANDROID_TRANS, answered)
            .makeCall("Gstore.get", {{"receipt", receipt.data}, {"signature", receipt.signature}});
    else
        call.on(LmcUserEvent::LMC_IOS_TRANS, answered).makeCall("Istore.get", {{"receipt", receipt.data}});
}

void validateLeftOvers(App& app, const std::vector<device::Receipt>& receipts) {
    for (const device::Receipt& receipt : receipts)
        if (receipt.productId != gambleRetryProduct &&
            std::ranges::count(app.globals.validating, receipt.transactionId) == 0)
            validate(app, receipt);
}

} // namespace game
