/*
 * Tells whether a session bus can be reached; an address that is set decides alone, even when
 * empty, and otherwise the socket's path must exist.
 */
#include "device/desktop/SessionBus.h"

#include <unistd.h>

#include <cstdlib>
#include <string>

namespace device {

bool hasSessionBus() {
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"))
        return *address != '\0';
    const char* folder = std::getenv("XDG_RUNTIME_DIR");
    return folder && access((std::string(folder) + "/bus").c_str(), F_OK) == 0;
}

} // namespace device
