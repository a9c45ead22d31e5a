#pragma once

#include "game/core/Lmc.h"

#include <optional>
#include <string>

namespace game {

/// Signs the player in with the game server: the login request, the user state, the pending gifts and the
/// reward of a feed link, one after another. It runs on in the login's scope after the object has gone;
/// `LMC_LOGGED_IN` and `REQUESTS_LOADED` tell how far it has come.
class UserLogin {
public:
    explicit UserLogin(App& app) : app_(app) {}

    void userLoginCall() const;
    /// Joins the device's guest account to its Facebook account, and signs in with that.
    void userMergeCall() const;

private:
    enum class Script { Login, Merge };

    void signIn(Script script) const;
    void takeSession(Script script, const Field& answer) const;
    void takeUserState(const Field& answer) const;
    void ask(const std::string& action, LmcUserEvent event, void (UserLogin::*take)(const Field&) const,
             net::amf::Members parameters = {}) const;
    void takeGifts(const Field& answer) const;
    void takeFeedReward(const Field& answer) const;

    App& app_;
};

/// The variables of a link into this Facebook app as query text; nothing for any other link.
std::optional<std::string> feedLinkData(std::string_view link, const std::string& appId);

} // namespace game
