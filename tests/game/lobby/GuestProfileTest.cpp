/*
 * Checks that a guest name is measured in characters, so that sixteen umlauts pass although UTF-8
 * needs 32 bytes for them.
 */
#include "game/lobby/GuestProfile.h"

#include <gtest/gtest.h>

TEST(GuestProfileTest, ANameHasTwoToSixteenCharactersNotBytes) {
    for (const char* name : {"Al", "  ", "Sixteen letters!", "ÄÖÜäöüßéÄÖÜäöüßé"})
        EXPECT_TRUE(game::isValidGuestName(name)) << name;
    for (const char* name : {"", "A", "Ä", "Seventeen letters"})
        EXPECT_FALSE(game::isValidGuestName(name)) << name;
}
