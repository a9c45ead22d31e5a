#pragma once

namespace device {

class Alerts;
class Analytics;
class AppStore;
class Billing;
class FacebookBridge;
class Keychain;
class Links;
class Mail;
class Notifications;
class System;

/// All that the game asks of its device. The services outlive the game.
struct Services {
    System& system;
    Alerts& alerts;
    Keychain& keychain;
    Analytics& analytics;
    Notifications& notifications;
    Links& links;
    Mail& mail;
    FacebookBridge& facebook;
    Billing& billing;
    AppStore& appStore;
};

} // namespace device
