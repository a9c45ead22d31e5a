#pragma once

#include "game/core/Paths.h"
#include "game/core/View.h"

namespace game {

/// A screen or a popup that the router opens. It builds itself in `onAddedToStage`, as a rule after its
/// own art has loaded, and `dispose` is its whole teardown by whatever road it goes.
class Screen : public View {
public:
    explicit Screen(App& app);

    void initialize() { visible = true; }
    /// Hidden, it stays attached and keeps its state.
    void disposeTemporarily() { visible = false; }

protected:
    /// The screen's own art and sounds: searched first, and freed with it.
    AssetManager assets;

    /// Frees what the screen put elsewhere: shared art, looping sounds, flags. Runs once, at `dispose`.
    virtual void cleanTexture() {}

private:
    void onDispose() final;
};

} // namespace game
