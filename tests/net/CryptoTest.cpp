/*
 * Checks the hashes against known values, the comparison of secrets, and the token that is created
 * in a file on first use and read back afterwards.
 */
#include "net/Crypto.h"

#include "driver/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <future>

namespace net {
namespace {

namespace fs = std::filesystem;

TEST(Crypto, MatchesThePublishedVectors) {
    EXPECT_EQ(sha1("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(sign("Jefe", "what do ya want for nothing?"),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    EXPECT_EQ(sign({}, {}), "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad");
}

TEST(Crypto, APrefixIsNotTheSecret) {
    EXPECT_TRUE(sameSecret("abc", "abc"));
    // These are shorter, different in the last letter, and longer, so a comparison that stops at
    // the shorter length would fail.
    for (const char* other : {"", "ab", "abd", "abcd"})
        EXPECT_FALSE(sameSecret(other, "abc")) << other;
}

TEST(Crypto, EveryoneWhoAsksAtOnceGetsTheSamePrivateToken) {
    const driver::TempFolder temporary;
    // The folder does not exist yet, so the askers race to create it as well as the file.
    const fs::path folder = temporary.path() + "/new";
    const std::string path = folder / "token";
    std::vector<std::future<std::string>> askers(8);
    for (auto& asker : askers)
        asker = std::async(std::launch::async, storedToken, path);
    const std::string token = storedToken(path);
    for (auto& asker : askers)
        EXPECT_EQ(asker.get(), token);

    EXPECT_EQ(token.size(), 32U);
    EXPECT_NE(storedToken(folder / "other"), token);
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // A folder cannot be read as a token file, which must be an error and not a new token.
    EXPECT_THROW(storedToken(folder), std::system_error);
}

} // namespace
} // namespace net
