#pragma once

#include "game/core/View.h"

namespace game {

/// What a guest sees in place of a Facebook feature: its benefits, and the way back to the login page.
class LoginWithFb : public View {
public:
    explicit LoginWithFb(App& app);
};

} // namespace game
