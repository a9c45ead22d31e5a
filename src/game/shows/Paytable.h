#pragma once

#include "game/core/Screen.h"
#include "game/shows/PaytableStrip.h"

namespace game {

/// Explains the machine that is being played, from its configuration and its art, on a strip that the
/// player drags sideways. It loads nothing, so it is complete as soon as it is added.
class Paytable : public Screen {
public:
    explicit Paytable(App& app);

protected:
    Paytable(App& app, const PaytableStyle& style);

    /// Draws what lies beneath the symbol on the reels.
    virtual void underlay(Group& layer, const PaytableStrip::Symbol& symbol, const Image& shown);

private:
    void onAddedToStage() override;
    void drawFrame();
    void drawStrip(Group& scrollSprite, const PaytableStrip& strip);
    void drawFeaturesCard(Group& scrollSprite);
    void drawText(Group& scrollSprite, const PaytableStrip::Text& text);
    void close(Button& homeBtn);

    const PaytableStyle style_;
};

} // namespace game
