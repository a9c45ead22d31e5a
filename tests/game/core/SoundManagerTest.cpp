/*
 * Plays two loaded sounds by name and checks what stopping, cross-fading and impossible requests
 * leave behind, both through the manager and through the number of open audio channels. The
 * fixture first brings the game to the login screen and adds the two names, because a name that
 * was not added cannot be played.
 */
#include "game/core/SoundManager.h"

#include "engine/AssetManager.h"
#include "engine/Runtime.h"
#include "support/Rig.h"

#include <gmock/gmock.h>

using namespace game;

namespace {

struct SoundManagerTest : testing::Test {
    Rig rig;
    SoundManager sounds{rig.runtime()};

    void SetUp() override {
        rig.run("until Login_Guest_01");
        sounds.addSounds(rig.app().assets, {"click", "spinButton"});
    }

    int channels() { return rig.runtime().audio.channelCount(); }
};

} // namespace

TEST_F(SoundManagerTest, ANameStopsItsLatestPlaybackAndStopAllTheRest) {
    sounds.playSound("click", 1, 999);
    sounds.playSound("click", 1, 999);
    // Two playbacks share the name. The stop ends the later one, so the earlier still holds a
    // channel although the name no longer counts as playing.
    sounds.stopSound("click");
    EXPECT_FALSE(sounds.soundIsPlaying("click"));
    EXPECT_EQ(channels(), 1);

    sounds.stopAllSounds();
    EXPECT_EQ(channels(), 0);
}

TEST_F(SoundManagerTest, ACrossFadeStopsTheOutgoingSoundAtItsEnd) {
    sounds.playSound("click", 1, 999);
    sounds.crossFade("click", "spinButton", 1, 0.8, 999);
    // The fade lasts 1 second: at 0.9 both sounds still hold a channel, at 1.1 the outgoing one
    // has stopped.
    rig.wait(0.9);
    EXPECT_EQ(channels(), 2);
    rig.wait(0.2);
    EXPECT_FALSE(sounds.soundIsPlaying("click"));
    EXPECT_TRUE(sounds.soundIsPlaying("spinButton"));
}

TEST_F(SoundManagerTest, AFadeThatOutlastsItsSoundLeavesTheNextOfThatNameAlone) {
    sounds.playSound("click", 1, 999);
    sounds.crossFade("click", "spinButton", 1);
    // Ends the fading playback early and gives its name to a new one. Waiting past the fade's
    // second then shows that the end of the fade leaves the newcomer playing.
    sounds.stopSound("click");
    sounds.playSound("click", 1, 999);
    rig.wait(1.1);
    EXPECT_TRUE(sounds.soundIsPlaying("click"));
}

TEST_F(SoundManagerTest, WhatCannotBeDoneIsLoggedAndSkipped) {
    // The fragment occurs in both messages expected below, once within "Sound" and once within
    // "sound".
    rig.run("allow ound");
    sounds.playSound("gong");
    sounds.setVolume("click", 0.5);

    EXPECT_THAT(rig.session().errorLog,
                testing::ElementsAre(testing::HasSubstr("(gong) is not in the Sound Manager"),
                                     "This sound (id = click ) is not currently playing"));
}
