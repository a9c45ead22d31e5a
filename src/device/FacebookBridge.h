#pragma once

#include "engine/Scope.h"
#include "net/Field.h"
#include "net/Http.h"
#include "net/Query.h"

namespace device {

struct AppRequest {
    std::string message;
    std::string title;
    std::string data;
    /// Ids joined by commas. Empty lets the player choose.
    std::string recipients;
};

/// Every outcome arrives on a later frame, and not at all once its scope has ended.
class FacebookBridge {
public:
    enum class Login { Granted, Failed, Cancelled };

    virtual ~FacebookBridge() = default;

    /// Asks the player, unless they are still logged in or `keptToken` still holds.
    virtual void login(const engine::Scope& scope, const std::string& appId, const std::string& permission,
                       const std::string& keptToken, std::function<void(Login)> done) = 0;
    virtual void logout() = 0;
    virtual std::string accessToken() const = 0;

    /// `done`, which may be empty, gets an absent field when the request fails.
    virtual void graph(const engine::Scope& scope, net::Method method, const std::string& path,
                       const net::Query& parameters, std::function<void(const net::Field&)> done) = 0;
    virtual void showAppRequest(const engine::Scope& scope, const AppRequest& request) = 0;
    virtual void showPage(const std::string& pageId) = 0;
};

} // namespace device
