/*
 * Puts the Android check in front of each keychain access, so that callers can read, write and
 * remove values without asking which platform they are on.
 */
#include "game/account/KeptValues.h"

#include "device/Keychain.h"
#include "game/core/App.h"
#include "game/core/GlobalVars.h"

namespace game {

std::string KeptValues::get(const std::string& key) const {
    return app_.globals.ANDROID ? "" : app_.device.keychain.get(key).value_or("");
}

void KeptValues::set(const std::string& key, const std::string& value) const {
    if (!app_.globals.ANDROID)
        app_.device.keychain.set(key, value);
}

void KeptValues::remove(const std::string& key) const {
    if (!app_.globals.ANDROID)
        app_.device.keychain.remove(key);
}

} // namespace game
