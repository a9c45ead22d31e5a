#include "game/widgets/NumberAnimation.h"

#include "engine/Runtime.h"
#include "game/core/BetHud.h"
#include "support/Rig.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace game;

namespace {

struct NumberAnimationTest : testing::Test {
    Rig rig;
    Ref<Group> screen = make<Group>();
    Ref<TextField> field = screen->add(make<TextField>(100, 40, "", TextStyle{}));

    void SetUp() override {
        rig.run("until Login_Guest_01");
        rig.runtime().stage.content().add(screen);
    }

    NumberAnimation& counter() { return screen->add(make<NumberAnimation>(rig.app())); }
    double won() { return rig.app().hud.balance() - 1000; }
};

} // namespace

TEST_F(NumberAnimationTest, CreditsTheExactAmountWhenItsBandsTimeIsOver) {
    const std::tuple<double, double, const char*> cases[] = {
        {9.6, 0.2, "10"}, {100, 0.7, "100"}, {1e6, 3, "1000000"}};
    for (const auto& [target, seconds, text] : cases) {
        const double before = won();
        counter().scoreAnimation(target, field, nullptr);
        rig.wait(seconds - 0.05);
        EXPECT_EQ(won(), before);
        rig.wait(0.1);
        EXPECT_NEAR(won(), before + target, 1e-6);
        EXPECT_EQ(field->text(), text);
    }
    EXPECT_EQ(rig.app().hud.balanceVal.get(), "1001110");
    EXPECT_EQ(screen->children().size(), 1);
}

TEST_F(NumberAnimationTest, CreditsOnceWithoutItsScreenAndNeverIntoALaterLogin) {
    counter().scoreAnimation(50, field, field);
    screen->dispose();
    rig.wait(5);
    EXPECT_EQ(won(), 50);

    counter().scoreAnimationIncreaseScore(70, field);
    rig.app().navigate("logout");
    rig.wait(5);
    EXPECT_EQ(won(), 50);
}

TEST_F(NumberAnimationTest, NeitherACountDownNorWhatIsNoNumberMovesChips) {
    counter().scoreAnimationDecreaseScore(250, field);
    counter().scoreAnimation(std::nan(""), field, nullptr);
    rig.wait(5);

    EXPECT_EQ(won(), 0);
    EXPECT_EQ(field->text(), "0");
    EXPECT_EQ(rig.session().errorLog.size(), 1);
}
