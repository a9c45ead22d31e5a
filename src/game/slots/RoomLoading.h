#pragma once

#include "game/widgets/LoadingBar.h"

namespace game {

/// The room's picture and a bar, on a ground that hides all else.
class RoomLoading : public View {
public:
    RoomLoading(App& app, bool sparks);

    /// From 0 to 1.
    void setProgress(double fraction) { bar_->setProgress(fraction); }

private:
    Ref<LoadingBar> bar_;
};

} // namespace game
