#include "device/desktop/DesktopSystem.h"

#include "net/Crypto.h"
#include "net/Query.h"

#include <sys/utsname.h>

#include <cstdlib>

namespace device {

namespace {

/// "de" of "de_CH.UTF-8"; English for "C" and its like.
std::string userLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value)
            continue;
        const std::string locale = value;
        const std::string language = locale.substr(0, locale.find_first_of("_.@"));
        return language.size() == 2 ? language : "en";
    }
    return "en";
}

std::string operatingSystem() {
    utsname names{};
    uname(&names);
    return std::string(names.sysname) + " " + names.release;
}

} // namespace

DesktopSystem::DesktopSystem(const Phone& phone)
    : info_{.language = userLanguage(),
            .os = operatingSystem(),
            .manufacturer = phone.android ? "Android" : "Apple",
            .architecture = "ARM",
            .screenWidth = phone.screenWidth,
            .screenHeight = phone.screenHeight} {
    // The guest's account hangs on this text, so nothing goes in that an update, another screen, language
    // or platform flag would change.
    info_.capabilities = net::encodeQuery(
        {{"ARCH", info_.architecture}, {"DEVICE", net::storedToken(phone.dataDir + "/device-token")}});
}

void DesktopSystem::handle(engine::Window::Event event) {
    switch (event) {
    case engine::Window::Event::Back:
        return events.emit(Event::BackKey);
    case engine::Window::Event::FocusLost:
        return setActive(false);
    case engine::Window::Event::FocusGained:
        return setActive(true);
    case engine::Window::Event::Close:
        exit();
        return setActive(false);
    }
}

void DesktopSystem::setActive(bool active) {
    if (std::exchange(active_, active) != active)
        events.emit(active ? Event::Activate : Event::Deactivate);
}

} // namespace device
