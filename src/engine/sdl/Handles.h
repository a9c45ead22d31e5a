#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};

/// Owns an object of a C library.
template <class T, auto release>
using Handle = std::unique_ptr<T, Releaser<release>>;

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

/// Passes on what SDL made, or throws SDL's reason for making nothing.
template <class T>
T* required(T* made, const char* what) {
    if (!made)
        throw std::runtime_error(std::string(what) + ": " + SDL_GetError());
    return made;
}

/// Keeps a part of SDL running. SDL counts its users, so any number may overlap.
class Subsystem {
public:
    explicit Subsystem(Uint32 flag) : flag_(flag) {
        if (SDL_InitSubSystem(flag) != 0)
            throw std::runtime_error(SDL_GetError());
    }
    ~Subsystem() { SDL_QuitSubSystem(flag_); }
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;

private:
    Uint32 flag_;
};

} // namespace engine
