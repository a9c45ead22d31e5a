#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// An MP3 as the mixer takes it: 16 bits, stereo, without the encoder's padding, so that loops have no gap.
/// SDL_mixer would decode it too, but holds up all playback while it does.
class Sample {
public:
    static constexpr int rate = 44100, channels = 2;

    /// Unless `audible`, it only counts the frames. Throws when the file is no MP3. For any thread.
    Sample(const std::string& file, bool audible);

    double seconds() const { return seconds_; }
    const std::vector<std::uint8_t>& pcm() const { return pcm_; }

private:
    double seconds_ = 0;
    std::vector<std::uint8_t> pcm_;
};

} // namespace engine
