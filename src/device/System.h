#pragma once

#include "engine/Signal.h"

#include <string>

namespace device {

struct SystemInfo {
    /// Two letters, such as "en".
    std::string language;
    /// Name and version.
    std::string os;
    std::string manufacturer;
    std::string architecture;
    int screenWidth = 0, screenHeight = 0;
    /// One URL-encoded text that sums the device up. It is the same in every run, and no other device's.
    std::string capabilities;
};

/// The device as it describes itself, and the life of the application on it.
class System {
public:
    enum class Event { BackKey, Deactivate, Activate };

    virtual ~System() = default;

    engine::Signal<Event> events;

    virtual const SystemInfo& info() const = 0;
    /// Takes effect when the frame ends.
    virtual void exit() = 0;
};

} // namespace device
