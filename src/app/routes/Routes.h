#pragma once

#include "app/Router.h"

/// The router's table, by the part of the game that it leads through.
namespace app {

void addLobbyRoutes(Router& router);

void addRoomRoutes(Router& router);

void addShowRoutes(Router& router);

void addChipsRoutes(Router& router);

void addBonusRoutes(Router& router);

void addBuddiesRoutes(Router& router);

} // namespace app
