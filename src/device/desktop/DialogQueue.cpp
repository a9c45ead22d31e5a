/*
 * Keeps the alerts in line and has one dialog on the stage at a time. The front entry stays in the
 * queue while its dialog is up. A pressed button, or the end of the asker's scope, takes the
 * closeFirst path, which drops that entry and shows the next live one.
 */
#include "device/desktop/DialogQueue.h"

#include "engine/Runtime.h"

namespace device {

DialogQueue::~DialogQueue() {
    if (dialog_)
        dialog_->dispose();
}

void DialogQueue::show(const engine::Scope& scope, Alert alert, DialogTheme theme) {
    if (alert.buttons.empty())
        alert.buttons = Alert().buttons;
    entries_.push_back({scope.lifetime(), std::move(alert), std::move(theme)});
    if (!dialog_)
        showFirst();
}

void DialogQueue::showFirst() {
    std::erase_if(entries_, [](const Entry& entry) { return !entry.life.alive(); });
    if (entries_.empty())
        return;
    const Entry& entry = entries_.front();
    dialog_ = engine::make<Dialog>(runtime_, entry.alert, entry.theme,
                                   [this](std::size_t button) { choose(button); });
    runtime_.stage.setFocus(nullptr);
    runtime_.stage.overlay().add(dialog_);
    runtime_.clock.eachFrame(dialog_->scope(), [this](double) {
        if (!entries_.front().life.alive())
            closeFirst();
    });
}

void DialogQueue::closeFirst() {
    dialog_->dispose();
    dialog_.reset();
    entries_.pop_front();
    showFirst();
}

void DialogQueue::choose(std::size_t button) {
    // Copied, because closeFirst pops the entry, and the next dialog may be up before the action
    // runs.
    const Entry entry = entries_.front();
    closeFirst();
    if (const engine::Callback& action = entry.alert.buttons[button].action; action && entry.life.alive())
        action();
}

} // namespace device
