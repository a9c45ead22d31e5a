/*
 * Checks when sounds end, who is told, and how many can play at once. The first test advances the
 * runtime's audio by hand; the second opens a mixer on SDL's dummy driver. Both play the file that
 * SetUp writes.
 */
#include "engine/RuntimeFixture.h"
#include "engine/assets/Sample.h"

#include <SDL_mixer.h>

#include <span>

namespace engine {
namespace {

class Playing : public RuntimeFixture {
protected:
    Sound load(bool audible) const { return std::make_shared<Sample>(folder / "cheer.mp3", audible); }
    void SetUp() override { writeSound("cheer.mp3"); }
};

TEST_F(Playing, TheEndNoticeComesOnceAfterAllRepeatsUnlessStoppedOrOutOfScope) {
    const Sound sound = load(false);
    Audio& audio = runtime.audio;
    std::string ended;
    Scope screen;
    // The notice starts a null sound, which ends in a later advance, and then throws. The
    // exception must become the single fault and not keep other notices from coming.
    audio.play(sound, 1, 0, scope, [&] {
        ended += "once ";
        audio.play(nullptr, 1, 1, scope, [&] { ended += "empty "; });
        throw std::runtime_error("from the notice");
    });
    // Two repeats end after twice the length, and the volume of 7 is held to 1.
    const Channel twice = audio.play(sound, 7, 2, scope, [&] { ended += "twice "; });
    audio.play(sound, 1, 1, scope, [&] { ended += "stopped "; }).stop();
    audio.play(sound, 1, 1, screen, [&] { ended += "orphan "; });
    screen.end();
    // Four were started and one stopped. The orphan still plays although its scope has ended; it
    // merely loses its notice.
    EXPECT_EQ(audio.channelCount(), 3);
    EXPECT_EQ(twice.volume(), 1);

    audio.advance(sound->seconds() - 0.01);
    EXPECT_EQ(ended, "");
    audio.advance(0.02);
    EXPECT_EQ(ended, "once ");
    audio.advance(sound->seconds());
    EXPECT_EQ(ended, "once twice empty ");
    EXPECT_FALSE(twice.playing());
    EXPECT_EQ(audio.channelCount(), 0);
    EXPECT_EQ(faults.size(), 1U);
}

TEST_F(Playing, ADeviceGetsAVoiceForEveryOverlapAndTheSameDurations) {
    // Must come before the Audio is built, and lets it open without sound hardware.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    Audio audio(runtime.faults, true);
    ASSERT_TRUE(audio.audible());
    const Sound sound = load(true);
    EXPECT_EQ(sound->seconds(), load(false)->seconds());
    const Handle<Mix_Chunk, Mix_FreeChunk> reference(Mix_LoadWAV((folder / "cheer.mp3").c_str()));
    // The reference is decoded by the mixer for the opened device, so equal bytes mean equal
    // format and length.
    EXPECT_TRUE(std::ranges::equal(sound->pcm(), std::span(reference->abuf, reference->alen)));

    std::vector<Channel> channels;
    // Far more than the mixer's 8 default channels, so voices must be added as needed.
    for (int i = 0; i < 100; ++i)
        channels.push_back(audio.play(sound, 0.5, 1000, scope));
    channels.front().stop();
    EXPECT_EQ(Mix_Playing(-1), 99);
}

} // namespace
} // namespace engine
