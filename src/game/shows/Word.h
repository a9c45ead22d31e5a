#pragma once

#include "engine/Geometry.h"
#include "game/core/Vocabulary.h"

#include <string>
#include <vector>

namespace game {

/// The score of a letter show.
struct Word {
    struct Key {
        Point corner;
        double scaleX = 1, scaleY = 1;
    };
    struct Letter {
        std::string texture;
        double delay = 0;
        /// From the start to the rest.
        std::vector<Key> keys;
    };

    std::string voice;
    double patchScale = 1;
    std::vector<Letter> letters;
    /// From each key point to the next.
    std::vector<double> legSeconds;
    /// Indices of the letters, the lowest first.
    std::vector<std::size_t> stacking;

    /// Each letter lights a system of this configuration as its last leg begins.
    std::string particles;
    /// The particles' picture; without one they are copies of their letter.
    std::string spark;
    /// They rise from the third key point, moved in by this share of the letter's size at that moment.
    double emitterInset = 0.5;
};

Word freeSpinWord(double patchScale);
Word bonusGameWord();

} // namespace game
