#pragma once

#include "game/core/View.h"

namespace game {

/// The air pump with its queue of balls, the ball in play and the fan, and their sounds.
class PinballPump : public View {
public:
    PinballPump(App& app, Art art, int balls);

    /// Draws the next ball in and runs the fan until the throw.
    void load();
    /// Flies the ball along the path in 2.5 s, where it leaves the queue and sinks.
    void throBall(std::vector<Point> path, Callback landed);
    /// Brings the ball back into the pump.
    void reset();

    Rect ballBounds() const { return ball_->bounds(); }
    int ballsRemaining() const { return static_cast<int>(ballsImage_.size()); }

private:
    void windDownFan();
    void sinkBall();

    /// From left to right.
    std::vector<Ref<Image>> ballsImage_;
    Ref<Image> ball_, fan_;
    Tween fanTween_;
    int fanRounds_ = 0;
};

} // namespace game
