#pragma once

#include "device/Services.h"
#include "device/desktop/AnalyticsFile.h"
#include "device/desktop/DesktopAppStore.h"
#include "device/desktop/DesktopBilling.h"
#include "device/desktop/DesktopLinks.h"
#include "device/desktop/DesktopMail.h"
#include "device/desktop/DesktopNotifications.h"
#include "device/desktop/DesktopSystem.h"
#include "device/desktop/DialogQueue.h"
#include "device/desktop/GraphBridge.h"

namespace device {

/// One of each service. The runtime, the transport and the desktop outlive it, and the data folder exists.
class DesktopServices {
public:
    DesktopServices(engine::Runtime& runtime, net::HttpTransport& transport, Desktop& desktop,
                    const Phone& phone, const std::string& graphHost);

    const Services& services() const { return services_; }
    DesktopSystem& system() { return system_; }

private:
    DesktopSystem system_;
    DialogQueue dialogs_;
    AnalyticsFile analytics_;
    DesktopNotifications notifications_;
    DesktopLinks links_;
    DesktopMail mail_;
    GraphBridge facebook_;
    DesktopBilling billing_;
    DesktopAppStore appStore_;
    Services services_;
};

} // namespace device
