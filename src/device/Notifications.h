#pragma once

#include "net/Query.h"

namespace device {

struct Notification {
    std::string actionLabel;
    std::string title;
    std::string body;
    std::string soundName;
    double secondsFromNow = 0;
    int badgeNumber = 0;
    net::Query actionData;
};

class Notifications {
public:
    virtual ~Notifications() = default;

    /// Replaces one that is still pending under the same code.
    virtual void schedule(const std::string& code, Notification notification) = 0;
};

} // namespace device
