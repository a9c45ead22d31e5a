/*
 * Decodes every file in the sounds folder through SDL_mixer and measures the samples for length,
 * peak, loudness and clean ends. Sounds listed as loops must have their exact length and join end
 * to start; the others must begin and end near silence.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <span>

namespace {

namespace fs = std::filesystem;
using Samples = std::span<const float>;

constexpr int sampleRate = 44100;

/// The sounds that repeat without a pause, and their exact lengths in seconds.
const std::map<std::string, double> loops{
    {"LoungeLoopMix.mp3", 160.0 / 3}, {"reelSpin.mp3", 4.8}, {"Reel_Spin.mp3", 2}, {"fan.mp3", 1.32}};

/// The left channel, as the game's mixer decodes it; empty if it cannot.
std::vector<float> decode(const fs::path& file) {
    std::vector<float> left;
    if (Mix_Chunk* chunk = Mix_LoadWAV(file.c_str())) {
        // The device is opened as 16-bit stereo and the mixer converts to that, so the samples
        // alternate left and right; alen counts bytes.
        const std::span both(reinterpret_cast<const Sint16*>(chunk->abuf), chunk->alen / sizeof(Sint16));
        for (std::size_t i = 0; i < both.size(); i += 2)
            left.push_back(both[i] / 32768.0F);
        Mix_FreeChunk(chunk);
    }
    return left;
}

float peak(Samples samples) {
    // Needs at least one sample, which the length check in the test ensures.
    const auto [low, high] = std::ranges::minmax(samples);
    return std::max(-low, high);
}

/// Of the loudest fifth of a second, in decibels.
double loudness(Samples samples) {
    constexpr std::size_t window = sampleRate / 5;
    double energy = 0, loudest = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The sum slides: each sample enters once and leaves 8820 samples later, so no window is
        // added up afresh.
        const float leaving = i < window ? 0 : samples[i - window];
        energy += samples[i] * samples[i] - leaving * leaving;
        loudest = std::max(loudest, energy);
    }
    // A mean square of 0.01, as from a steady 0.1, gives -20 dB, the middle of the allowed range.
    return 10 * std::log10(loudest / window);
}

class BakedSounds : public testing::Test {
protected:
    void SetUp() override {
        // Lets the mixer open without a sound card; it must be set before the device is opened.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(Mix_OpenAudio(sampleRate, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    }

    void TearDown() override {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }
};

TEST_F(BakedSounds, AreEvenlyLoudAndNeitherClipNorClick) {
    // Found loops are struck off this copy, so a listed file that is missing or renamed fails the
    // test at the end.
    std::map<std::string, double> loopsNotFound = loops;
    for (const auto& entry : fs::recursive_directory_iterator(SOUNDS_FOLDER)) {
        if (entry.is_directory())
            continue;
        SCOPED_TRACE(entry.path());
        const std::vector<float> sound = decode(entry.path());
        // Ends the test on a file that did not decode, before the calls below that need samples.
        ASSERT_GT(sound.size(), sampleRate / 10U) << Mix_GetError();
        EXPECT_LT(peak(sound), 0.9);
        EXPECT_GT(loudness(sound), -26);
        EXPECT_LT(loudness(sound), -14);

        if (const auto loop = loops.find(entry.path().filename()); loop != loops.end()) {
            loopsNotFound.erase(loop->first);
            // The encoder's padding, if the decoder kept it, would be a gap in every round.
            EXPECT_NEAR(sound.size(), loop->second * sampleRate, 1);
            EXPECT_NEAR(sound.back(), sound.front(), 0.02);
        } else {
            EXPECT_LT(peak(Samples(sound).first(20)), 0.01);
            EXPECT_LT(peak(Samples(sound).last(20)), 0.01);
        }
    }
    EXPECT_TRUE(loopsNotFound.empty());
}

} // namespace
