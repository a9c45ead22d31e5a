/*
 * Puts lines over the reels, clearing whatever an earlier call left there first, so that two sets
 * are not on show together.
 */
#include "game/slots/Paylines.h"

#include "game/core/MachineState.h"
#include "game/slots/DrawPaylines.h"

namespace game {

void Paylines::showPaylines(int count) {
    hidePaylines();
    for (int line = 1; line <= count; ++line)
        add(DrawPaylines::getPayline(app.machine.machineConfig.plin[line - 1], line));
}

void Paylines::showWinPlines(Reels& reels, const std::vector<LineWin>& wins) {
    hidePaylines();
    sequencer_ = add(make<Paylineanim>(app, art(), reels, wins));
}

void Paylines::clearMessage() {
    // Still null before the first win.
    if (sequencer_)
        sequencer_->clearMessage();
}

} // namespace game
