#pragma once

#include "game/core/View.h"

namespace game {

/// A message box over the dimmed stage, laid out from the stage's origin. OK closes it.
class GenericPopup : public View {
public:
    explicit GenericPopup(App& app);

    void drawPopup(const std::string& header, const std::string& message, Callback onOk = {});
};

} // namespace game
