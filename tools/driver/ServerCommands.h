#pragma once

#include <string>
#include <string_view>

namespace localserver {
class Server;
}

namespace driver {

/// Runs what follows the word "server" in a script, and gives what it reads (or nothing). Throws on a line
/// that it does not understand. Before any login, "the player" is the next new one.
///
/// Setting the player up:
///     chips N, coins N, level N, xp N    set that value
///     xp-to-go N                         leaves N XP to the next level
///     bonus-time SECONDS                 until the login bonus is ready
///     gifts N                            adds so many waiting gifts
///     buddies                            puts a friend on each symbol, for a Facebook player
/// Fixing outcomes; several words queue several:
///     spin loss|small|five-times|mega|five-of-a-kind|jackpot|free-spins|bonus|free-spins-and-bonus ...
///     bonus Green|Violet|Indigo|Blue|Orange|Yellow|Red ...
///     gamble win|lose ...
/// The host:
///     bootup MEMBER VALUE                replaces a member of the bootup answer
///     friends N                          how many friends play
///     pictures on|off
/// Reading:
///     get WHAT                           chips, coins, level, xp, name, avatar, free-spins or gifts;
///                                        music, sounds, notifications or converts-coins, as 1 or 0;
///                                        buddies, as ids joined by commas
///     feed-link                          a link that brings a feed reward
///     errors                             the error log, one message a line
///     posts                              the paths posted to the Graph host, one a line
std::string runServerCommand(localserver::Server& server, std::string_view line);

} // namespace driver
