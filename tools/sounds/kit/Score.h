#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sounds {

struct Note {
    double hz;
    int step; ///< on which it starts
    int steps = 1;
};

struct Score {
    std::vector<Note> notes;
    int steps = 0;
};

/// Reads one word a step: a note ("C4", "F#3", "Bb5"), notes that sound together ("C4+E4"), "-" to hold the
/// last ones or "." to rest. A bar line "|" takes no time. Throws on any other word.
Score readScore(std::string_view text);

/// The harmony of one bar, in the words of a score.
struct Chord {
    std::string_view root, fifth, voicing;
};

/// The score that plays `figure` once on each chord: "R" stands for its root, "V" its fifth, "X" its voicing.
std::string accompany(std::span<const Chord> chords, std::string_view figure);

} // namespace sounds
