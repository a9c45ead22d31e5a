#pragma once

#include "engine/Scope.h"

#include <string>
#include <vector>

namespace device {

struct AlertButton {
    std::string label;
    /// Runs after the alert has closed. May be empty. Guard it with the scope that it needs.
    engine::Callback action;
};

struct Alert {
    std::string title;
    std::string message;
    std::vector<AlertButton> buttons = {{"OK"}};
};

/// The device's own dialogs: above everything, one at a time, with the game moving beneath.
class Alerts {
public:
    virtual ~Alerts() = default;

    /// Waits its turn. It is withdrawn, shown or not, when the scope ends.
    virtual void show(const engine::Scope& scope, Alert alert) = 0;
};

} // namespace device
