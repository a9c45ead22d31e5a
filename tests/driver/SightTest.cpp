/*
 * Checks how the driver finds texts on a stage and what it names as keeping a touch from them.
 * Each test builds a small tree of nodes by hand and then asks by text. The obstacle helper takes
 * the first match and throws when there is none.
 */
#include "driver/Sight.h"

#include "engine/Button.h"
#include "engine/Shapes.h"

#include <gmock/gmock.h>

#include <cmath>

namespace {

using namespace engine;

class Sight : public testing::Test {
protected:
    Faults faults;
    Stage stage{faults};

    static Ref<TextField> text(const std::string& words) {
        return make<TextField>(100, 40, words, TextStyle());
    }
    std::size_t count(const char* name) { return driver::find(stage, name).size(); }
    std::string obstacle(const char* name) {
        return driver::obstacle(stage, driver::find(stage, name).at(0));
    }
};

TEST_F(Sight, CountsOnlyWhatAPlayerSees) {
    Node& content = stage.content();
    content.add(text("a")).at(10, 10);
    content.add(make<Group>()).hidden().add(text("a"));
    content.add(make<Group>()).faded(0).add(text("a"));
    content.add(text("a")).at(1280, 0);
    // NaN compares false with everything, so a plain check for lying outside would let this text
    // through.
    content.add(text("a")).at(NAN, 0);
    // The clip spans y from 200 to 220. The text at 220 begins just below it, and the one at 200,
    // 40 high, keeps its upper 20.
    auto& clipped = content.add(make<Clipped>(Rect{0, 200, 100, 20}));
    clipped.add(text("a")).at(0, 220);
    clipped.add(text("a")).at(0, 200);

    EXPECT_EQ(count("a"), 2u);
    EXPECT_EQ(driver::find(stage, "a#2").at(0).area, (Rect{0, 200, 100, 20}));
    EXPECT_EQ(count("a#3"), 0u);
}

TEST_F(Sight, MatchesWholeTextsOrBeginnings) {
    stage.content().add(text("Level\n12\n"));
    EXPECT_EQ(count("Level"), 0u);
    EXPECT_EQ(count("Level*"), 1u);
    // The query spells the line break as a backslash and an n, and the break at the end of the
    // text need not be given.
    EXPECT_EQ(count("Level\\n12"), 1u);
}

TEST_F(Sight, KnowsWhatKeepsATouchFromAButton) {
    stage.content().add(make<RoundedShape>(1280, 720, 0, 0));
    auto& button = stage.content().add(make<Button>(100, 40));
    button.add(text("Spin"));
    // Lies on top of the button, yet does not count as covering it.
    stage.content().add(text("caption"));
    EXPECT_EQ(obstacle("Spin") + obstacle("caption"), "");

    button.touchable = false;
    EXPECT_EQ(obstacle("Spin"), "it takes no touches");
    button.touchable = true;
    // Faded to nothing, the shape cannot be seen but still takes the touch.
    stage.content().add(make<RoundedShape>(200, 200, 0, 0)).faded(0);
    EXPECT_THAT(obstacle("Spin"), testing::HasSubstr("covered"));
    EXPECT_THAT(obstacle("caption"), testing::HasSubstr("covered"));
}

} // namespace
