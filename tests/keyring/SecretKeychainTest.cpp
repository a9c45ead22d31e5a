#include "device/desktop/SecretKeychain.h"

#include <gtest/gtest.h>

namespace {

using device::SecretKeychain;

TEST(SecretKeychain, KeepsValuesFromRunToRunAndFolderFromFolder) {
    ASSERT_TRUE(std::getenv("PRIVATE_KEYRING")) << "Start this through tests/keyring/run.";
    {
        SecretKeychain run("/players/one");
        run.set("token", "old");
        run.set("token", "new");
        run.set("name", "Zoë");
        run.remove("name");
        // Waits behind the writes, which a slow machine might not finish in the time that closing allows.
        EXPECT_EQ(run.get("unknown"), std::nullopt);
    }
    SecretKeychain next("/players/./one/");
    EXPECT_EQ(next.get("token"), "new");
    EXPECT_EQ(next.get("name"), std::nullopt);
    EXPECT_EQ(SecretKeychain("/players/two").get("token"), std::nullopt);
}

} // namespace
