/*
 * Turns tunes written as words into timed notes. One function spreads a one-bar figure over a run
 * of chords and yields text that the other can read. Time is counted in steps, and pitch in equal
 * temperament from A4 at 440 Hz.
 */
#include "sounds/kit/Score.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace sounds {
namespace {

double frequencyOf(const std::string& note) {
    // The index of a letter is its semitones above C, so F is 5 and A is 9. "F#3" gives 5 + 1 - 9
    // - 12 = -15, about 185 Hz.
    const auto letter = std::string_view("C D EF G A B").find(note[0]);
    const bool sharp = note.size() == 3 && note[1] == '#', flat = note.size() == 3 && note[1] == 'b';
    if (letter == std::string_view::npos || (note.size() != 2 && !sharp && !flat) ||
        !std::isdigit(note.back()))
        throw std::invalid_argument("not a note: " + note);
    const int aboveA4 = static_cast<int>(letter) + sharp - flat - 9 + 12 * (note.back() - '4');
    return 440 * std::exp2(aboveA4 / 12.0);
}

} // namespace

Score readScore(std::string_view text) {
    Score score;
    std::string unbarred(text);
    std::ranges::replace(unbarred, '|', ' ');
    std::istringstream words(unbarred);
    for (std::string word; words >> word;) {
        if (word == "-") {
            // Only notes that end exactly at this step grow, so a chord is held as a whole, and a
            // "-" after a rest lengthens nothing.
            for (Note& note : score.notes)
                note.steps += note.step + note.steps == score.steps;
        } else if (word != ".") {
            std::istringstream together(word);
            for (std::string note; std::getline(together, note, '+');)
                score.notes.push_back({frequencyOf(note), score.steps});
        }
        ++score.steps;
    }
    return score;
}

std::string accompany(std::span<const Chord> chords, std::string_view figure) {
    std::string score;
    for (const Chord& chord : chords) {
        for (const char& sign : figure)
            score += sign == 'R'   ? chord.root
                     : sign == 'V' ? chord.fifth
                     : sign == 'X' ? chord.voicing
                                   : std::string_view(&sign, 1);
        // The spaces keep the last word of this bar apart from the first of the next.
        score += " | ";
    }
    return score;
}

} // namespace sounds
