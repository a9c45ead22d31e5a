#pragma once

#include "game/account/Facebook.h"
#include "game/social/TickList.h"

namespace game {

/// Sends a Facebook request to chosen friends: a search field, a tick list and the two buttons. It does not
/// learn what becomes of the request, and clears the ticks at once.
class RequestPortion : public SocialView {
protected:
    struct Purpose {
        AppRequestType type;
        /// The first word of both buttons.
        std::string verb;
    };

    /// `onSelection` follows every change of `selectedfriends`.
    RequestPortion(App& app, const Purpose& purpose, const std::vector<Friend>& friends,
                   Callback onSelection);

private:
    void addSearchField();
    void send(const std::vector<std::string>& ids);

    AppRequestType type_;
    Callback onSelection_;
    Ref<TickList> list_;
};

/// Gifts of coins, for the friends who play.
class SendGiftPortion : public RequestPortion {
public:
    SendGiftPortion(App& app, Callback onSelection);
};

/// Invitations, for the friends who can be invited.
class InviteGiftPortion : public RequestPortion {
public:
    explicit InviteGiftPortion(App& app);
};

} // namespace game
