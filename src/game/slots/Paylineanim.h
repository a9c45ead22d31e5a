#pragma once

#include "game/core/View.h"
#include "game/slots/SpinResult.h"

namespace game {

class Reels;

/// Shows the winning lines of one result, round and round until it is disposed: all of them together, then
/// each alone with its boxes, its symbols pulsing and its pay on a board.
class Paylineanim : public View {
public:
    Paylineanim(App& app, Art art, Reels& reels, std::vector<LineWin> wins);

    /// Until the next line's turn.
    void clearMessage() { message_->disposeChildren(); }

private:
    void onDispose() override;

    void shortLineBlink() { blinkAll(0.7); }
    void longLineBlink() { blinkAll(0.6); }
    void blinkAll(double seconds);
    void individualBlink(std::size_t position);
    Ref<Node> getWinPayline(const LineWin& win) const;
    void elementBlinking(const LineWin& win);
    void payPerLineFunc(const LineWin& win);
    const Payline& rowsOf(const LineWin& win) const;

    Reels& reels_;
    const std::vector<LineWin> wins_;
    Ref<Node> allLines_, message_;
};

} // namespace game
