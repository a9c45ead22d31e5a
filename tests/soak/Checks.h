#pragma once

#include "driver/Session.h"

#include <optional>

/// What must hold whatever the player and the network do. A check that fails throws.
namespace soak {

/// Where play comes to rest: nothing covers the screen, and its controls take taps.
enum class Rest { LoginPage, Lobby, Machine };

std::optional<Rest> restOf(driver::Session& session);

/// Plays on as someone would who wants to get back, within a bounded number of taps and minutes.
Rest findWayOut(driver::Session& session);

/// No text in sight shows something that is not a number, and the game has reported no fault.
void checkScreen(driver::Session& session);
/// Lets so much time pass at most, and checks the screen as it does. False unless `done` came to hold.
bool watch(driver::Session& session, double seconds, const std::function<bool()>& done);

/// Once the count-ups have had their time, the chips, their text and the coins are the server's.
void checkBalance(driver::Session& session, Rest place);

} // namespace soak
