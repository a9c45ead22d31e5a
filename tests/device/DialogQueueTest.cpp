/*
 * Checks that dialogs are shown one by one and vanish with their scope, on a stage without a game.
 * The tests queue several, answer them by simulated taps, and follow the order by the texts in
 * sight and by the labels that the buttons append to chosen.
 */
#include "device/desktop/DialogQueue.h"

#include "device/Screen.h"

#include <gtest/gtest.h>

namespace {

class DialogQueue : public testing::Test, public Screen {
protected:
    device::DialogQueue queue{runtime};
    engine::Scope scope;
    std::string chosen;

    device::AlertButton button(const std::string& label) {
        return {label, [this, label] { chosen += label; }};
    }
};

TEST_F(DialogQueue, ShowsOneAtATimeAndShieldsTheGame) {
    queue.show(scope, {"First", "", {button("No"), button("Yes")}});
    // Queues a dialog from within an answer. Third is already waiting, so Fourth must come after
    // it.
    queue.show(scope, {"Second", "", {{"More", [this] { queue.show(scope, {"Fourth"}); }}}});
    queue.show(scope, {"Third"});
    EXPECT_TRUE(sees("First") && !sees("Second"));
    EXPECT_NE(runtime.stage.hitTest({1, 1}), nullptr);

    tap("No");
    EXPECT_EQ(chosen, "No");
    tap("More");
    EXPECT_TRUE(sees("Third"));
    // Third was given no buttons, so the queue supplies an OK.
    tap("OK");
    EXPECT_TRUE(sees("Fourth"));
    tap("OK");
    EXPECT_EQ(runtime.stage.hitTest({1, 1}), nullptr);
}

TEST_F(DialogQueue, WithdrawsWhatHasLostItsScope) {
    engine::Scope brief;
    queue.show(brief, {"Shown", "", {button("Late")}});
    queue.show(brief, {"Waiting"});
    queue.show(scope, {"Lasting"});
    // Takes away both the shown and the waiting dialog, so Lasting moves up.
    brief.renew();
    runtime.advance(0.1);
    EXPECT_TRUE(sees("Lasting"));

    tap("OK");
    queue.show(brief, {"Shown", "", {button("Late")}});
    brief.end();
    // No time has passed since the scope ended, so the button is still there to tap, but its
    // action must not run.
    tap("Late");
    EXPECT_EQ(chosen, "");
}

} // namespace
