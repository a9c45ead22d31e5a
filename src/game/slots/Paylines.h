#pragma once

#include "game/slots/Paylineanim.h"

namespace game {

/// The lines over the reels: the active ones, or those that have won. Either takes the other's place.
class Paylines : public View {
public:
    Paylines(App& app, Art art) : View(app, std::move(art)) { touchable = false; }

    /// Lines 1 to `count`.
    void showPaylines(int count);
    void showWinPlines(Reels& reels, const std::vector<LineWin>& wins);
    /// Also ends the winning lines' round, with its sound and its message.
    void hidePaylines() { disposeChildren(); }
    void clearMessage();

private:
    Ref<Paylineanim> sequencer_;
};

} // namespace game
