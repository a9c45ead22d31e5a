#include "device/desktop/DesktopNotifications.h"

#include "device/desktop/Desktop.h"

namespace device {

void DesktopNotifications::schedule(const std::string& code, Notification notification) {
    engine::Timer& timer = pending_[code];
    timer.cancel();
    timer = clock_.after(scope_, notification.secondsFromNow,
                         [this, notification] { desktop_.notify(notification.title, notification.body); });
}

} // namespace device
