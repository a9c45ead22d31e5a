/*
 * Builds web requests and sends them under one shared time limit.
 */
#include "game/core/Web.h"

#include "device/TimedRequest.h"
#include "game/core/App.h"
#include "game/core/GlobalVars.h"

namespace game {

net::Query deviceQuery(const GlobalVars& globals) {
    return {{"device_version", globals.DEVICE_VERSION},
            {"device", globals.DEVICE_TYPE},
            {"device_original", globals.DEVICE},
            {"device_osver", globals.DEVICE_OS},
            {"build_major", std::to_string(GlobalVars::BUILD_MAJOR)},
            {"build_minor", std::to_string(GlobalVars::BUILD_MINOR)},
            {"lang", globals.LANG}};
}

net::HttpRequest postTo(const std::string& url, const net::Query& query) {
    // An empty query adds no "?", while {{"lang", "en"}} makes the address end in "?lang=en".
    return {.method = net::Method::Post, .url = query.empty() ? url : url + "?" + net::encodeQuery(query)};
}

void fetch(App& app, const Scope& scope, net::HttpRequest request, net::HttpTransport::Done done) {
    // The limit is timed on the app's clock, which is why this needs the app and not just its
    // transport.
    device::sendTimed(app.clock, app.http, scope, webTimeOut, std::move(request), std::move(done));
}

} // namespace game
