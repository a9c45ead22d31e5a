#pragma once

#include "game/core/App.h"
#include "net/Query.h"

#include <vector>

namespace game {

enum class MailKind { TellAFriend, Support };
enum class AppRequestType { Gift, Invitation };

/// All that the game does with Facebook. It keeps nothing: results land in the globals. Posts and dialogs
/// do nothing without a Facebook login.
class Facebook {
public:
    explicit Facebook(App& app) : app_(app) {}

    /// Sets `FB_LOGIN_SUCCESS` when the login is granted, fills the friends lists, and signs in with the
    /// game server once the player's profile is in.
    void authenticate() const;
    void logout() const;
    /// May set `PUBLISH_ACTION`.
    void checkPublishPermission() const;

    void postGraphFacebook(const net::Query& story) const;
    void postActionFacebook(const std::string& action, const net::Query& parameters) const;

    void inviteFriendsFacebook() const;
    /// A gift of coins, or an invitation, to these Facebook ids.
    void gameRequestsFacebook(const std::vector<std::string>& ids,
                              AppRequestType type = AppRequestType::Gift) const;

    void likePageFacebook() const;
    void iOSSendEmail(MailKind kind) const;

private:
    void loggedIn() const;
    void takeProfile(const Field& profile) const;
    void showFailure(const std::string& title, const std::string& message,
                     const std::vector<std::string>& buttons) const;
    void get(const std::string& path, const net::Query& parameters,
             std::function<void(const Field&)> done) const;
    void post(const std::string& path, const net::Query& parameters) const;

    App& app_;
};

} // namespace game
