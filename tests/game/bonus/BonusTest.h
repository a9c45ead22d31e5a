#pragma once

#include "driver/Sight.h"
#include "engine/Runtime.h"
#include "support/Rig.h"

#include <gmock/gmock.h>

namespace game {

/// How a player gets from the login page to one of the games, and what they tap to play.
struct BonusGame {
    std::string name, opening, control;
    int plays = 1;
};

inline void PrintTo(const BonusGame& game, std::ostream* out) {
    *out << game.name;
}

inline const BonusGame cardFlip{"CardFlip", "include common/card-flip.inc", "cardBack"};
inline const BonusGame candyCalls{"CandyCalls", "include common/candy-calls.inc", "Spin_01_UI"};
inline const BonusGame digging{"Digging", "include common/digging.inc", "xMark"};
inline const BonusGame wheel{"Wheel", "include common/wheel.inc", "Wheel_Spin_BTN_01", 3};
inline const BonusGame pinball{"Pinball", "include common/pinball.inc", "Torque_Start_01", 3};
inline const BonusGame zombieReel{"ZombieReel", "include common/zombie-reel.inc", "Spin_01_UI", 3};

class BonusTest : public testing::Test {
protected:
    using Sighting = driver::Sighting;

    std::vector<Sighting> find(std::string_view name) { return driver::find(rig.runtime().stage, name); }

    /// The topmost text whose box holds the point.
    std::string textAt(Point point) {
        std::string text;
        for (const Sighting& sighting : driver::look(rig.runtime().stage))
            if (!sighting.text.empty() && sighting.area.contains(point))
                text = sighting.text;
        return text;
    }

    /// Taps the control at every chance until the result shows, and counts the taps.
    int playToTheEnd(const BonusGame& game) {
        for (int taps = 0;; ++taps) {
            rig.until([&] { return rig.sees("Collect_BTN_01") || inReach(game.control); });
            if (rig.sees("Collect_BTN_01"))
                return taps;
            rig.run("tap " + game.control);
        }
    }

    /// Collects, and wins the room's bonus game once more.
    void playAgain() { rig.run("tap Collect_BTN_01\nbalance\ninclude common/bonus-spin.inc\nwait 1"); }

    Rig rig;

private:
    bool inReach(std::string_view name) {
        return std::ranges::any_of(find(name), [this](const Sighting& sighting) {
            return driver::obstacle(rig.runtime().stage, sighting).empty();
        });
    }
};

} // namespace game
