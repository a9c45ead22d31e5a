#pragma once

#include "game/core/GlobalVars.h"

namespace game {

class App;

enum class GiftChoice { Accept, AcceptAndSend, Ignore };

/// Nothing has been done with it yet.
bool isWaiting(const App& app, const PendingGift& gift);

/// Takes a waiting gift off the list and tells the server; one that has left the list is left alone. The
/// answer credits its coins and writes the menu bar's gift count, whether or not a popup is open by then.
/// `onNoCoins` follows that when an accepted gift brought none.
void answerGift(App& app, const PendingGift& gift, GiftChoice choice, Callback onNoCoins);

} // namespace game
