#pragma once

#include "engine/Texture.h"
#include "game/core/BootupConfig.h"
#include "game/core/GameSetup.h"

#include <array>
#include <optional>

namespace game {

enum class LoginType { Guest, Facebook };

struct LeaderboardEntry {
    std::string id, name;
    double points = 0;
    /// Empty for a guest.
    std::string fb_user_id;
    /// A guest's avatar number.
    std::string image_url;
};

struct PendingGift {
    double req_id = 0;
    double quantity = 0;
    /// The sender's.
    std::string name, fb_id;
};

struct Friend {
    std::string id, name;
    bool installed = false;
};

struct FriendLevel {
    std::string fbId;
    int levelNo = 0;
};

/// A friend's picture on a reel symbol. The texture is empty when the picture could not be had.
struct SymbolPicture {
    Texture texture;
    std::string symbol;
};

/// What the server gives for the links of feed stories.
struct FeedValues {
    std::string dt, level_up, bonus_gm;
};

/// The app-wide state, read and written in place. Nothing in it is stored.
struct GlobalVars {
    // Device and build
    static constexpr int BUILD_MAJOR = 4, BUILD_MINOR = 1;
    std::string DEVICE, DEVICE_TYPE, DEVICE_VERSION;
    /// Off selects the iOS paths: keychain, App Store, offers, rate and like prompts, account merge.
    bool ANDROID = false;
    std::string LANG, DEVICE_OS, DEVICE_RESOLUTION;
    /// The link that opened the app.
    std::optional<std::string> INVOKESTRING;
    std::string IOSFLURRYID;

    // Documents
    BootupConfig data;
    /// The sharing component's copy, which the store and the offers read too.
    GameSetup baseJsonObj;
    bool BASEJSON_LOADED = false;

    // Login
    LoginType LOGINTYPE = LoginType::Guest;
    std::optional<std::string> USER_SIG, LMG_USER_LOGINID;
    /// Empty for a guest.
    std::string FACEBOOK_USER_ID, FB_ACCESS_TOKEN;
    bool FB_LOGIN_SUCCESS = false;
    bool PUBLISH_ACTION = false;
    /// The user state of this login is in.
    bool LMC_LOGGED_IN = false;
    /// So are its pending gifts and the reward of a feed link.
    bool REQUESTS_LOADED = false;
    /// The number of the last game-server request of this run.
    int seq_id = 0;

    bool facebookPlayer() const { return LOGINTYPE == LoginType::Facebook; }

    // Player
    std::string REDAZUD_PLAYER_FIRSTNAME = "Guest", REDAZUD_PLAYER_LASTNAME;
    std::string GUEST_IMAGE_ID = "1";
    int CURRENT_LEVEL = 0;
    /// At login; `BetHud::xp` runs on from it.
    double CURRENT_LEVEL_XP = 0;
    double CURRENT_LEVEL_XPSTART = 0, CURRENT_LEVEL_XPEND = 0;
    /// For completing the present level, and for the one just reached.
    double LEVELUP_REWARD = 0, CURRENT_LEVEL_REWARD = 0;
    double LEVELUP_CHIPS_RECEIVED = 0;
    bool LEVELUP_NEWMAXBET_UNLOCKED = false;
    /// What the lobby starts the balance with.
    double LMC_AC_BALANCE = 0;
    double LMC_BONUSTIME_LEFT = 0, LMC_BONUSCHIPS = 0;
    double COINS_BLC = 0;
    /// Whether accepted gift coins become chips at once. Empty when the user state held neither 0 nor 1.
    std::optional<bool> COINSTOCHIPS_AUTO_CONVERT = false;
    /// Coins per chip, above 0.
    double COINSTOCHIPS_RATIO = 1;
    double PLAYER_CREATED = 0, PLAYER_SERVERTIME = 0;
    double TOTAL_WON = 0, TOTAL_SPINS = 0;
    bool GAME_MUSIC = false, GAME_SFX = false, LOCAL_NOTIFICATION = false;
    std::optional<FeedValues> virality_data;
    /// As it came; the offers read it.
    Field OFFER_DATA;
    std::vector<LeaderboardEntry> LEADERBOARD_ARRAY;
    std::string PLAYER_RANK = "NA";

    // Friends and requests
    std::vector<Friend> FRIENDS_LIST, INSTALLED_FRIENDS_LIST, NOT_INSTALLED_FRIENDS_LIST, INV_FRIENDS_LIST;
    std::vector<std::string> REEL_TAB_FRIENDS_LIST;
    std::vector<FriendLevel> FBID_LEVEL;
    std::vector<PendingGift> REQUEST_ARRAY;
    /// On while the gifts popup owns the ticked friends, off for the invite popup.
    bool REQUEST_TYPE = true;
    std::vector<std::string> selectedfriends;
    bool ZUVIR_SLOTS_SET = false;
    std::vector<std::string> ZUVIR_SYMBOL;
    std::array<std::optional<SymbolPicture>, 12> ZUVIR_SYMBOL_TEXTURE;

    // Between screens
    bool SHOW_FEED_POP = false;
    std::string FEED_MESSAGE;
    double FEED_CHIPS = 0;
    /// The player answered the prompt with "Later".
    bool RATE_US = false, FB_LIKE_LATER = false;
    /// The share boxes of the level-up popup, and of the room-unlocked and bonus result popups.
    bool LEVELUP_FEED_PUBLISH = true, ROOMUNLOCK_FEED_PUBLISH = true;
    bool LEADERBOARD_LOADED = false;
    /// The transactions whose receipts are with the server just now.
    std::vector<std::string> validating;
    bool GAMBLE_ON = false;
    bool MINIGAME_ON = false;
    /// Five of a kind has been posted for this spin.
    bool INAROW = false;
    bool MEGAWIN_ASSETS = false;

    // Room
    /// The name of the room being played, and its number on the server.
    std::string ROOM_ID, ROOM_NO;
    /// The same for the room that the last level-up unlocked; the name is empty when it unlocked none.
    std::string UNLOC_ROOMID, NEW_ROOM_NO;
    int TOTAL_ROOMS = 0, ROOMS_UNLOCKD = 0;
    std::string BONUS_GAME_NAME;
    std::string MINIGAME_CREDITWAGER;
};

/// The name of the room whose symbols carry friends' pictures.
inline constexpr std::string_view buddiesRoom = "VaDizUvoze";

} // namespace game
