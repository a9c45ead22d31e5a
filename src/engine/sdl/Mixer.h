#pragma once

#include "engine/Audio.h"
#include "engine/sdl/Handles.h"

#include <SDL_mixer.h>

#include <deque>

namespace engine {

/// The sound device, with as many voices as are needed.
class Mixer {
public:
    /// Throws when there is no device.
    Mixer();
    ~Mixer();

    /// The voice is the caller's until `release`, also after it has fallen silent.
    int start(const Sound& sound, double volume, int plays);
    void setVolume(int voice, double volume);
    void halt(int voice);
    /// What is still sounding plays to its end.
    void release(int voice);
    /// Lets go of the sounds of released voices that have ended.
    void sweep();

private:
    struct Voice {
        Sound sound;
        Mix_Chunk chunk{};
        bool held = false;
    };

    int freeVoice();

    Subsystem audio_;
    /// SDL_mixer keeps pointers to the chunks, and a deque never moves them.
    std::deque<Voice> voices_;
};

} // namespace engine
