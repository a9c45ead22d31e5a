#pragma once

#include "game/core/View.h"
#include "game/slots/ReelClock.h"
#include "game/slots/SpinResult.h"

#include <map>

namespace game {

/// The five reels. Each is an endless tape, of which only the three or four cells in the window exist.
class Reels : public View {
public:
    using CellMaker = std::function<Ref<Node>(const std::string& symbol)>;

    /// Runs on the strips of the current machine.
    Reels(App& app, CellMaker makeCell);

    /// Starts from the symbols of the last stop, just where they are, and runs until `land`.
    void spinAnimation();
    /// The same after a short hop.
    void jumpReel();
    /// `onLanded` runs as the last reel begins to settle. A result that comes during the hop waits for it.
    void land(const SpinResult& result, Callback onLanded);

    /// These two move cells of the result, for reels at rest.
    void pulse(int reel, int row);
    /// Every such symbol bobs until the next spin.
    void scatterElementBlinking(const std::string& symbol);

private:
    struct Tape {
        Ref<Group> column;
        /// By their place: 0 is the bottom row before the spin, and the tape goes on upward.
        std::map<int, Ref<Group>> cells;
        /// The strip's index of the top row before the spin.
        int anchor = 0;
    };

    void advance(double seconds) override;
    void onDispose() override;

    void reelArrangement();
    void run();
    void stopReelTimer();
    void show(int reel, double travel);
    void dropCells(int reel, int lowestKept, int highestKept);
    Group& cell(int reel, int place);
    Group& resultCell(int reel, int row);
    const std::string& symbolAt(int reel, int place) const;
    double elapsed() const { return app.clock.now() - startSpinTime_; }

    CellMaker makeCell_;
    std::array<Tape, reelCount> tapes_;
    ReelClock motion_;
    double startSpinTime_ = 0;
    bool moving_ = false;
    std::optional<SpinResult> result_;
    Callback onLanded_;
};

} // namespace game
