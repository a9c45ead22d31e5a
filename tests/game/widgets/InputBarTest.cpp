#include "engine/Runtime.h"
#include "support/Rig.h"

#include <gtest/gtest.h>

namespace {

TEST(InputBar, TheFieldIsNeitherSeenNorTappedUnderAMessage) {
    Rig rig;
    rig.run("include common/guest.inc\n tap guestEditBtn\n tap input\n type A");
    EXPECT_EQ(rig.runtime().stage.inputs().children().size(), 1u);
    rig.run("tap Save_BTN_01\n until Enter A Valid Name\n absent input\n tap 460 480");
    EXPECT_EQ(rig.runtime().stage.focus(), nullptr);
    rig.run("tap OK_01\n until A\n tap Skip_BTN");
    EXPECT_TRUE(rig.runtime().stage.inputs().children().empty());
}

TEST(InputBar, TheFieldGoesBeforeItsPopupZoomsOutAndLeavesWithIt) {
    Rig rig;
    rig.run(
        "include common/facebook-gifts.inc\n tap Send Gifts\n tap searchTxt\n type Am\n tap Cross_BTN_01");
    EXPECT_TRUE(rig.sees("Search"));
    EXPECT_FALSE(rig.sees("searchTxt"));
    rig.run("gone popup_base\n wait 0.5");
    EXPECT_TRUE(rig.runtime().stage.inputs().children().empty());
}

} // namespace
