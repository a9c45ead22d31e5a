#pragma once

#include "net/Query.h"

namespace device {

class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void startSession(const std::string& key) = 0;
    virtual void endSession() = 0;
    virtual void logEvent(const std::string& name, const net::Query& parameters = {}) = 0;
    virtual void startTimedEvent(const std::string& name) = 0;
    virtual void endTimedEvent(const std::string& name) = 0;
};

} // namespace device
