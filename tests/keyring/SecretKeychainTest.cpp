#include "device/desktop/SecretKeychain.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using device::SecretKeychain;

TEST(SecretKeychain, KeepsValuesFromRunToRunAndFolderFromFolder) {
    ASSERT_TRUE(std::getenv("PRIVATE_KEYRING")) << "Start this through tests/keyring/run.";
    const std::string home = std::getenv("HOME");
    {
        SecretKeychain run(home + "/one");
        run.set("token", "old");
        run.set("token", "new");
        run.set("name", "Zoë");
        run.remove("name");
    }
    // A first run asks before its data folder is there.
    std::filesystem::create_directory(home + "/one");
    SecretKeychain next(home + "/./one/");
    EXPECT_EQ(next.get("token"), "new");
    EXPECT_EQ(next.get("name"), std::nullopt);
    EXPECT_EQ(SecretKeychain(home + "/two").get("token"), std::nullopt);
}

} // namespace
