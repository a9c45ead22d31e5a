#pragma once

#include "device/System.h"
#include "engine/Geometry.h"
#include "engine/Window.h"

namespace device {

/// The phone that the desktop stands for.
struct Phone {
    std::string dataDir;
    bool android = true;
    int screenWidth = static_cast<int>(engine::stageWidth);
    int screenHeight = static_cast<int>(engine::stageHeight);
};

/// Describes the phone, and turns what happens to the window into its events.
class DesktopSystem : public System {
public:
    /// Throws when the data folder can't keep the device's token.
    explicit DesktopSystem(const Phone& phone);

    const SystemInfo& info() const override { return info_; }
    void exit() override { exited_ = true; }

    void handle(engine::Window::Event event);
    bool exited() const { return exited_; }

private:
    void setActive(bool active);

    SystemInfo info_;
    bool active_ = true;
    bool exited_ = false;
};

} // namespace device
