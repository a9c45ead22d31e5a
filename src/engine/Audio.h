#pragma once

#include "engine/Scope.h"

namespace engine {

/// A decoded sound, shared by all who hold it.
class Sample;
using Sound = std::shared_ptr<const Sample>;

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
};

/// Plays sounds, any number of each at once. Playbacks end by the frame clock, so a run is the same
/// with a sound device and without.
class Audio {
public:
    /// `repeats` of 0 and 1 both play once. `onEnd` runs unless the playback is stopped or `scope` ends.
    Channel play(const Sound& sound, double volume, int repeats, const Scope& scope, Callback onEnd = {});

    void advance(double seconds);
    int channelCount() const;
};

} // namespace engine
