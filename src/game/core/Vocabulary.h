#pragma once

#include "engine/Scope.h"
#include "net/Field.h"

namespace game {

// The game is written in the engine's words, and reads outside data through one type.
using namespace engine;
using net::BadData;
using net::Field;

} // namespace game
