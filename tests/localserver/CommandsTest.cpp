#include "driver/ServerCommands.h"
#include "localserver/ServerFixture.h"

namespace localserver {
namespace {

using Commands = ServerFixture;

TEST_F(Commands, SetUpAndReadThePlayer) {
    for (const char* line :
         {"chips 40.5", "level 3", "xp-to-go 1", "spin  loss five-times", "bootup discount 0"})
        EXPECT_EQ(driver::runServerCommand(*server_, line), "");
    logInAsGuest();
    call("UserGame.spin", bet(2, 20, 1));
    call("UserGame.spin", bet(2, 20, 1));
    EXPECT_EQ(driver::runServerCommand(*server_, "get chips"), "100.5");
    EXPECT_TRUE(call("Level.levelUp", {{"new_level", 4}}).present());
    EXPECT_TRUE(Field::parse(post("/lmc/code/bootup.php").body)["discount"].isFalse());

    for (const char* line :
         {"", "chips", "chips many", "spin", "spin huge", "bonus Pink", "get", "bootup discount"})
        EXPECT_THROW(driver::runServerCommand(*server_, line), std::invalid_argument) << line;
}

} // namespace
} // namespace localserver
