#pragma once

#include "game/core/GlobalVars.h"

namespace engine {
class Random;
}

namespace game {

/// Those whose whole name begins with the text, whatever the case of its letters, in list order.
std::vector<Friend> friendsNamed(const std::vector<Friend>& friends, std::string_view beginning);

/// Whom a request "to all" goes to. Facebook takes 30 recipients, so of a longer list it is a run of 30
/// that begins anywhere.
std::vector<std::string> recipientsOfAll(const std::vector<Friend>& friends, Random& random);

} // namespace game
