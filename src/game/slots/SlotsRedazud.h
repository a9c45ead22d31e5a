#pragma once

#include "game/slots/Machine.h"

namespace game {

/// The machine of every room but the buddies'.
class SlotsRedazud : public Machine {
public:
    explicit SlotsRedazud(App& app);
};

} // namespace game
