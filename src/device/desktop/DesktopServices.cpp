#include "device/desktop/DesktopServices.h"

#include "device/desktop/Desktop.h"
#include "engine/Runtime.h"

namespace device {

DesktopServices::DesktopServices(engine::Runtime& runtime, net::HttpTransport& transport, Desktop& desktop,
                                 const Phone& phone, const std::string& graphHost)
    : system_(phone),
      dialogs_(runtime),
      analytics_(runtime.clock, AnalyticsFile::pathIn(phone.dataDir)),
      notifications_(runtime.clock, desktop),
      links_(desktop),
      mail_(desktop),
      facebook_(runtime.clock, transport, dialogs_, links_, graphHost),
      billing_(runtime.clock, dialogs_, phone.dataDir),
      appStore_(runtime.clock, dialogs_, phone),
      services_{.system = system_,
                .alerts = dialogs_,
                .keychain = desktop.keychain(),
                .analytics = analytics_,
                .notifications = notifications_,
                .links = links_,
                .mail = mail_,
                .facebook = facebook_,
                .billing = billing_,
                .appStore = appStore_} {}

} // namespace device
