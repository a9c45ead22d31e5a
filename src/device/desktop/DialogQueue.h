#pragma once

#include "device/desktop/Dialog.h"

#include <deque>

namespace device {

/// The one queue of all that the device asks the player: alerts, and the dialogs of its services.
class DialogQueue : public Alerts {
public:
    explicit DialogQueue(engine::Runtime& runtime) : runtime_(runtime) {}
    ~DialogQueue() override;

    void show(const engine::Scope& scope, Alert alert) override { show(scope, std::move(alert), {}); }
    void show(const engine::Scope& scope, Alert alert, DialogTheme theme);

private:
    struct Entry {
        engine::Lifetime life;
        Alert alert;
        DialogTheme theme;
    };

    void showFirst();
    void closeFirst();
    void choose(std::size_t button);

    engine::Runtime& runtime_;
    /// The first is on the stage.
    std::deque<Entry> entries_;
    engine::Ref<Dialog> dialog_;
};

} // namespace device
