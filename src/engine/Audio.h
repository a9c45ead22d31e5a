#pragma once

#include "engine/Faults.h"
#include "engine/Scope.h"

#include <vector>

namespace engine {

/// A decoded sound, shared by all who hold it.
class Sample;
using Sound = std::shared_ptr<const Sample>;

class Mixer;
struct Playback;

/// A handle to one playback. A handle to none, or to one that has ended, ignores every call.
class Channel {
public:
    Channel() = default;

    bool playing() const;
    double volume() const;
    /// From 0 to 1.
    void setVolume(double volume);
    /// Gives no end notice.
    void stop();

private:
    friend class Audio;
    explicit Channel(std::weak_ptr<Playback> playback) : playback_(std::move(playback)) {}

    std::weak_ptr<Playback> playback_;
};

/// Plays sounds, any number of each at once. Playbacks end by the frame clock, so a run is the same
/// with a sound device and without.
class Audio {
public:
    /// Silent unless `wanted` and there is a sound device.
    Audio(Faults& faults, bool wanted);
    ~Audio();

    bool audible() const { return mixer_ != nullptr; }

    /// `repeats` of 0 and 1 both play once. `onEnd` runs unless the playback is stopped or `scope` ends.
    /// The sound itself outlasts the scope. An empty sound ends on the next frame.
    Channel play(const Sound& sound, double volume, int repeats, const Scope& scope, Callback onEnd = {});

    void advance(double seconds);
    int channelCount() const;

private:
    Faults& faults_;
    std::unique_ptr<Mixer> mixer_;
    std::vector<std::shared_ptr<Playback>> playbacks_;
};

} // namespace engine
