#pragma once

#include "game/account/Facebook.h"

namespace game {

struct PostTemplate;

enum class Story { LevelUp, BonusGame };
enum class Achievement { RoomUnlocked = 1, FiveOfAKind, BonusGame, Jackpot };

/// Sharing: builds Facebook posts from the templates of the game-setup document. A post that can't be
/// built, or that the player has not allowed, is dropped without a word.
class Virality {
public:
    explicit Virality(App& app) : app_(app) {}

    /// Fetches the document into `baseJsonObj`.
    void getBaseJson() const;

    void getFeedData(Story story) const;
    /// These two post only while `PUBLISH_ACTION` is on.
    void publishAction(const std::string& actionName, const std::string& objectType) const;
    void publishAchievement(Achievement achievement) const;

    /// On iOS, asks the player to like the fan page, until they have answered.
    void postFbLike() const;

    void fbFanPage() const { Facebook(app_).likePageFacebook(); }
    void sendMail(MailKind kind) const { Facebook(app_).iOSSendEmail(kind); }
    void checkPublishPerm() const { Facebook(app_).checkPublishPermission(); }

private:
    const PostTemplate* actionTemplate(const std::string& name) const;

    App& app_;
};

/// Replaces the first occurrence of each placeholder, in the order given.
std::string fillTemplate(std::string text, const net::Query& placeholders);

} // namespace game
