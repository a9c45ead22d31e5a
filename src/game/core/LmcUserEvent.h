#pragma once

#include <span>
#include <string_view>

namespace game {

/// The kinds of answer that the game server gives.
enum class LmcUserEvent {
    LMC_USER_LOGIN,
    LMC_MACHINE_CREATED,
    LMC_BET_CREATED,
    LMC_CREDIT_BET_CREATED,
    LMC_LEVELUP,
    LMC_LOGINBONUS_RECEIVED,
    LMC_FB_FRIENDS_CREATED,
    LMC_FB_FRIEND_PROFILE,
    LMC_ZUVIR_SAVED,
    LMC_GETALL_REQUEST,
    LMC_ACCEPTALL_REQUEST,
    LMC_COINSTOCHIPS,
    LMC_SETTINGS,
    LOCAL_NOTIFICATION,
    LMC_IOS_TRANS,
    LMC_ANDROID_TRANS,
    FEED_COLLECT,
    GUEST_PROFILE,
    LMC_GAMBLE_SET,
    LMC_GAMBLE_PLAY,
    LMC_GAMBLE_CLAIM,
};

struct AnswerRow {
    std::string_view resAction;
    LmcUserEvent event;
};

/// Which events an answer's "res_action" raises, in order.
std::span<const AnswerRow> answerTable();

} // namespace game
