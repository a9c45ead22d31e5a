/*
 * Cleans a message of the login's secrets, hands it to the listeners of `logged`, then posts it
 * with the device's details if an endpoint is known.
 */
#include "game/core/LogError.h"

#include "game/core/GlobalVars.h"
#include "game/core/Web.h"

namespace game {

namespace {

void blankOut(std::string& message, const std::string& secret) {
    constexpr std::string_view blank = "***";
    // An empty secret would match at every position, and the loop would never end.
    if (secret.empty())
        return;
    // The search resumes behind the inserted blank, so a secret such as "*" is not found again
    // inside it.
    for (auto at = message.find(secret); at != std::string::npos;
         at = message.find(secret, at + blank.size()))
        message.replace(at, secret.size(), blank);
}

} // namespace

void LogError::logError(std::string message) {
    // Blanking comes before the emit, so listeners get the cleaned text too.
    blankOut(message, globals_.USER_SIG.value_or(""));
    blankOut(message, globals_.FB_ACCESS_TOKEN);
    logged.emit(message);
    if (globals_.data.errorLogUrl.empty())
        return;

    net::Query query = deviceQuery(globals_);
    query.insert(query.end(), {{"resolution", globals_.DEVICE_RESOLUTION},
                               {"message", message},
                               {"user_id", globals_.LMG_USER_LOGINID.value_or("null")}});
    http_.send(postTo(globals_.data.errorLogUrl, query), [](const net::HttpResponse&) {});
}

} // namespace game
