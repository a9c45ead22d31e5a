#pragma once

#include "app/Router.h"

/// The router's table, by the part of the game that it leads through.
namespace app {

void addLobbyRoutes(Router& router);
/// For the way back from a room: shows the lobby, and brings the leaderboard back.
void showLobby(Router& router);
/// For the way into a room: hides the lobby, and frees the leaderboard.
void hideLobby(Router& router);

void addRoomRoutes(Router& router);

void addShowRoutes(Router& router);

void addChipsRoutes(Router& router);

void addBonusRoutes(Router& router);

void addBuddiesRoutes(Router& router);

} // namespace app
