#pragma once

#include "game/core/View.h"

namespace game {

struct Spot;

/// The pinball's pits, monsters, mushrooms and wheels. They only react to the ball, and never steer it.
class PinballField : public View {
public:
    /// The pits promise their multiples of the wager.
    PinballField(App& app, Art art, double wager);

    /// Lays the mushrooms and the wheels over all that has been added since the pits.
    void placeMushrooms();

    /// Sounds and shoves, once, each piece whose box the ball's box overlaps.
    void ballMoved(const Rect& ball);

private:
    struct Piece {
        Ref<Node> node;
        /// Empty for a piece that only sounds.
        Callback react;
    };

    void drawPits(double wager);
    void addMushroom(const Spot& place);
    void addWheel(const Spot& place, double radians);
    /// Pushes the node left by a share of its width from where it stands, and lets it spring home.
    void shove(Node& node, double homeX, double share, double secondsBack);

    std::vector<Piece> pieces_;
};

} // namespace game
