/*
 * Starts the game once for each locale and checks the language it settles on and the query it
 * sends to bootup.php. LC_ALL is set before the rig is built, so that start-up already sees it.
 */
#include "game/core/GlobalVars.h"
#include "net/Query.h"
#include "support/Rig.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace {

net::Query bootupQuery(Rig& rig) {
    const std::string url = rig.sent("bootup.php").at(0).url;
    // Without a question mark, npos + 1 wraps to 0 and the whole url would be decoded.
    return net::decodeQuery(url.substr(url.find('?') + 1));
}

} // namespace

// The servers tell the device's language and screen by these keys in this order, and know five languages.
TEST(Startup, TheBootupRequestDescribesTheDeviceInOrder) {
    const std::pair<const char*, const char*> languages[] = {
        {"fr_FR.UTF-8", "fr"}, {"es", "es"}, {"de_CH.UTF-8", "en"}, {"C", "en"}};
    for (const auto& [locale, served] : languages) {
        setenv("LC_ALL", locale, 1);
        Rig rig;
        rig.run("until Login_Guest_01");
        const game::GlobalVars& globals = rig.app().globals;
        EXPECT_EQ(globals.LANG, served) << locale;
        EXPECT_EQ(bootupQuery(rig), (net::Query{{"device_version", "1"},
                                                {"device", "androidp"},
                                                {"device_original", "AndroidP"},
                                                {"device_osver", globals.DEVICE_OS},
                                                {"build_major", "4"},
                                                {"build_minor", "1"},
                                                {"lang", served},
                                                {"resolution", "1280X720"}}))
            << locale;
    }
    // The environment belongs to the process, so the last locale would otherwise reach the tests
    // that run after this one.
    unsetenv("LC_ALL");
}
