#pragma once

#include "localserver/Server.h"
#include "net/CurlTransport.h"
#include "net/Field.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace localserver {

using net::Field;
using net::Json;

/// A server in a folder of its own, and a caller that speaks the game's wire to it.
class ServerFixture : public testing::Test {
protected:
    ServerFixture();
    ~ServerFixture() override;

    void restart();

    net::HttpResponse fetch(net::HttpRequest request);
    net::HttpResponse get(const std::string& path);
    net::HttpResponse post(const std::string& path, const net::Query& query = {});

    /// Each is false when the login is refused. A device is named by one hexadecimal digit.
    bool logInAsGuest(char device = 'a');
    bool logInWithFacebook(const std::string& token);
    bool merge();
    std::string facebookToken();

    /// As the game sends it.
    net::HttpRequest gatewayCall(int sequence, const std::string& action, const Json& params = {}) const;
    /// The answer, or an absent field when the request is refused.
    Field send(int sequence, const std::string& action, const Json& params = {});
    Field call(const std::string& action, const Json& params = {}) {
        return send(++sequence_, action, params);
    }
    /// And has left the player as they were.
    bool refused(const std::string& action, const Json& params = {});

    /// The parameters of a spin on the first lines of a room.
    Json bet(int room, int lines, double perLine);
    double chips() const { return server_->account().chips; }

    std::string folder_;
    std::optional<Server> server_;
    /// Where requests go: `server_`, unless a test has a server elsewhere.
    std::string host_;
    std::string userId_;
    std::string signature_;
    int sequence_ = 0;

private:
    bool logIn(const std::string& script, char device, net::Query query);

    net::CurlTransport transport_;
};

} // namespace localserver
