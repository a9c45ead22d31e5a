#pragma once

namespace device {

/// Whether the user's session has a message bus. Without this test GLib would try to start one.
bool hasSessionBus();

} // namespace device
