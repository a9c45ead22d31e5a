#pragma once

#include "device/Notifications.h"
#include "engine/Clock.h"

#include <map>

namespace device {

class Desktop;

/// Shows each notification at its time, if the game still runs then.
class DesktopNotifications : public Notifications {
public:
    DesktopNotifications(engine::Clock& clock, Desktop& desktop) : clock_(clock), desktop_(desktop) {}

    void schedule(const std::string& code, Notification notification) override;

private:
    engine::Clock& clock_;
    Desktop& desktop_;
    std::map<std::string, engine::Timer> pending_;
    engine::Scope scope_;
};

} // namespace device
