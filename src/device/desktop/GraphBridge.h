/*
 * Gives the game Facebook login, Graph calls and app requests from a desktop window. A successful
 * login leaves a token that later graph calls carry until logout clears it. The bridge only refers
 * to its clock, transport, dialogs and links, so they must outlive it.
 */
#pragma once

#include "device/FacebookBridge.h"

namespace engine {
class Clock;
}

namespace device {

class DialogQueue;
class Links;

/// Speaks to the Graph host over HTTP, and asks the player in the window. A request that takes more
/// than 10 s has failed.
class GraphBridge : public FacebookBridge {
public:
    GraphBridge(engine::Clock& clock, net::HttpTransport& transport, DialogQueue& dialogs, Links& links,
                std::string graphHost);

    void login(const engine::Scope& scope, const std::string& appId, const std::string& permission,
               const std::string& keptToken, std::function<void(Login)> done) override;
    void logout() override;
    std::string accessToken() const override { return token_; }

    // An empty done is allowed. A failed call hands it an empty Field.
    void graph(const engine::Scope& scope, net::Method method, const std::string& path,
               const net::Query& parameters, std::function<void(const net::Field&)> done) override;
    void showAppRequest(const engine::Scope& scope, const AppRequest& request) override;
    void showPage(const std::string& pageId) override;

private:
    using Answered = std::function<void(const net::Field&)>;

    void askToLogIn(const engine::Scope& scope, const net::Query& grant, std::function<void(Login)> done);
    net::HttpRequest makeRequest(net::Method method, const std::string& path, net::Query parameters,
                                 const std::string& token) const;
    void send(const engine::Scope& scope, net::HttpRequest request, Answered done);

    engine::Clock& clock_;
    net::HttpTransport& transport_;
    DialogQueue& dialogs_;
    Links& links_;
    std::string host_;
    // Empty while nobody is logged in. login sets it once the host has accepted a kept token or
    // issued a new one.
    std::string token_;
};

} // namespace device
