#pragma once

#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Font.h"
#include "engine/Loader.h"
#include "engine/Random.h"
#include "engine/Stage.h"

namespace engine {

/// Everything that a frame moves, and no window: `Window` shows it and feeds it input.
class Runtime {
public:
    struct Options {
        std::string assetFolder;
        std::uint64_t seed = 0;
        /// Off, or without a sound device, the game runs silent.
        bool sound = false;
    };

    explicit Runtime(const Options& options);
    ~Runtime();

    Faults faults;
    Random random;
    Clock clock;
    Audio audio;
    Loader loader;
    /// From the folder "Fonts".
    Fonts fonts;
    Stage stage;

    /// One frame: loads that are in, timers and tweens, sounds, animated nodes.
    void advance(double seconds);
};

/// "share/larkmoor/" and the name, found from where the program lies.
std::string sharedFolder(std::string_view name);

} // namespace engine
