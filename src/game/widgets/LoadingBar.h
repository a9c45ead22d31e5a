#pragma once

#include "engine/ProgressBar.h"
#include "game/core/View.h"

namespace game {

/// The bar that the lobby and the rooms show while their art loads.
class LoadingBar : public View {
public:
    explicit LoadingBar(App& app);

    /// From 0 to 1.
    void setProgress(double fraction) { bar_->setValue(fraction * 100); }

private:
    Ref<ProgressBar> bar_;
};

} // namespace game
