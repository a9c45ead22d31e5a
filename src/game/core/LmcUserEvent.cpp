/*
 * Maps the action name carried by an answer to the events it raises, from a fixed table of rows.
 * The relation runs many to many: "UserGame.spin" and "UserGame.freeSpin" share one event, while
 * "UserPref.update" has two rows, so a reader has to go through the whole table and not stop at
 * the first match.
 */
#include "game/core/LmcUserEvent.h"

namespace game {

std::span<const AnswerRow> answerTable() {
    using enum LmcUserEvent;
    // Static storage keeps the rows alive after the return, since the span only points at them.
    static constexpr AnswerRow rows[] = {
        {"User.get", LMC_USER_LOGIN},
        {"Machine.getConfig", LMC_MACHINE_CREATED},
        {"UserGame.spin", LMC_BET_CREATED},
        {"UserGame.freeSpin", LMC_BET_CREATED},
        {"UserMiniGame.play", LMC_CREDIT_BET_CREATED},
        {"Level.levelUp", LMC_LEVELUP},
        {"Progress.rwdBonus", LMC_LOGINBONUS_RECEIVED},
        {"UserSlotFrnds.update", LMC_ZUVIR_SAVED},
        {"Request.getAllReq", LMC_GETALL_REQUEST},
        {"Progress.covtConsToChps", LMC_COINSTOCHIPS},
        {"UserPref.update", LMC_SETTINGS},
        {"UserPref.update", LOCAL_NOTIFICATION},
        {"Istore.get", LMC_IOS_TRANS},
        {"Gstore.get", LMC_ANDROID_TRANS},
        {"Friends.getInfo", LMC_FB_FRIENDS_CREATED},
        {"Friends.getDetailInfo", LMC_FB_FRIEND_PROFILE},
        {"Feeds.collect", FEED_COLLECT},
        {"Request.acceptReq", LMC_ACCEPTALL_REQUEST},
        {"User.updNameAndImg", GUEST_PROFILE},
        {"UserGamble.set", LMC_GAMBLE_SET},
        {"UserGamble.play", LMC_GAMBLE_PLAY},
        {"UserGamble.claim", LMC_GAMBLE_CLAIM},
    };
    return rows;
}

} // namespace game
